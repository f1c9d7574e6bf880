/*
 * Runs the battle between the army and the current stage's enemy. Update plays one step of the
 * fight unless paused, then makes the automatic advance, then trims health to the army's maximum.
 * Within a step the timers decide whether strikes are exchanged, and healing follows. A kill pays
 * through KillRewards and brings up a fresh enemy, while a defeat sends the army to the rest
 * stage. Health, shield and stages are kept in data(), and the two timers and the tally in the
 * object.
 */
#include "adventure/Combat.h"

#include "adventure/Army.h"
#include "adventure/DamageNumbers.h"
#include "adventure/KillRewards.h"
#include "adventure/Zones.h"

namespace zendrik {
namespace {

constexpr int RestingRegenFactor = 5;
constexpr double ShieldRechargePerSecond = 0.01;
/// A point of shield stops this many points of attack.
constexpr int ShieldStrength = 2;
/// The automatic advance avoids a boss that needs fewer strikes than this to beat the army.
constexpr int SafeBossStrikes = 3;

} // namespace

Combat::Combat(Game& game, const Army& army, const Zones& zones, KillRewards& rewards, DamageNumbers& numbers)
    : Feature(game), army(army), zones(zones), rewards(rewards), numbers(numbers)
{
}

void Combat::Update()
{
    if (!data().paused)
        Fight();
    // The automatic advance stands outside the pause test, so it also works while the fight is
    // paused.
    if (ShouldAdvance())
        Next();
    data().YouCurrentHP = Min(data().YouCurrentHP, army.YourArmy(ArmyStat::HP));
}

void Combat::Fight()
{
    RunTimers();
    if (YouCurrentAttackingTime >= army.AttackTime()) {
        // A boss strikes before the army does; an ordinary enemy strikes back from YouAttackMove,
        // and only if it survived.
        if (zones.IsBoss())
            EnemyAttackMove();
        YouAttackMove();
    }

    const LargeNumber fullHealth = army.YourArmy(ArmyStat::HP);
    RechargeShield(fullHealth);
    HealArmy(fullHealth);
    HealEnemy();
    if (!army.HasTroops())
        stage() = Zones::RestStage;
}

void Combat::RunTimers()
{
    // Only one of the two timers runs at a time: the army gathers no attack time while it waits
    // for the enemy to appear.
    if (EnemySpawnCurrentCooldown < army.EnemySpawnCooldown())
        EnemySpawnCurrentCooldown += game.GameDeltaTime;
    else if (!zones.IsResting() && army.HasTroops())
        YouCurrentAttackingTime += static_cast<float>(game.GameDeltaTime);
}

bool Combat::IsEnemyPresent() const
{
    return !zones.IsResting() && EnemySpawnCurrentCooldown >= army.EnemySpawnCooldown();
}

LargeNumber Combat::StrikeDamage(int shift) const
{
    return Max(army.YourArmy(ArmyStat::Attack) - zones.EnemyProtection(shift), 0);
}

void Combat::YouAttackMove()
{
    // A boss may have just beaten the army in this same step, which puts it at the rest stage with
    // nothing to strike.
    if (zones.IsResting())
        return;
    const LargeNumber damage = StrikeDamage();
    // Rounding down finishes off an enemy left with a fraction: 10.4 health less 10 damage becomes
    // 0 and counts as a kill.
    data().EnemyCurrentHP = Floor(data().EnemyCurrentHP - damage);
    numbers.Spawn(NumberKind::EnemyLoss, damage);
    YouCurrentAttackingTime = 0;
    ++tally.armyStrikes;

    if (data().EnemyCurrentHP <= 0)
        Kill();
    else if (!zones.IsBoss())
        EnemyAttackMove();
}

void Combat::EnemyAttackMove()
{
    const LargeNumber attack = zones.EnemyAttack();
    const LargeNumber protection = army.YourArmy(ArmyStat::Protection);
    // An attack weaker than the protection never reaches TakeHit, so it does not drain the shield
    // either.
    numbers.Spawn(NumberKind::ArmyLoss, attack < protection ? 0 : TakeHit(attack, protection));
    ++tally.enemyStrikes;
    if (data().YouCurrentHP < 0)
        Die();
}

LargeNumber Combat::TakeHit(LargeNumber attack, LargeNumber protection)
{
    if (army.YourArmy(ArmyStat::Shield) != 0) {
        LargeNumber& shield = data().YouCurrentShield;
        // Take attack 100 and protection 20. A shield of 60 loses 50 and absorbs the whole strike.
        // A shield of 30 stops 60 and is emptied, and of the remaining 40 the protection stops 20,
        // so health drops by 20.
        const LargeNumber drain = attack / ShieldStrength;
        if (shield >= drain) {
            shield -= drain;
            return drain;
        }
        attack -= shield * ShieldStrength;
        shield = 0;
    }
    const LargeNumber loss = Max(attack - protection, 0);
    data().YouCurrentHP -= loss;
    if (loss > 0)
        ++tally.armyWounds;
    return loss;
}

void Combat::Kill()
{
    rewards.Kill();
    ResetStage();
    ++tally.kills;
}

void Combat::Die()
{
    // The enemy's health is left alone here, because GoToStage refills it when the army sets out
    // again.
    stage() = Zones::RestStage;
    EnemySpawnCurrentCooldown = 0;
    data().YouCurrentHP = 0;
    ++tally.defeats;
}

void Combat::RechargeShield(LargeNumber fullHealth)
{
    const LargeNumber fullShield = army.YourArmy(ArmyStat::Shield);
    if (fullShield == 0)
        return;
    LargeNumber& shield = data().YouCurrentShield;
    // The shield recharges only at full health, by 1% of its maximum per game second, so an empty
    // one takes about 100 seconds.
    if (data().YouCurrentHP >= fullHealth)
        shield += fullShield * ShieldRechargePerSecond * game.GameDeltaTime;
    shield = shield < fullShield ? shield : fullShield;
}

void Combat::HealArmy(LargeNumber fullHealth)
{
    LargeNumber& health = data().YouCurrentHP;
    // One step may overshoot the maximum; the Min at the end of Update takes off the excess.
    if (health < fullHealth)
        health += army.YourArmy(ArmyStat::Regen) * (zones.IsResting() ? RestingRegenFactor : 1) * game.GameDeltaTime;
    else
        health = fullHealth;
}

void Combat::HealEnemy()
{
    if (zones.IsResting())
        return;
    const LargeNumber fullHealth = zones.EnemyHPMax();
    LargeNumber& health = data().EnemyCurrentHP;
    if (health < fullHealth)
        health += zones.EnemyHPRegen() * game.GameDeltaTime;
    else
        health = fullHealth;
}

bool Combat::ShouldAdvance() const
{
    if (!data().autoMove || !army.HasTroops() || !CanGoNext())
        return false;
    // From the rest stage the army sets out without weighing up the enemy. Elsewhere a winnable
    // enemy one or two stages ahead is enough, though Next still moves by one stage.
    return zones.IsResting() || WillWinNext(1) || WillWinNext(2);
}

bool Combat::WillWinNext(int shift) const
{
    if (shift > 1 && zones.CurrentStage() + shift > zones.HighestStage())
        return false;
    if (!(StrikeDamage(shift) >= zones.EnemyHPMax(shift)))
        return false;
    if (!zones.IsBossNext(shift))
        return true;
    const LargeNumber wound = zones.EnemyAttack(shift) - army.YourArmy(ArmyStat::Protection);
    // The estimate uses maximum health and leaves the shield out. A boss with attack 150 against
    // protection 50 wounds for 100, so the army needs at least 300 hit points.
    return wound * SafeBossStrikes <= army.YourArmy(ArmyStat::HP);
}

bool Combat::CanGoNext() const
{
    return zones.IsResting() || (zones.CurrentStage() < std::min(zones.HighestStage(), MaxStage) && army.HasTroops());
}

void Combat::Next()
{
    if (CanGoNext())
        GoToStage(stage() + 1);
}

void Combat::Back()
{
    GoToStage(stage() - 1);
}

void Combat::NextMax()
{
    GoToStage(zones.HighestStage());
}

void Combat::Reset()
{
    GoToStage(Zones::RestStage);
}

void Combat::SelectZone(int zone)
{
    if (!zones.IsOpen(zone))
        return;
    // Zones are counted from 0 here but saved from 1. The zone must change before ResetStage,
    // which reads the health of the current zone's enemy.
    data().CurrentZone = zone + 1;
    ResetStage();
}

void Combat::GoToStage(int target)
{
    target = std::clamp(target, Zones::RestStage, MaxStage);
    // Staying on the same stage must not reach ResetStage, or stepping back at the rest stage, for
    // example, would restart the spawn wait.
    if (target == stage())
        return;
    stage() = target;
    ResetStage();
}

void Combat::ResetStage()
{
    data().EnemyCurrentHP = zones.EnemyHPMax();
    EnemySpawnCurrentCooldown = 0;
}

int& Combat::stage()
{
    // Each zone has its own entry, so the reference is good for the current zone only and has to
    // be fetched again after a change of zone.
    return data().CurrentStage[zones.CurrentZoneIndex()];
}

} // namespace zendrik
