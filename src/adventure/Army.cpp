/*
 * Works out the army's stats from the deployed tubes and the bonuses of other features, and moves
 * tubes from stock into the army. Nothing is cached: each stat is computed afresh when asked for,
 * and some stats ask for others, as regeneration and shield do for HP. Those chains must stay free
 * of loops; they end at `StatMult`, which needs no other stat.
 */
#include "adventure/Army.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "layers/Fire.h"
#include "layers/Ice.h"

#include <cmath>

namespace zendrik {
namespace {

constexpr double BaseAttackSeconds = 4;
constexpr double ShortestAttackSeconds = 0.1;
constexpr double BaseSpawnSeconds = 4;
constexpr double BaseHealingSeconds = 120;

// Stats past the last tier have no tube of their own. With nine tiers, HP has the value 9 and so
// reads the Red tubes.
int KindFeeding(ArmyStat stat)
{
    const int kind = static_cast<int>(stat);
    return kind < TierCount ? kind : ItemTier::Red;
}

} // namespace

LargeNumber Army::YourArmy(ArmyStat stat) const
{
    return YourArmy(stat, data().TubeArmy[KindFeeding(stat)]);
}

// `tubes` replaces only the stat's own feeding kind. `StatMult` inside attack, protection and HP
// still comes from the deployed tubes, and regeneration, shield, attack speed and enemy spawn
// ignore `tubes` altogether.
LargeNumber Army::YourArmy(ArmyStat stat, LargeNumber tubes) const
{
    const Skilling& skills = game.skilling;
    switch (stat) {
    case ArmyStat::Attack:
        return Attack(tubes);
    case ArmyStat::Protection:
        return Protection(tubes);
    case ArmyStat::StatMult:
        // With 1000 tubes this is 0.001 * 501 + 1, about 1.5; with none it is 1, which leaves the
        // products unchanged.
        return 0.001 * Pow(tubes, 0.9) + 1;
    case ArmyStat::Rewards:
        return 0.001 * tubes * skills.SkillEffect(SkillId::CashMoney) + 1;
    case ArmyStat::DropChance:
        return DropChance(tubes);
    case ArmyStat::SkillShards:
        return Log(tubes + 1, 100) + 1;
    case ArmyStat::QuestShards:
        return Log(tubes + 1, 1000) / 10 + 1;
    case ArmyStat::KillCount:
        // The 1 added inside each logarithm keeps it at 0 or above, so no tubes give 1. With 7
        // tubes, Log(8, 8) is 1, log2(2) is 1, and the result is 2.
        return std::log2(Log(tubes + 1, 8) + 1) + 1;
    case ArmyStat::CriticalChance:
        return Min(Log(1e-6 * tubes + 1, 100) * 10 * skills.SkillEffect(SkillId::LargerHitboxes) * StageLuck(), 1);
    case ArmyStat::HP:
        return Health(tubes);
    case ArmyStat::Regen:
        return Regen();
    case ArmyStat::Shield:
        return Shield();
    case ArmyStat::AttackSpeed:
        return AttackSpeed();
    case ArmyStat::EnemySpawn:
        return skills.SkillEffect(SkillId::FasterInternetSpeed)
               * game.simulations.UpgradeEffect(SimulationUpgradeId::EnemySpawnSpeed);
    }
    return 0;
}

LargeNumber Army::Attack(LargeNumber tubes) const
{
    using enum SkillId;
    return tubes * YourArmy(ArmyStat::StatMult) * game.potions.PotionEffect(Potion::Attack)
           * game.skilling.SkillEffects({Rage, Excalibur})
           * game.simulations.UpgradeEffect(SimulationUpgradeId::AttackAndProtection);
}

LargeNumber Army::Protection(LargeNumber tubes) const
{
    using enum SkillId;
    return 1000 * tubes * YourArmy(ArmyStat::StatMult) * game.potions.PotionEffect(Potion::Protection)
           * game.skilling.SkillEffects({ProtectionSucks, SuitAndTie, HikingBoots})
           * game.simulations.UpgradeEffect(SimulationUpgradeId::Protection)
           * game.simulations.UpgradeEffect(SimulationUpgradeId::AttackAndProtection);
}

LargeNumber Army::Health(LargeNumber tubes) const
{
    using enum SkillId;
    return 5 * tubes * game.potions.PotionEffect(Potion::HP)
           * game.skilling.SkillEffects({BetterDiet, Sunblock, Invincible, GoldenHeart}) * YourArmy(ArmyStat::StatMult)
           * game.simulations.UpgradeEffect(SimulationUpgradeId::MaxHP);
}

LargeNumber Army::Regen() const
{
    // Without bonuses a full healing takes 120 seconds, so 600 HP regain 5 a second. Fire levels
    // compound: 70 of them about double it.
    return YourArmy(ArmyStat::HP) / BaseHealingSeconds * game.potions.PotionEffect(Potion::Regeneration)
           * Pow(1.01, game.fire.Level(TubeFireUpgrade::Regeneration));
}

LargeNumber Army::Shield() const
{
    const Skilling& skills = game.skilling;
    if (!skills.IsUnlocked(SkillId::TubeLayering))
        return 0;
    // The skill's effect is a percentage of HP: 25 gives a shield of a quarter of it.
    return skills.SkillEffectAdditive(SkillId::TubeLayering) / 100 * YourArmy(ArmyStat::HP)
           * skills.SkillEffect(SkillId::HylianShield);
}

LargeNumber Army::AttackSpeed() const
{
    // The fourfold speed from Ice ends once the Bubble Factory is unlocked, even if the upgrade is
    // still on.
    const bool chilled = game.ice.IsOn(TubeIceUpgrade::AttackSpeed) && !game.adventure.zones.BubbleFactoryUnlocked();
    return game.skilling.SkillEffect(SkillId::Haste) * game.simulations.UpgradeEffect(SimulationUpgradeId::AttackSpeed)
           * (chilled ? 4 : 1);
}

LargeNumber Army::DropChance(LargeNumber tubes) const
{
    using enum SkillId;
    const Zones& zones = game.adventure.zones;
    if (zones.IsResting())
        return 0;
    // Even without tubes 0.05 remains: at stage 10 that makes 0.05 * 1.1 = 0.055 before skills and
    // luck.
    const double base = (std::log10(Log10(1e-7 * tubes + 1) + 1) + 0.05) * (0.01 * zones.CurrentStage() + 1);
    return Min(base * game.skilling.SkillEffects({LuckyShot, HappyEnemies, DropRateMod}) * StageLuck(), 1);
}

double Army::StageLuck() const
{
    const Zones& zones = game.adventure.zones;
    return (zones.IsBossNext(0) ? 2 : 1) / zones.ChanceDivisor();
}

float Army::AttackTime() const
{
    // From an attack speed of 40 on, 4 / 40 = 0.1 seconds is reached, and more speed changes
    // nothing.
    return Max(BaseAttackSeconds / YourArmy(ArmyStat::AttackSpeed), ShortestAttackSeconds).ToFloat();
}

LargeNumber Army::EnemySpawnCooldown() const
{
    return BaseSpawnSeconds / YourArmy(ArmyStat::EnemySpawn);
}

LargeNumber Army::DeployGain() const
{
    const ArmyStat stat = StatOfKind(TubeSelected);
    // A chance already capped at 1 shows a gain of 0, and so does the drop chance while the army
    // rests.
    return YourArmy(stat, data().TubeArmy[TubeSelected] + DeployAmount()) - YourArmy(stat);
}

void Army::MoveDeploySlider(float share)
{
    // A share outside 0 to 1 would deploy a negative amount or more than the stock holds.
    deploySlider = std::clamp(share, 0.F, 1.F);
}

void Army::SelectTube(int kind)
{
    // An unknown kind leaves the selection as it was, since `TubeSelected` is used as an index
    // into the army and the stock.
    if (ArmyNames.Has(kind))
        TubeSelected = kind;
}

void Army::DeployAll()
{
    for (int kind = 0; kind < TierCount; ++kind)
        DeployKind(kind);
}

void Army::DeployKind(int kind)
{
    // Taken once, before the stock shrinks, so that both sides move by the same amount. At a share
    // of 0.5, a stock of 100 gives 50, and the next deployment 25.
    const LargeNumber amount = DeployAmountCustom(kind);
    data().TubeArmy[kind] += amount;
    data().Items[kind] -= amount;
}

} // namespace zendrik
