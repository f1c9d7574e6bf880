#pragma once

#include "core/Feature.h"

namespace zendrik {

class Army;
class DamageNumbers;
class KillRewards;
class Zones;

/// The fight: strikes, healing, defeat, and the army's moves between stages and zones.
class Combat : public Feature {
public:
    /// What has happened so far, for the arena to act out.
    struct Tally {
        int armyStrikes = 0;
        int enemyStrikes = 0;
        int armyWounds = 0; ///< The enemy's strikes that cost hit points.
        int kills = 0;
        int defeats = 0;
    };

    Combat(Game& game, const Army& army, const Zones& zones, KillRewards& rewards, DamageNumbers& numbers);

    void Update();

    /// What one strike of the army takes from the enemy `shift` stages ahead.
    LargeNumber StrikeDamage(int shift = 0) const;
    /// Whether the army kills that enemy with one strike and, if it is a boss, would stand two of its own.
    bool WillWinNext(int shift) const;
    bool IsEnemyPresent() const;
    const Tally& Events() const { return tally; }

    bool CanGoNext() const;
    void Next();
    void Back();
    void NextMax();
    /// Retreats to the rest stage.
    void Reset();
    /// Moves to an open zone, at the stage where it was left.
    void SelectZone(int zone);
    void Pause() { data().paused = !data().paused; }
    void AutoMove() { data().autoMove = !data().autoMove; }

    /// Seconds since the last exchange of strikes.
    float YouCurrentAttackingTime = 0;
    /// Seconds waited for the enemy so far.
    LargeNumber EnemySpawnCurrentCooldown;

private:
    void Fight();
    void RunTimers();
    void YouAttackMove();
    void EnemyAttackMove();
    /// Takes a strike that the protection did not stop, and returns the loss to show.
    LargeNumber TakeHit(LargeNumber attack, LargeNumber protection);
    void Kill();
    void Die();
    void RechargeShield(LargeNumber fullHealth);
    void HealArmy(LargeNumber fullHealth);
    void HealEnemy();
    bool ShouldAdvance() const;
    void GoToStage(int target);
    void ResetStage();
    int& stage();

    const Army& army;
    const Zones& zones;
    KillRewards& rewards;
    DamageNumbers& numbers;
    Tally tally;
};

} // namespace zendrik
