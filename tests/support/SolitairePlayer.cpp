/*
 * Picks moves for an automatic player and builds a long column for layout tests. `GreedyMove`
 * gathers candidates from the columns and the waste, then returns the first that fits, trying
 * columns before foundations.
 */
#include "support/SolitairePlayer.h"

namespace zendrik {

std::optional<SolitaireMove> GreedyMove(const SolitairePiles& piles)
{
    Pile tops;
    Pile worthMoving;
    for (const Pile& column : piles.Tableau) {
        // During the deal a column may have no card face up yet.
        if (FaceDownCount(column) == std::ssize(column))
            continue;
        tops.push_back(column.back());
        // Face-down cards come first in a column, so their count is also the index of the first
        // open card, which heads the run that moves.
        const int hidden = FaceDownCount(column);
        // A king with nothing hidden below it stays, as moving it would only empty one column to
        // fill another, and the player could repeat that forever.
        if (hidden > 0 || column.front().Number != SolitaireCard::King)
            worthMoving.push_back(column[hidden]);
    }
    if (!piles.Waste.empty()) {
        tops.push_back(piles.Waste.back());
        worthMoving.push_back(piles.Waste.back());
    }

    for (const SolitaireCard card : worthMoving) {
        for (int column = 0; column < ColumnCount; ++column) {
            if (piles.FitsColumn(card, column))
                return SolitaireMove{card, column};
        }
    }
    for (const SolitaireCard card : tops) {
        if (piles.FitsFoundation(card))
            return SolitaireMove{card};
    }
    return std::nullopt;
}

Pile LongestColumn()
{
    Pile column;
    // Takes the odd numbers 1 to 11. The loop after it adds king to ace in alternating suits, 19
    // cards in all.
    for (int number = 1; number < SolitaireCard::King; number += 2)
        column.push_back({Suit::Spades, number});
    for (int number = SolitaireCard::King; number >= SolitaireCard::Ace; --number)
        column.push_back(
            {.suit = number % 2 == 0 ? Suit::Spades : Suit::Hearts, .Number = number, .FacingFront = false});
    return column;
}

} // namespace zendrik
