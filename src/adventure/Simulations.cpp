/*
 * Runs one simulator per zone and turns its output into singularity shards. Update advances two
 * timers for each zone: one adds fragments at the army's attack pace, the other, if switched on,
 * trades the zone's whole fragment stock for purified fragments. ConvertPurifiedFragments then
 * cashes in the purified fragments of all zones together. Fragments also pay for reward levels, so
 * purifying competes with upgrading for the same stock.
 */
#include "adventure/Simulations.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Skilling.h"
#include "layers/Ice.h"
#include "premium/IAPManager.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace zendrik {
namespace {

constexpr double RewardPerLevel = 1.25;
constexpr double FirstRewardCost = 250;
constexpr double RewardCostGrowth = 2;
constexpr double IceFetchBoost = 10;

constexpr double SlowPurificationSeconds = 10;
constexpr double FastPurificationSeconds = 1;
/// A purified fragment of the first zone takes this many fragments, and one of each later zone this many more.
constexpr int FragmentsPerPurified = 1'000;

} // namespace

int Simulations::SimulationTier(int zone) const
{
    return std::clamp(data().HighestStage[zone], 0, MaxStage);
}

LargeNumber Simulations::FetchBoost(int zone) const
{
    const int level = data().SimulationRewardLevels[zone];
    // Only the power goes through Get, because it depends on the level alone; the other factors
    // can change while the level stays the same.
    return zones[zone].rewardFactor.Get(level, [level] { return Pow(RewardPerLevel, level); })
           * UpgradeEffect(SimulationUpgradeId::FetchGains) * game.skilling.SkillEffect(SkillId::QuantumComputers)
           * (game.ice.IsOn(TubeIceUpgrade::SimulationFragments) ? IceFetchBoost : 1)
           * game.shop.DiamondTubeUpgradeEffect(TubeDiamondUpgrade::Simulations);
}

LargeNumber Simulations::FetchReward(int zone) const
{
    // Tier 50 counts as one fetching tier and tier 60 as eleven. Below 50 the count would be zero
    // or negative, hence the check.
    return IsRunning(zone) ? FetchingTiers(zone) * FetchBoost(zone) : 0;
}

LargeNumber Simulations::FragmentsPerSecond(int zone) const
{
    return FetchReward(zone) / game.adventure.army.AttackTime();
}

LargeNumber Simulations::RewardUpgradeCost(int zone) const
{
    const int level = data().SimulationRewardLevels[zone];
    // The price doubles with each level: 250 at level 0, 2,000 at level 3.
    return zones[zone].rewardCost.Get(level, [level] { return FirstRewardCost * Pow(RewardCostGrowth, level); });
}

bool Simulations::CanUpgradeReward(int zone) const
{
    return data().SimulationFragments[zone] >= RewardUpgradeCost(zone) && data().SimulationRewardLevels[zone] < INT_MAX;
}

bool Simulations::CanSimulate() const
{
    for (int zone = 0; zone < ZoneCount; ++zone) {
        if (CanUpgradeReward(zone))
            return true;
    }
    return false;
}

void Simulations::UpgradeReward(int zone)
{
    if (!CanUpgradeReward(zone))
        return;
    // Subtract before raising the level, since the cost is computed from it.
    data().SimulationFragments[zone] -= RewardUpgradeCost(zone);
    ++data().SimulationRewardLevels[zone];
}

void Simulations::BuyMaxSimulatorUpgrades()
{
    for (int zone = 0; zone < ZoneCount; ++zone)
        UpgradeReward(zone);
}

void Simulations::Select(int zone)
{
    if (zones.Has(zone))
        selected = zone;
}

void Simulations::GoToZone()
{
    game.adventure.combat.SelectZone(selected);
}

double Simulations::PurificationTime() const
{
    return Level(SimulationUpgradeId::FasterPurify) == 1 ? FastPurificationSeconds : SlowPurificationSeconds;
}

LargeNumber Simulations::PurificationReward(int zone) const
{
    // Zone 0 needs 1,000 fragments for a purified one and zone 2 needs 3,000, so 6,000 fragments
    // in zone 2 yield 2.
    return data().SimulationFragments[zone] / (FragmentsPerPurified * (zone + 1));
}

LargeNumber Simulations::PurificationCostPerSecond(int zone) const
{
    // A purification uses up the entire stock, so the cost is that stock spread over one interval.
    return data().SimulationFragments[zone] / PurificationTime();
}

void Simulations::ToggleAllAutoPurify()
{
    // Read once before the loop, which overwrites the first zone's switch.
    const bool on = !zones.front().purifying;
    for (Zone& zone : zones)
        zone.purifying = on;
}

LargeNumber Simulations::TotalPurifiedFragments() const
{
    const auto& purified = data().SimulationPurifiedFragments;
    return std::accumulate(purified.begin(), purified.end(), LargeNumber());
}

LargeNumber Simulations::SingularityShardBoost() const
{
    using enum SkillId;
    return game.adventure.army.YourArmy(ArmyStat::QuestShards)
           * game.skilling.SkillEffects({TheMatrix, ProSimulator, SkillMutation})
           * game.potions.PotionEffect(Potion::SingularityShards)
           * UpgradeEffect(SimulationUpgradeId::SingularityShards)
           * game.shop.DiamondTubeUpgradeEffect(TubeDiamondUpgrade::Simulations);
}

LargeNumber Simulations::SingularityShardConversion() const
{
    // Without this check, having nothing purified would still pay the boost minus 1.
    if (TotalPurifiedFragments() == 0)
        return 0;
    LargeNumber product = SingularityShardBoost();
    // Zones multiply each other, and the added 1 keeps an empty zone from wiping out the product.
    // With a boost of 2 and zones holding 3 and 1, the result is 2 × 4 × 2 - 1 = 15.
    for (LargeNumber purified : data().SimulationPurifiedFragments)
        product *= purified + 1;
    return product - 1;
}

void Simulations::ConvertPurifiedFragments()
{
    // The conversion reads the purified fragments, so it must be added before they are cleared.
    data().SingularityShards += SingularityShardConversion();
    data().SimulationPurifiedFragments = {};
}

void Simulations::Update()
{
    if (layer() != ContentLayer::Tubes)
        return;
    const bool upgradesForFree = game.ice.IsOn(TubeIceUpgrade::AutoUpgradeSimulators);
    const double fetchInterval = game.adventure.army.AttackTime();
    for (int zone = 0; zone < ZoneCount; ++zone) {
        // The free upgrade still requires the fragments to be in stock but does not spend them. It
        // adds at most one level per zone and call, ahead of the fetch that profits from it.
        if (upgradesForFree && CanUpgradeReward(zone))
            ++data().SimulationRewardLevels[zone];
        Fetch(zone, fetchInterval);
        if (IsPurifying(zone))
            Purify(zone);
    }
}

void Simulations::Fetch(int zone, double interval)
{
    double& time = zones[zone].fetchTime;
    time += game.GameDeltaTime;
    if (time >= interval) {
        // The timer restarts from zero, so one call pays at most one reward however long the frame
        // was. Zones that are not running keep time too, but their reward is 0.
        time = 0;
        data().SimulationFragments[zone] += FetchReward(zone);
    }
}

void Simulations::Purify(int zone)
{
    double& timer = zones[zone].purificationTimer;
    timer += game.GameDeltaTime;
    if (timer >= PurificationTime()) {
        timer = 0;
        // The reward is computed from the stock, so it has to be credited before the stock is
        // emptied.
        data().SimulationPurifiedFragments[zone] += PurificationReward(zone);
        data().SimulationFragments[zone] = 0;
    }
}

} // namespace zendrik
