#pragma once

#include "premium/solitaire/SolitairePiles.h"

namespace zendrik {

struct SolitaireMove {
    SolitaireCard card;
    /// None for the card's foundation.
    std::optional<int> column;
};

/// What a greedy player does next; with no move that makes progress, that is to draw.
std::optional<SolitaireMove> GreedyMove(const SolitairePiles& piles);

/// Six cards face down under a run from king to ace.
Pile LongestColumn();

} // namespace zendrik
