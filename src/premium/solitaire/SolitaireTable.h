#pragma once

#include "core/Scheduler.h"
#include "premium/solitaire/SolitairePiles.h"
#include "premium/solitaire/SolitaireScore.h"

namespace zendrik {

class Random;

/// What a card touches where it is let go.
struct DropTargets {
    Array<bool, SuitCount> foundations{};
    Array<bool, ColumnCount> columns{};
};

/// Klondike with one card drawn at a time and free redeals: the deal, the player's moves and their score.
/// Cards are named by their `ID`. A move that is refused changes nothing.
class SolitaireTable {
public:
    explicit SolitaireTable(Random& random) : random(random) {}
    SolitaireTable(const SolitaireTable&) = delete;
    SolitaireTable& operator=(const SolitaireTable&) = delete;

    void Update(double realStep) { routines.Advance(realStep); }

    /// Ends whatever is under way, gathers the cards, shuffles and deals.
    void ResetRoutine();
    /// Turns the stock's top card, or the whole waste back into an empty stock.
    void Draw();

    /// Picks up a card, with those that lie on it.
    bool Drag(int cardID);
    /// Lets go of the card that `Drag` accepted.
    void Release(int cardID, const DropTargets& touched);
    /// Sends a card to its foundation.
    void DoubleClick(int cardID);
    /// One sweep: draws a card, then sends the waste and the columns to the foundations, whatever their ranks.
    void AutoWin();

    /// The place of the lowest card in the player's hand.
    std::optional<CardPlace> HeldPlace() const;
    int TimesShuffled() const { return timesShuffled; }

    SolitairePiles piles;
    SolitaireScore score;

private:
    void StartSolitaire();
    /// Deals the next card to `column`, and goes on from there.
    void TableauSetup(int column);
    void ClearWaste();

    /// The card's place, if the player may take it now.
    std::optional<CardPlace> PlayablePlace(int cardID) const;
    void PlaceOnColumn(CardPlace from, int column);
    /// Moves the top card of the pile at `from`.
    void PlaceOnFoundation(CardPlace from);
    void WinCards(CardPlace from);

    Random& random;
    /// The table's own waits, so that a new deal can end them all.
    Scheduler routines;
    std::optional<int> heldCard;
    int timesShuffled = 0;
    /// From the gathering of the cards to the last one dealt.
    bool tableauSetupMode = false;
    /// While the waste returns to the stock.
    bool pauseDraw = false;
    bool drawing = false;
};

} // namespace zendrik
