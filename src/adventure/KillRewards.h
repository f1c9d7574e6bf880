#pragma once

#include "core/Feature.h"

namespace zendrik {

class Army;
class DamageNumbers;
class Zones;

/// What a kill on the current stage pays. The amounts are those of a kill that is not critical.
class KillRewards : public Feature {
public:
    /// From this stage on the shards grow no further.
    static constexpr int LastShardGrowthStage = 19;

    KillRewards(Game& game, const Army& army, Zones& zones, DamageNumbers& numbers);

    /// Energy per kill.
    LargeNumber Reward() const;
    /// How many kills one kill counts as.
    LargeNumber KillCount() const;
    /// Skill shards per drop.
    LargeNumber ShardGains() const;
    /// What a stage of a zone is worth in shards before any boost; by default the stage after the current one.
    LargeNumber QuestShardGains(std::optional<int> zone = {}, std::optional<int> stage = {}) const;

    /// Credits one kill, and rolls for a critical kill and for a drop.
    void Kill();

private:
    LargeNumber Bounty() const;
    LargeNumber TubeBoosts() const;
    LargeNumber SharedBoosts() const;
    bool Roll(LargeNumber chance) const;
    void PayEnergy(LargeNumber energy);
    void DropShards(LargeNumber shards);

    const Army& army;
    Zones& zones;
    DamageNumbers& numbers;
};

} // namespace zendrik
