/*
 * Works out what a kill is worth in energy, kill count and skill shards, and pays it out. The
 * amounts are computed afresh from the current zone and stage, the army's stats and the boosts of
 * other features, and nothing is cached. Kill rolls for a critical first, then counts the kills,
 * pays the energy and perhaps drops shards. The amounts go to data() and zones, and DamageNumbers
 * gets the figures to show.
 */
#include "adventure/KillRewards.h"

#include "adventure/Army.h"
#include "adventure/DamageNumbers.h"
#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "adventure/Zones.h"
#include "core/Earnings.h"
#include "layers/Dark.h"
#include "layers/Fire.h"
#include "layers/Ice.h"
#include "platform/Random.h"
#include "premium/IAPManager.h"
#include "production/Mastery.h"
#include "production/NewAccelerators.h"
#include "progression/TutorialSteps.h"

namespace zendrik {
namespace {

constexpr int CriticalFactor = 10;
constexpr double LastStageFactor = 1e50;

LargeNumber ShardWorth(int zone, int stage, bool boss)
{
    // Each stage adds half again, each zone multiplies by 100, and a boss doubles the result: zone
    // 1, stage 2 with a boss gives 2.25 * 100 * 2 = 450.
    return Pow(1.5, stage) * Pow(100, zone) * (boss ? 2 : 1);
}

} // namespace

KillRewards::KillRewards(Game& game, const Army& army, Zones& zones, DamageNumbers& numbers)
    : Feature(game), army(army), zones(zones), numbers(numbers)
{
}

LargeNumber KillRewards::Reward() const
{
    if (zones.IsResting())
        return 0;
    // The exponent applies to the whole product, boosts included. The factor for a critical kill
    // is applied later, in Kill, and so stays outside the power.
    return Pow(Bounty() * KillCount() * TubeBoosts() * SharedBoosts(),
               game.dark.IceAgeEnergyProduction(ContentLayer::Tubes));
}

LargeNumber KillRewards::Bounty() const
{
    const bool firstEnemy = zones.CurrentZoneIndex() == ZoneId::LavaFactory && zones.CurrentStage() == 1;
    // Protection counts as at least 1, since an enemy without any would otherwise pay nothing. In
    // zone index 1, attack 20 and protection 4 give 10 * 4 * 3 * 1000 = 120,000, before the extra
    // factor of the last stage.
    return (firstEnemy ? 2 : zones.EnemyAttack() / 2) * Max(zones.EnemyProtection(), 1) * 3
           * Pow(1000, zones.CurrentZoneIndex()) * (zones.CurrentStage() == MaxStage ? LastStageFactor : 1);
}

LargeNumber KillRewards::TubeBoosts() const
{
    using enum SkillId;
    return army.YourArmy(ArmyStat::Rewards) * game.potions.PotionEffect(Potion::BlueEnergy)
           * game.skilling.SkillEffects({SolarPanels, GeothermalPlant, TheFreakingSun})
           * game.simulations.UpgradeEffect(SimulationUpgradeId::BlueEnergyGains);
}

LargeNumber KillRewards::SharedBoosts() const
{
    return game.accelerators.NormalEffectIfUnlocked(AcceleratorId::EnergyProduction)
           * game.mastery.MasteryEffect(ItemTier::Red)
           * (game.fire.Owns(TubeFireUpgrade::EnergyBoost) ? game.fire.EnergyBoost() : 1)
           * game.ice.IceMakerEffect(ItemTier::Red) * game.ice.EnergyBoost() * game.shop.DiamondTubeEnergyBoost()
           * game.dark.EnergyBoost(ContentLayer::Tubes);
}

LargeNumber KillRewards::KillCount() const
{
    using enum SkillId;
    // The upgrade's effect is added to a base of one kill, and the other boosts multiply that sum.
    return (game.simulations.UpgradeEffect(SimulationUpgradeId::BaseKillCount) + 1)
           * game.skilling.SkillEffectAdditive(MultiKill) * army.YourArmy(ArmyStat::KillCount)
           * game.potions.PotionEffect(Potion::KillCount)
           * game.skilling.SkillEffects({LongerSwords, SweepingEdge, Overkill})
           * (game.ice.IsOn(TubeIceUpgrade::KillCount) ? 10 : 1)
           * (game.ice.IsOn(TubeIceUpgrade::KillCountAgain) ? 10 : 1);
}

LargeNumber KillRewards::ShardGains() const
{
    // The cap comes before the added 1, so stage 5 is valued as 6, and stage 19 and all later ones
    // as 20.
    const int stage = std::min(zones.CurrentStage(), LastShardGrowthStage) + 1;
    // A shift of 0 asks about the stage the army is on now.
    return ShardWorth(zones.CurrentZoneIndex(), stage, zones.IsBossNext(0)) * army.YourArmy(ArmyStat::SkillShards)
           * game.simulations.UpgradeEffect(SimulationUpgradeId::SkillShardGains)
           * game.simulations.UpgradeEffect(SimulationUpgradeId::SkillShardGainsII)
           * game.skilling.SkillEffect(SkillId::NaturalHabits)
           * game.shop.DiamondTubeUpgradeEffect(TubeDiamondUpgrade::SkillsAndPotions);
}

LargeNumber KillRewards::QuestShardGains(std::optional<int> zone, std::optional<int> stage) const
{
    const int where = zone.value_or(zones.CurrentZoneIndex());
    // The default stage comes from the chosen zone's own saved progress, not from that of the
    // current zone.
    const int when = stage.value_or(data().CurrentStage[where] + 1);
    return Floor(ShardWorth(where, when, Zones::IsBossStage(when)));
}

void KillRewards::Kill()
{
    const bool critical = Roll(army.YourArmy(ArmyStat::CriticalChance));
    if (critical) {
        numbers.Spawn(NumberKind::Critical);
        // A critical kill pays one plain ShardGains here, without the critical factor and apart
        // from the drop rolled for below.
        data().SkillShards += ShardGains();
    }
    // The same factor scales kill count, energy and dropped shards, so a critical kill is worth
    // ten times as much in each.
    const int factor = critical ? CriticalFactor : 1;
    zones.CountKills(KillCount() * factor);
    PayEnergy(Reward() * factor);
    // Nothing drops until the tutorial has told of skill shards.
    if (data().tutorial >= TubesStep::SkillShards && Roll(army.YourArmy(ArmyStat::DropChance)))
        DropShards(ShardGains() * factor);
}

bool KillRewards::Roll(LargeNumber chance) const
{
    // A chance of 0.25 succeeds when the draw is below 0.25.
    return game.platform.random.Unit() < chance;
}

void KillRewards::PayEnergy(LargeNumber energy)
{
    EarnEnergy(data(), energy);
    numbers.Spawn(NumberKind::Reward, energy);
}

void KillRewards::DropShards(LargeNumber shards)
{
    data().SkillShards += shards;
    numbers.Spawn(NumberKind::Shards, shards);
}

} // namespace zendrik
