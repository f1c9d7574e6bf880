/*
 * Runs a deal as a chain of timed steps and applies the player's moves between them.
 * `ResetRoutine` leads through `StartSolitaire` and `TableauSetup` to the first `Draw`, each step
 * scheduling the next on `routines`. The flags `tableauSetupMode`, `pauseDraw` and `drawing` hold
 * back whatever would disturb a step still under way. Moves look a card up afresh by its ID, and
 * the two `PlaceOn` methods then shift the cards, turn up what they uncover and score it.
 */
#include "premium/solitaire/SolitaireTable.h"

#include "platform/Random.h"

#include <utility>

namespace zendrik {
namespace {

constexpr double SecondsToGather = 0.5;
constexpr double SecondsToShuffle = 1;
constexpr double SecondsPerCard = 0.05;
constexpr double SecondsToDraw = 0.1;

SolitaireCard& MoveTop(Pile& from, Pile& to)
{
    to.push_back(from.back());
    from.pop_back();
    return to.back();
}

/// Turns a column's top card face up, and tells whether it lay face down.
bool Reveal(Pile& column)
{
    // The exchange turns the card and returns its old state, so a card already face up gives false
    // and earns nothing twice.
    return !column.empty() && std::exchange(column.back().FacingFront, false);
}

Pile NewDeck()
{
    Pile deck;
    for (int id = 0; id < DeckSize; ++id)
        deck.push_back(SolitaireCard::WithID(id));
    return deck;
}

} // namespace

void SolitaireTable::ResetRoutine()
{
    routines.Clear();
    heldCard.reset();
    // Clearing the routines also dropped the callbacks that would have lowered these flags. Left
    // raised, they would block every later draw.
    drawing = pauseDraw = false;
    tableauSetupMode = true;
    // Naming only the stock resets every other pile and `HiddenWaste` to empty.
    piles = {.Stock = NewDeck()};
    routines.After(SecondsToGather, [this] { StartSolitaire(); });
}

void SolitaireTable::StartSolitaire()
{
    score = {};
    random.Shuffle(piles.Stock);
    ++timesShuffled;
    routines.After(SecondsToShuffle, [this] { TableauSetup(0); });
}

void SolitaireTable::TableauSetup(int column)
{
    if (column == ColumnCount) {
        // The flag must fall first, or `Draw` would refuse the opening card.
        tableauSetupMode = false;
        Draw();
        return;
    }
    Pile& cards = piles.Tableau[column];
    MoveTop(piles.Stock, cards);
    // Column 0 gets one card and column 6 gets seven, 28 in all, which leaves 24 in the stock.
    // Only the card that completes a column is turned up.
    const bool complete = std::ssize(cards) > column;
    if (complete)
        Reveal(cards);
    routines.After(SecondsPerCard, [this, next = complete ? column + 1 : column] { TableauSetup(next); });
}

void SolitaireTable::Draw()
{
    if (tableauSetupMode || pauseDraw || drawing)
        return;
    if (!piles.Stock.empty()) {
        drawing = true;
        MoveTop(piles.Stock, piles.Waste).FacingFront = false;
        routines.After(SecondsToDraw, [this] { drawing = false; });
    } else if (!piles.Waste.empty()) {
        ClearWaste();
    }
}

void SolitaireTable::ClearWaste()
{
    Pile& waste = piles.Waste;
    int& hidden = piles.HiddenWaste;
    // Each call copies one card, from the waste's top down, until all are hidden. A waste of a, b,
    // c becomes a stock of c, b, a, so a is drawn first again. `pauseDraw` is false by the last
    // call, which lets the closing `Draw` through.
    pauseDraw = hidden < std::ssize(waste);
    if (!pauseDraw) {
        waste.clear();
        hidden = 0;
        Draw();
        return;
    }
    ++hidden;
    piles.Stock.push_back(waste.end()[-hidden]);
    piles.Stock.back().FacingFront = true;
    routines.After(SecondsPerCard, [this] { ClearWaste(); });
}

std::optional<CardPlace> SolitaireTable::PlayablePlace(int cardID) const
{
    if (tableauSetupMode || pauseDraw)
        return std::nullopt;
    const std::optional<CardPlace> place = piles.Find(cardID);
    return place && piles.IsPlayable(*place) ? place : std::nullopt;
}

std::optional<CardPlace> SolitaireTable::HeldPlace() const
{
    // A draw or a sweep may have taken the card out of play since it was picked up.
    return heldCard ? PlayablePlace(*heldCard) : std::nullopt;
}

bool SolitaireTable::Drag(int cardID)
{
    if (!PlayablePlace(cardID))
        return false;
    heldCard = cardID;
    return true;
}

void SolitaireTable::Release(int cardID, const DropTargets& touched)
{
    if (heldCard != cardID)
        return;
    // The place must be read before the hold is dropped, because `HeldPlace` depends on it.
    const std::optional<CardPlace> from = HeldPlace();
    heldCard.reset();
    if (!from)
        return;

    const SolitaireCard card = piles.CardAt(*from);
    // Touching its own suit's foundation settles the matter for a single card: if it does not fit
    // there, no column is tried. A run skips this test.
    if (piles.IsTop(*from) && touched.foundations[card.suit]) {
        if (piles.FitsFoundation(card))
            PlaceOnFoundation(*from);
        return;
    }
    // Where several touched columns fit, the rightmost wins. The card's own column never fits, as
    // its last card is the card itself or a lower one.
    for (int column = ColumnCount - 1; column >= 0; --column) {
        if (touched.columns[column] && piles.FitsColumn(card, column)) {
            PlaceOnColumn(*from, column);
            return;
        }
    }
}

void SolitaireTable::DoubleClick(int cardID)
{
    const std::optional<CardPlace> from = PlayablePlace(cardID);
    if (!drawing && from && piles.IsTop(*from) && piles.FitsFoundation(piles.CardAt(*from)))
        PlaceOnFoundation(*from);
}

void SolitaireTable::PlaceOnColumn(CardPlace from, int column)
{
    // Must be noted before the cards leave, since `IsTop` measures the source pile.
    const bool isRun = !piles.IsTop(from);
    Pile& source = piles.PileAt(from);
    Pile& target = piles.Tableau[column];
    target.insert(target.end(), source.begin() + from.index, source.end());
    source.resize(from.index);

    if (from.kind == PileKind::Waste)
        score.Add(Award::Column);
    else if (Reveal(source) && !isRun)
        score.Add(Award::Reveal);
}

void SolitaireTable::PlaceOnFoundation(CardPlace from)
{
    Pile& source = piles.PileAt(from);
    MoveTop(source, piles.Foundations[source.back().suit]);

    // The bonus goes in before the `Foundation` award, which its timer can lift a step: on a fresh
    // score the pair makes 20 + 12.5 = 32.5, against 30 the other way round.
    if (from.kind == PileKind::Waste)
        score.Add(Award::WasteBonus);
    else if (Reveal(source))
        score.Add(Award::Reveal);
    score.Add(Award::Foundation);
}

void SolitaireTable::AutoWin()
{
    // A redeal leaves the waste's cards where they are until it has copied them all to the stock.
    if (tableauSetupMode || pauseDraw || !piles.CanAutoWin())
        return;
    // With an empty stock `Draw` would begin a redeal, copying cards that the sweep is about to
    // move away.
    if (!piles.Stock.empty())
        Draw();
    WinCards({PileKind::Waste});
    for (int column = 0; column < ColumnCount; ++column)
        WinCards({PileKind::Column, column});
}

void SolitaireTable::WinCards(CardPlace from)
{
    while (!piles.PileAt(from).empty())
        PlaceOnFoundation(from);
}

} // namespace zendrik
