/*
 * Starts and advances the fight by passing each call on to its parts, and estimates what the fight
 * earns.
 */
#include "adventure/Adventure.h"

namespace zendrik {

void Adventure::StartAdventure()
{
    zones.OpenFirstStages();
    autoDeploy.RestartTimers();
    numbers.Clear();
}

void Adventure::Update()
{
    if (layer() != ContentLayer::Tubes)
        return;
    numbers.Update();
    autoDeploy.Update();
    combat.Update();
    zones.Update();
}

LargeNumber Adventure::BlueEnergyPerSecond() const
{
    if (zones.IsResting() || data().paused)
        return 0;
    return AttackPerSecond() * rewards.Reward();
}

LargeNumber Adventure::AttackPerSecond() const
{
    const LargeNumber health = zones.EnemyHPMax();
    // Damage beyond the enemy's health counts for nothing: 50 against 200 fells 0.25 of an enemy,
    // 500 fells just 1.
    const LargeNumber sharePerStrike = Min(combat.StrikeDamage(), health) / health;
    return sharePerStrike / (army.EnemySpawnCooldown() + army.AttackTime());
}

} // namespace zendrik
