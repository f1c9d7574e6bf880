#pragma once

#include "adventure/Army.h"
#include "adventure/AutoDeploy.h"
#include "adventure/Combat.h"
#include "adventure/DamageNumbers.h"
#include "adventure/KillRewards.h"
#include "adventure/Zones.h"

namespace zendrik {

/// The Tubes layer's source of Energy: an army of tubes fights its way through seven factories.
class Adventure : public Feature {
public:
    using Feature::Feature;

    void StartAdventure();
    void Update();

    /// An estimate that stands in for the layer's Energy rate; 0 while the army rests or the fight is paused.
    LargeNumber BlueEnergyPerSecond() const;
    /// Enemies felled per second, if every strike had to wait for a spawn.
    LargeNumber AttackPerSecond() const;

    bool CanBuyAutoDeploy() const { return autoDeploy.CanBuyAutoDeploy(); }
    void ClearDamageList() { numbers.Clear(); }

    Army army{game};
    Zones zones{game};
    DamageNumbers numbers{game};
    AutoDeploy autoDeploy{game};
    KillRewards rewards{game, army, zones, numbers};
    Combat combat{game, army, zones, rewards, numbers};
};

} // namespace zendrik
