#pragma once

#include "core/Array.h"
#include "core/DateTime.h"
#include "core/Fields.h"
#include "core/Items.h"
#include "core/LargeNumber.h"
#include "core/Timer.h"

#include <optional>
#include <string>
#include <vector>

namespace zendrik {

constexpr int MaxCraftingSlots = 45;
/// Low enough that counting on, or summing an array of levels, does not overflow.
constexpr int MaxSavedLevel = 100'000'000;

constexpr int NormalAcceleratorCount = 10;
constexpr int BoosterAcceleratorCount = 10;
constexpr int ItemAcceleratorCount = 11;

constexpr int NormalFireUpgradeCount = 16;
constexpr int FlaskFireUpgradeCount = 4;
constexpr int TubeFireUpgradeCount = 9;
constexpr int CylinderFireUpgradeCount = 0;

constexpr int NormalIceUpgradeCount = 7;
constexpr int FlaskIceUpgradeCount = 6;
constexpr int TubeIceUpgradeCount = 13;

constexpr int ZoneCount = 7;
constexpr int MaxStage = 500;
constexpr int CauldronCount = 24;
constexpr int PotionCount = 12;
constexpr int SkillCount = 70;
constexpr int SimulationUpgradeCount = 17;

constexpr int GreekMoleculeCount = 81;

/// The whole progress of one content layer. The names and order of the fields are the save format.
struct Data {
    struct Accelerator {
        LargeNumber Energy; ///< What was put in so far: Energy, items or golden items.
        bool Unlocked = false;
        bool GeneratorUnlocked = false;

        ZENDRIK_FIELDS(Energy, Unlocked, GeneratorUnlocked)
    };

    /// What Freeze Mode parks when it starts and puts back when it ends. An array that is not parked is absent.
    struct FreezeModeData {
        // Accelerators and prestige
        std::optional<Array<Accelerator, NormalAcceleratorCount>> Normal;
        std::optional<Array<Accelerator, BoosterAcceleratorCount>> Booster;
        std::optional<Array<Accelerator, ItemAcceleratorCount>> Item;
        LargeNumber GoldenItems;
        LargeNumber GoldenItemsTotal;

        // Fire
        LargeNumber Fire;
        LargeNumber FireTotal;
        LargeNumber Fuel;
        LargeNumber FuelTotal;
        std::optional<Array<int, NormalFireUpgradeCount>> NormalUpgradeLevel;
        std::optional<Array<int, FlaskFireUpgradeCount>> FlaskUniqueUpgradeLevel;
        std::optional<Array<int, TubeFireUpgradeCount>> TubesUniqueUpgradeLevel;
        std::optional<Array<int, CylinderFireUpgradeCount>> CylindersUniqueUpgradeLevel;

        // Mastery
        std::optional<Array<LargeNumber, TierCount>> MasteryTiers;
        std::optional<Array<LargeNumber, TierCount>> MasteryXP;
        std::optional<Array<bool, TierCount>> Mastering;
        std::optional<Array<bool, TierCount>> AutoMastering;

        // Assembly
        std::optional<Array<LargeNumber, TierCount>> AssemblyJuice;
        std::optional<Array<int, TierCount>> AssemblyJuiceMystical;
        std::optional<Array<int, TierCount>> AssemblyJuiceMysticalCap;
        std::optional<Array<LargeNumber, TierCount>> AssemblySamples;
        std::optional<Array<bool, TierCount>> AssemblySamplesAutomatingUnlocked;
        std::optional<Array<bool, TierCount>> AssemblySamplesAutomatingToggled;

        // Adventure
        std::optional<Array<LargeNumber, TierCount>> TubeArmy;
        std::optional<Array<int, ZoneCount>> CurrentStage;
        std::optional<Array<int, ZoneCount>> HighestStage;
        int CurrentZone = 0; ///< 0 while no zone is parked.

        // Skills
        std::optional<Array<LargeNumber, SkillCount>> SkillXP;
        std::optional<Array<LargeNumber, SkillCount>> SkillTubes;
        std::optional<Array<LargeNumber, SkillCount>> SkillLevel;
        std::optional<Array<bool, SkillCount>> SkillUnlocked;
        LargeNumber SkillShards;

        // Potions
        std::optional<Array<LargeNumber, CauldronCount>> BrewTimes;
        std::optional<Array<LargeNumber, PotionCount>> Potions;
        std::optional<Array<bool, CauldronCount>> Brewing;
        std::optional<Array<LargeNumber, CauldronCount>> BrewPaid;

        // Simulations
        LargeNumber SingularityShards;
        std::optional<Array<LargeNumber, ZoneCount>> SimulationFragments;
        std::optional<Array<int, SimulationUpgradeCount>> SimulationUpgradeLevels;
        std::optional<std::vector<int>> SimulationLengthLevels; ///< Reserved.
        std::optional<Array<int, ZoneCount>> SimulationRewardLevels;
        std::optional<Array<LargeNumber, ZoneCount>> SimulationPurifiedFragments;

        /// Not saved: `SkillUnlocked` follows the run's own flags, until the run ends or the game is loaded.
        bool followsSkillUnlocks = false;

        ZENDRIK_FIELDS(Normal, Booster, Item, GoldenItems, GoldenItemsTotal, Fire, FireTotal, Fuel, FuelTotal,
                       NormalUpgradeLevel, FlaskUniqueUpgradeLevel, TubesUniqueUpgradeLevel,
                       CylindersUniqueUpgradeLevel, MasteryTiers, MasteryXP, Mastering, AutoMastering, AssemblyJuice,
                       AssemblyJuiceMystical, AssemblyJuiceMysticalCap, AssemblySamples,
                       AssemblySamplesAutomatingUnlocked, AssemblySamplesAutomatingToggled, TubeArmy, CurrentStage,
                       HighestStage, CurrentZone, SkillXP, SkillTubes, SkillLevel, SkillUnlocked, SkillShards,
                       BrewTimes, Potions, Brewing, BrewPaid, SingularityShards, SimulationFragments,
                       SimulationUpgradeLevels, SimulationLengthLevels, SimulationRewardLevels,
                       SimulationPurifiedFragments)
    };

    // Tutorial, Energy and ad boosts
    int tutorial = 0; ///< The step of the guided tutorial.
    LargeNumber Energy = 50;
    LargeNumber PrestigeEnergy = 50; ///< Earned in the current run.
    LargeNumber TotalEnergy;
    LargeNumber TimesResearched;
    Timer CraftingResearchAdTimer; ///< Seconds left.
    Timer FireBurningAdTimer;      ///< Seconds left.

    // Items and research
    Array<LargeNumber, TierCount> Items{};
    Array<LargeNumber, TierCount> ItemsTotal{}; ///< Gained in the current run.
    bool Researching = false;
    int CurrentResearch = 0;  ///< Items researched in this run, and so the next one to research.
    int HighestResearch = 0;  ///< The most items ever researched.
    LargeNumber ResearchTime; ///< Seconds spent on the running research.
    Array<bool, TierCount> Unlocked{};

    // Crafting
    int CraftingSlots = 1;                               ///< Slots owned.
    Array<int, MaxCraftingSlots> CraftingSlotID{};       ///< The tier each slot crafts; -1 and 9 idle.
    Array<LargeNumber, MaxCraftingSlots> CraftingTime{}; ///< Seconds of progress.
    bool AutobuyCraftingSlotsToggled = false;
    bool CraftingUnlocked = false;
    bool CraftingUnlockedActivated = false; ///< Reserved.
    bool AutoResearchToggled = true;
    Array<bool, TierCount> PresetsActive{};
    Array<std::optional<std::string>, TierCount> Presets{};

    // Accelerators
    float AcceleratorSlider = 1;
    Array<Accelerator, NormalAcceleratorCount> Normal{};
    Array<Accelerator, BoosterAcceleratorCount> Booster{};
    Array<Accelerator, ItemAcceleratorCount> Item{};
    bool BoosterUnlocked = false;
    bool ItemUnlocked = false;

    // Prestige
    ContentLayer ItemPromotion = ContentLayer::Flasks; ///< Which layer this is.
    LargeNumber GoldenItems;
    LargeNumber GoldenItemsTotal;
    bool PrestigeUnlocked = false;
    LargeNumber Runtime; ///< Seconds of the current run.
    bool AutoPrestige = false;
    int TimesPrestiged = 0;
    bool DoublePrestigeAd = false; ///< An ad has doubled the next prestige.
    bool DoubleIceAd = false;      ///< An ad has doubled the next ice gain.

    // Fire and ice
    LargeNumber Fire;
    LargeNumber FireTotal;
    LargeNumber Fuel;
    LargeNumber FuelTotal;
    LargeNumber Ice;
    LargeNumber IceTotal;
    bool FireUnlocked = false;
    bool IceUnlocked = false;
    bool FireUnlockedActivated = false; ///< Reserved.
    bool IceUnlockedActivated = false;  ///< Reserved.
    bool AutoBuyFire = false;           ///< Reserved.
    bool ViewBoughtUpgrades = false;
    bool ViewBoughtUpgradesSimulations = false;
    Array<int, NormalFireUpgradeCount> NormalUpgradeLevel{};
    Array<int, FlaskFireUpgradeCount> FlaskUniqueUpgradeLevel{};
    Array<int, TubeFireUpgradeCount> TubesUniqueUpgradeLevel{};
    Array<int, CylinderFireUpgradeCount> CylindersUniqueUpgradeLevel{};
    int BurnSpeedLevel = 0;
    int FuelGainsLevel = 0;
    bool FireUnlockedPanel = false; ///< Shows the Fire pop-up; only stored records set it.

    // Freeze Mode, ice makers and ice upgrades
    bool FreezeMode = false;
    Timer FreezeModeTime;                        ///< Seconds spent in the running Freeze Mode.
    Array<LargeNumber, TierCount> IceMakerIce{}; ///< What each maker holds, and so how strong it is.
    Array<int, TierCount> IceMakerUpgrade{};
    Array<bool, TierCount> IceMakerUnlocked{};
    FreezeModeData FreezeData;
    Array<bool, NormalIceUpgradeCount> IceNormalUpgradeBought{};
    Array<bool, FlaskIceUpgradeCount> IceFlasksUniqueUpgradeBought{};
    Array<bool, TubeIceUpgradeCount> IceTubesUniqueUpgradeBought{};
    Array<bool, NormalIceUpgradeCount> IceNormalUpgradeToggled{};
    Array<bool, FlaskIceUpgradeCount> IceFlasksUniqueUpgradeToggled{};
    Array<bool, TubeIceUpgradeCount> IceTubesUniqueUpgradeToggled{};

    // Mastery
    bool MasteryUnlocked = false;
    Array<LargeNumber, TierCount> MasteryTiers{};
    Array<LargeNumber, TierCount> MasteryXP{}; ///< Toward the next tier.
    Array<bool, TierCount> Mastering{};        ///< The item occupies a mastery slot.
    Array<bool, TierCount> AutoMastering{};    ///< Only parked and restored.

    // Assembly
    bool AssemblyUnlocked = false;
    bool AssemblySamplesUnlocked = false;
    Array<LargeNumber, TierCount> AssemblyJuice{};
    Array<Timer, TierCount> AssemblyRefundCooldown{}; ///< Game seconds since the last refund.
    Array<int, TierCount> AssemblyJuiceMystical{};    ///< Mystical items allocated.
    Array<int, TierCount> AssemblyJuiceMysticalCap{}; ///< Cap levels.
    LargeNumber AssemblyProcessingChargeGoal = 100;   ///< Samples needed for the next charge.
    LargeNumber AssemblyProcessingChargeSamples;
    Timer AssemblyProcessingChargeTime; ///< Real seconds left.
    bool AssemblyProcessingChargeActivated = false;
    Array<LargeNumber, TierCount> AssemblySamples{};
    Array<bool, TierCount> AssemblySamplesAutomatingUnlocked{};
    Array<bool, TierCount> AssemblySamplesAutomatingToggled{};

    // Adventure
    bool AdventureUnlocked = false;
    bool PotionsUnlocked = false;
    bool SkillingUnlocked = false;
    Array<LargeNumber, TierCount> TubeArmy{};
    Array<int, ZoneCount> CurrentStage{};
    Array<int, ZoneCount> HighestStage{};
    Array<bool, ZoneCount> ZonesUnlocked{};
    int CurrentZone = 1; ///< Counted from 1.
    LargeNumber YouCurrentHP;
    LargeNumber YouCurrentShield;
    LargeNumber EnemyCurrentHP;
    Array<LargeNumber, ZoneCount> Kills{}; ///< Made at the zone's highest stage.
    Array<LargeNumber, ZoneCount> TotalKills{};
    bool paused = true;   ///< The fight is paused.
    bool autoMove = true; ///< The fight moves on to the next stage by itself.

    // Potions
    Array<LargeNumber, CauldronCount> BrewTimes{}; ///< Seconds of progress.
    Array<LargeNumber, PotionCount> Potions{};
    Array<bool, CauldronCount> Brewing{};
    Array<bool, CauldronCount> AutoBrewUnlocked{};
    Array<bool, CauldronCount> AutoBrewToggled{};
    /// What each running brew paid when it started, in recipes of its cauldron; 0 for one that paid nothing.
    /// Saves from before it was kept lack it, and it is then worked out from the cauldrons on their first frame.
    std::optional<Array<LargeNumber, CauldronCount>> BrewPaid;

    // Skills and auto deploy
    Array<LargeNumber, SkillCount> SkillXP{};
    Array<LargeNumber, SkillCount> SkillTubes{}; ///< Shards assigned.
    Array<LargeNumber, SkillCount> SkillLevel{};
    Array<bool, SkillCount> SkillUnlocked{};
    Array<int, TierCount> AutoDeploySpeedLevel{};
    Array<float, TierCount> AutoDeployRate{};
    Array<bool, TierCount> AutoDeployToggled{};
    Array<bool, TierCount> AutoDeployUnlocked{};
    LargeNumber SkillShards; ///< Not yet assigned.

    // Simulations
    bool SimulationsUnlocked = false;
    LargeNumber SingularityShards;
    Array<LargeNumber, ZoneCount> SimulationFragments{};
    Array<int, SimulationUpgradeCount> SimulationUpgradeLevels{};
    Array<int, ZoneCount> SimulationRewardLevels{};
    Array<LargeNumber, ZoneCount> SimulationPurifiedFragments{};

    // Cylinders
    bool SpaceUnlocked = false;
    bool FactoryUnlockedActivated = false; ///< Reserved.
    bool SpaceUnlockedActivated = false;   ///< Reserved.
    Array<LargeNumber, TierCount> GreekAtoms{};
    std::optional<std::vector<LargeNumber>> GreekAtomsResearched; ///< Reserved.
    Array<LargeNumber, GreekMoleculeCount> GreekMolecules{};
    std::optional<std::vector<LargeNumber>> PTElements;  ///< Reserved.
    std::optional<std::vector<LargeNumber>> PTCompounds; ///< Reserved.

    // Diamond shop and time away
    bool DiamondShopEnergyUnlocked = false;
    DateTime Offline;            ///< When this layer was last paused or saved.
    bool UsesNewOffline = false; ///< While false, the old preference stamp stands in for `Offline`.

    ZENDRIK_FIELDS(tutorial, Energy, PrestigeEnergy, TotalEnergy, TimesResearched, CraftingResearchAdTimer,
                   FireBurningAdTimer, Items, ItemsTotal, Researching, CurrentResearch, HighestResearch, ResearchTime,
                   Unlocked, CraftingSlots, CraftingSlotID, CraftingTime, AutobuyCraftingSlotsToggled, CraftingUnlocked,
                   CraftingUnlockedActivated, AutoResearchToggled, PresetsActive, Presets, AcceleratorSlider, Normal,
                   Booster, Item, BoosterUnlocked, ItemUnlocked, ItemPromotion, GoldenItems, GoldenItemsTotal,
                   PrestigeUnlocked, Runtime, AutoPrestige, TimesPrestiged, DoublePrestigeAd, DoubleIceAd, Fire,
                   FireTotal, Fuel, FuelTotal, Ice, IceTotal, FireUnlocked, IceUnlocked, FireUnlockedActivated,
                   IceUnlockedActivated, AutoBuyFire, ViewBoughtUpgrades, ViewBoughtUpgradesSimulations,
                   NormalUpgradeLevel, FlaskUniqueUpgradeLevel, TubesUniqueUpgradeLevel, CylindersUniqueUpgradeLevel,
                   BurnSpeedLevel, FuelGainsLevel, FireUnlockedPanel, FreezeMode, FreezeModeTime, IceMakerIce,
                   IceMakerUpgrade, IceMakerUnlocked, FreezeData, IceNormalUpgradeBought, IceFlasksUniqueUpgradeBought,
                   IceTubesUniqueUpgradeBought, IceNormalUpgradeToggled, IceFlasksUniqueUpgradeToggled,
                   IceTubesUniqueUpgradeToggled, MasteryUnlocked, MasteryTiers, MasteryXP, Mastering, AutoMastering,
                   AssemblyUnlocked, AssemblySamplesUnlocked, AssemblyJuice, AssemblyRefundCooldown,
                   AssemblyJuiceMystical, AssemblyJuiceMysticalCap, AssemblyProcessingChargeGoal,
                   AssemblyProcessingChargeSamples, AssemblyProcessingChargeTime, AssemblyProcessingChargeActivated,
                   AssemblySamples, AssemblySamplesAutomatingUnlocked, AssemblySamplesAutomatingToggled,
                   AdventureUnlocked, PotionsUnlocked, SkillingUnlocked, TubeArmy, CurrentStage, HighestStage,
                   ZonesUnlocked, CurrentZone, YouCurrentHP, YouCurrentShield, EnemyCurrentHP, Kills, TotalKills,
                   paused, autoMove, BrewTimes, Potions, Brewing, AutoBrewUnlocked, AutoBrewToggled, BrewPaid, SkillXP,
                   SkillTubes, SkillLevel, SkillUnlocked, AutoDeploySpeedLevel, AutoDeployRate, AutoDeployToggled,
                   AutoDeployUnlocked, SkillShards, SimulationsUnlocked, SingularityShards, SimulationFragments,
                   SimulationUpgradeLevels, SimulationRewardLevels, SimulationPurifiedFragments, SpaceUnlocked,
                   FactoryUnlockedActivated, SpaceUnlockedActivated, GreekAtoms, GreekAtomsResearched, GreekMolecules,
                   PTElements, PTCompounds, DiamondShopEnergyUnlocked, Offline, UsesNewOffline)

    /// Puts every slot back on the first item, with no progress.
    void LightResetCrafting()
    {
        CraftingSlotID = {};
        CraftingTime = {};
    }
    void Game_LightResetCrafting() { LightResetCrafting(); }
};

} // namespace zendrik
