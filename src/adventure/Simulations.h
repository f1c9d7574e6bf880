#pragma once

#include "core/Feature.h"
#include "core/PerLevel.h"

namespace zendrik {

/// Saved by number.
enum class SimulationUpgradeId {
    FetchGains, // 0
    SkillXP,
    SkillShardGains,
    GoldenTubeGains,
    BrewSpeed,
    AttackSpeed, // 5
    BlueEnergyGains,
    MaxHP,
    MasteryXP,
    EnemySpawnSpeed,
    BaseKillCount, // 10
    MasterySlot,
    Protection,
    FasterPurify,
    SkillShardGainsII,
    AttackAndProtection, // 15
    SingularityShards,
};

struct SimulationUpgrade {
    static constexpr int NoCap = 0;

    const char* name;
    double cost;
    double costGrowth;
    double factor = 0; ///< Per level. An upgrade without one has its level as its effect.
    int cap = NoCap;

    constexpr bool IsMultiplier() const { return factor != 0; }
};

extern const Array<SimulationUpgrade, SimulationUpgradeCount> SimulationUpgrades;

inline constexpr auto AllSimulationUpgrades = Enumerate<SimulationUpgradeId, SimulationUpgradeCount>();

/// Each zone's simulator fetches fragments, which are purified and then converted into singularity shards.
/// Zones are counted from 0.
class Simulations : public Feature {
public:
    using Feature::Feature;

    static constexpr int FirstFetchingTier = 50;

    // Simulators
    int SimulationTier(int zone) const;
    bool IsRunning(int zone) const { return SimulationTier(zone) >= FirstFetchingTier; }
    LargeNumber FetchBoost(int zone) const;
    LargeNumber FetchReward(int zone) const;
    /// The reward one tier higher.
    LargeNumber FetchRewardNext(int zone) const { return (FetchingTiers(zone) + 1) * FetchBoost(zone); }
    LargeNumber FragmentsPerSecond(int zone) const;
    /// Seconds since the zone's last fetch.
    double FetchTime(int zone) const { return zones[zone].fetchTime; }
    LargeNumber RewardUpgradeCost(int zone) const;
    bool CanUpgradeReward(int zone) const;
    /// Whether some simulator's reward can be upgraded.
    bool CanSimulate() const;
    void UpgradeReward(int zone);
    /// One level for each simulator that can pay it.
    void BuyMaxSimulatorUpgrades();

    int SimulatorSelected() const { return selected; }
    void Select(int zone);
    /// Sends the army to the selected simulator's zone.
    void GoToZone();

    // Purification
    double PurificationTime() const;
    LargeNumber PurificationReward(int zone) const;
    LargeNumber PurificationRewardPerSecond(int zone) const { return PurificationReward(zone) / PurificationTime(); }
    LargeNumber PurificationCostPerSecond(int zone) const;
    /// Seconds since the zone's last purification.
    double PurificationTimer(int zone) const { return zones[zone].purificationTimer; }
    bool IsPurifying(int zone) const { return zones[zone].purifying; }
    void ToggleAutoPurify(int zone) { zones[zone].purifying = !zones[zone].purifying; }
    /// The first zone's switch decides the direction.
    void ToggleAllAutoPurify();

    LargeNumber TotalPurifiedFragments() const;
    LargeNumber SingularityShardBoost() const;
    LargeNumber SingularityShardConversion() const;
    void ConvertPurifiedFragments();

    // Upgrades
    int Level(SimulationUpgradeId id) const { return data().SimulationUpgradeLevels[id]; }
    /// A multiplier, or for "+1" upgrades the number to add.
    LargeNumber UpgradeEffect(SimulationUpgradeId id) const;
    LargeNumber UpgradeCostMult(SimulationUpgradeId id) const;
    LargeNumber UpgradeCost(SimulationUpgradeId id) const;
    bool IsMaxed(SimulationUpgradeId id) const;
    bool CanBuy(SimulationUpgradeId id) const { return !IsMaxed(id) && data().SingularityShards >= UpgradeCost(id); }
    /// Whether some upgrade can be bought.
    bool CanBuyUpgrade() const;
    void BuyUpgrade(SimulationUpgradeId id);
    void BuyMaxUpgrades();
    void ToggleBoughtUpgrades() { data().ViewBoughtUpgradesSimulations = !data().ViewBoughtUpgradesSimulations; }

    void Update();

private:
    struct Zone {
        double fetchTime = 0;
        double purificationTimer = 0;
        bool purifying = false;
        PerLevel<int> rewardFactor;
        PerLevel<int> rewardCost;
    };

    int FetchingTiers(int zone) const { return SimulationTier(zone) - FirstFetchingTier + 1; }
    void Fetch(int zone, double interval);
    void Purify(int zone);

    int selected = 0;
    Array<Zone, ZoneCount> zones{};
    Array<PerLevel<int>, SimulationUpgradeCount> effects{};
    Array<PerLevel<int>, SimulationUpgradeCount> costs{};
};

} // namespace zendrik
