#pragma once

#include "core/Data.h"

#include <span>

namespace zendrik {

class Game;

/// Achievements of one subject: one for each goal, or for each tier or zone. `rank` counts within the series.
struct AchievementSeries {
    /// The texts may hold the fields that `Achievements::Worded` fills in.
    const char* name;
    const char* progress;
    LargeNumber (*amount)(const Game& game, int rank);
    std::span<const LargeNumber> goals;
    /// The tiles are hidden until this is set, but tested all the same.
    bool Data::*shownWith = nullptr;
    /// Stand in for the texts until the achievement is completed.
    const char* secretName = nullptr;
    const char* secretProgress = nullptr;
    /// The rank is a tier, which is not given away before the player has reached it.
    bool ofItems = false;
};

struct Achievement {
    const AchievementSeries* series = nullptr;
    int rank = 0;

    LargeNumber Amount(const Game& game) const { return series->amount(game, rank); }
    LargeNumber Goal() const { return series->goals[rank]; }
};

/// In the order of the saved flags and of the pictures. The Cylinders layer has none.
std::span<const Achievement> AchievementsOf(ContentLayer layer);

} // namespace zendrik
