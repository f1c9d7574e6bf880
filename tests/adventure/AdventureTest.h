#pragma once

#include "adventure/Adventure.h"
#include "adventure/Skills.h"
#include "support/GameTest.h"

namespace zendrik {

/// A new Tubes layer whose fight runs, and stays on the stage where a test puts it.
class AdventureTest : public GameTest {
protected:
    AdventureTest()
    {
        Enter(ContentLayer::Tubes);
        data().paused = false;
        data().autoMove = false;
    }

    /// Makes `stage` the highest of `zone` and goes there.
    void Reach(int zone, int stage)
    {
        data().CurrentZone = zone + 1;
        data().HighestStage[zone] = stage;
        combat.NextMax();
    }

    void Muster(LargeNumber redTubes)
    {
        data().TubeArmy[ItemTier::Red] = redTubes;
        data().YouCurrentHP = army.YourArmy(ArmyStat::HP);
    }

    void Learn(SkillId skill, int level)
    {
        data().SkillUnlocked[skill] = true;
        data().SkillLevel[skill] = level;
    }

    void SwitchOn(auto iceUpgrade)
    {
        data().IceTubesUniqueUpgradeBought[iceUpgrade] = true;
        data().IceTubesUniqueUpgradeToggled[iceUpgrade] = true;
    }

    /// Runs the adventure alone, so that no achievement or unlock changes a figure.
    void Step(double seconds)
    {
        game.RealDeltaTime = game.GameDeltaTime = seconds;
        game.adventure.Update();
    }

    /// One exchange of strikes, with no time to heal in.
    void Exchange()
    {
        combat.EnemySpawnCurrentCooldown = army.EnemySpawnCooldown();
        combat.YouCurrentAttackingTime = army.AttackTime();
        Step(0);
    }

    Army& army = game.adventure.army;
    Zones& zones = game.adventure.zones;
    Combat& combat = game.adventure.combat;
    KillRewards& rewards = game.adventure.rewards;
    AutoDeploy& autoDeploy = game.adventure.autoDeploy;
};

} // namespace zendrik
