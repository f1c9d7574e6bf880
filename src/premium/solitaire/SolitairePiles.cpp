/*
 * Finds where a card lies and judges where it may go, without moving anything. `Find` turns a
 * card's ID into a `CardPlace`, which the other queries resolve to a pile through `PileOf`. The
 * rules look only at the piles as they stand, so the caller must itself refuse moves during a deal
 * or a redeal.
 */
#include "premium/solitaire/SolitairePiles.h"

#include <algorithm>

namespace zendrik {
namespace {

// Takes its constness from `piles`, so both versions of `PileAt` share it. `place.pile` counts
// only for columns and foundations.
auto& PileOf(auto& piles, CardPlace place)
{
    if (place.kind == PileKind::Column)
        return piles.Tableau[place.pile];
    if (place.kind == PileKind::Foundation)
        return piles.Foundations[place.pile];
    return place.kind == PileKind::Waste ? piles.Waste : piles.Stock;
}

} // namespace

std::optional<CardPlace> SolitairePiles::Find(int cardID) const
{
    std::optional<CardPlace> found;
    const auto search = [&](PileKind kind, int number) {
        const Pile& pile = PileAt({kind, number});
        // A card already copied to the stock still lies in the waste. Without this cut the later
        // waste match would replace the stock one.
        const auto shown = pile.end() - (kind == PileKind::Waste ? HiddenWaste : 0);
        const auto card = std::ranges::find(pile.begin(), shown, cardID, &SolitaireCard::ID);
        if (card != shown)
            found = {kind, number, static_cast<int>(card - pile.begin())};
    };
    search(PileKind::Stock, 0);
    search(PileKind::Waste, 0);
    for (int suit = 0; suit < SuitCount; ++suit)
        search(PileKind::Foundation, suit);
    for (int column = 0; column < ColumnCount; ++column)
        search(PileKind::Column, column);
    return found;
}

const Pile& SolitairePiles::PileAt(CardPlace place) const
{
    return PileOf(*this, place);
}

Pile& SolitairePiles::PileAt(CardPlace place)
{
    return PileOf(*this, place);
}

bool SolitairePiles::IsPlayable(CardPlace place) const
{
    // `FacingFront` is true for a card that lies face down, hence the negation.
    if (place.kind == PileKind::Column)
        return !CardAt(place).FacingFront;
    return place.kind == PileKind::Waste && IsTop(place);
}

// A foundation's size is the next rank it takes: with three cards down, it wants `Number` 3.
bool SolitairePiles::FitsFoundation(SolitaireCard card) const
{
    // After a sweep, which ignores the ranks, an ace can find its foundation begun.
    return card.Number == SolitaireCard::Ace || card.Number == std::ssize(Foundations[card.suit]);
}

bool SolitairePiles::FitsColumn(SolitaireCard card, int column) const
{
    const Pile& cards = Tableau[column];
    return cards.empty() ? card.Number == SolitaireCard::King : card.Follows(cards.back());
}

bool SolitairePiles::IsEndGame() const
{
    // Sizes suffice, and must, since a sweep may stack a suit out of order.
    return std::ranges::all_of(Foundations, [](const Pile& pile) { return std::ssize(pile) == CardsInSuit; });
}

bool SolitairePiles::CanAutoWin() const
{
    return std::ranges::all_of(Tableau, [](const Pile& pile) { return FaceDownCount(pile) == 0; });
}

int FaceDownCount(const Pile& pile)
{
    return static_cast<int>(std::ranges::count(pile, true, &SolitaireCard::FacingFront));
}

} // namespace zendrik
