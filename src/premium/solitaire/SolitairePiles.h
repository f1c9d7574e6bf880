#pragma once

#include "core/Array.h"
#include "premium/solitaire/SolitaireCard.h"

#include <optional>
#include <vector>

namespace zendrik {

constexpr int ColumnCount = 7;

/// The last card is the top one.
using Pile = std::vector<SolitaireCard>;

enum class PileKind { Stock, Waste, Foundation, Column };

struct CardPlace {
    PileKind kind = PileKind::Stock;
    /// Which column, or which suit's foundation.
    int pile = 0;
    /// From the bottom of the pile.
    int index = 0;
};

/// Where the cards lie, and where they may go.
struct SolitairePiles {
    /// Empty before the first deal. A hidden waste card is found in the stock.
    std::optional<CardPlace> Find(int cardID) const;
    const Pile& PileAt(CardPlace place) const;
    Pile& PileAt(CardPlace place);
    SolitaireCard CardAt(CardPlace place) const { return PileAt(place).at(place.index); }
    bool IsTop(CardPlace place) const { return place.index + 1 == std::ssize(PileAt(place)); }

    /// The waste's top card and every face-up card of a column.
    bool IsPlayable(CardPlace place) const;
    bool FitsFoundation(SolitaireCard card) const;
    bool FitsColumn(SolitaireCard card, int column) const;

    /// Whether the deal is won.
    bool IsEndGame() const;
    /// Whether no column hides a card.
    bool CanAutoWin() const;
    bool operator==(const SolitairePiles&) const = default;

    Pile Stock;
    Pile Waste;
    /// The top cards of the waste that a redeal has already copied back into the stock. They stay in the waste,
    /// hidden, until the redeal ends.
    int HiddenWaste = 0;
    Array<Pile, SuitCount> Foundations;
    Array<Pile, ColumnCount> Tableau;
};

int FaceDownCount(const Pile& pile);

} // namespace zendrik
