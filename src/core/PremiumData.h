#pragma once

#include "core/Array.h"
#include "core/Fields.h"
#include "core/LargeNumber.h"
#include "core/Timer.h"

namespace zendrik {

constexpr int AdSwitchCount = 3;
constexpr int PermanentBoostCount = 6;
constexpr int FlaskDiamondUpgradeCount = 6;
constexpr int TubeDiamondUpgradeCount = 7;

/// Diamonds and what they bought. It has a file of its own and outlives a full reset.
struct PremiumData {
    // Diamonds earned
    LargeNumber DiamondsEarned; ///< Outside the layers; counts for both.
    LargeNumber DiamondFlasksAds;
    LargeNumber DiamondTubesAds;
    LargeNumber DiamondCylindersAds; ///< Reserved.
    LargeNumber DiamondGeneralAchievements;
    LargeNumber DiamondFlasksAchievements;
    LargeNumber DiamondTubesAchievements;

    // Real seconds before the upgrades may be reset again
    Timer ResetFlaskUpgradesCooldown = 3600;
    Timer ResetTubeUpgradesCooldown = 3600;

    // Diamonds spent
    double DiamondFlasksSpent = 0; ///< On upgrades and Energy.
    double DiamondTubesSpent = 0;
    double DiamondFlasksEnergySpent = 0;
    double DiamondTubesEnergySpent = 0;
    bool UsesNewDiamondShop = false; ///< The one refund of old upgrades has been made.

    // Switches and upgrades
    Array<bool, AdSwitchCount> AdsToggled{};
    Array<bool, PermanentBoostCount> PermanentBoostsToggled{};
    Array<int, FlaskDiamondUpgradeCount> DiamondFlaskUpgradeLevels{};
    Array<int, TubeDiamondUpgradeCount> DiamondTubeUpgradeLevels{};

    ZENDRIK_FIELDS(DiamondsEarned, DiamondFlasksAds, DiamondTubesAds, DiamondCylindersAds, DiamondGeneralAchievements,
                   DiamondFlasksAchievements, DiamondTubesAchievements, ResetFlaskUpgradesCooldown,
                   ResetTubeUpgradesCooldown, DiamondFlasksSpent, DiamondTubesSpent, DiamondFlasksEnergySpent,
                   DiamondTubesEnergySpent, UsesNewDiamondShop, AdsToggled, PermanentBoostsToggled,
                   DiamondFlaskUpgradeLevels, DiamondTubeUpgradeLevels)
};

} // namespace zendrik
