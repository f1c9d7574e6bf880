#pragma once

#include "core/Array.h"
#include "core/DateTime.h"
#include "core/Fields.h"
#include "core/LargeNumber.h"
#include "core/Timer.h"

#include <optional>
#include <vector>

namespace zendrik {

constexpr int FlaskAchievementCount = 63;
constexpr int TubeAchievementCount = 88;
constexpr int SharedFireUpgradeCount = 3;
constexpr int DarkTierCount = 10;

constexpr float DefaultFpsTarget = 30;
constexpr float MinGameSpeed = 0.1f;
constexpr float MaxGameSpeed = 5;

/// What all layers share. The names and order of the fields are the save format.
struct GlobalData {
    /// The Dark variant of one layer.
    struct DarkData {
        LargeNumber DarkEnergy;
        LargeNumber DarkMatter;
        Array<LargeNumber, DarkTierCount> DarkItems{};
        Array<LargeNumber, DarkTierCount> DarkItemLevels{};
        Timer DarkIceAgeTime; ///< Seconds spent in the Ice Age.
        bool DarkIceAge = false;
        bool DarkUnlocked = false;

        ZENDRIK_FIELDS(DarkEnergy, DarkMatter, DarkItems, DarkItemLevels, DarkIceAgeTime, DarkIceAge, DarkUnlocked)
    };

    // Time away
    DateTime Offline; ///< When the game was last paused or saved.
    bool UsesNewOffline = false;

    // Unlocks
    bool TubesUnlocked = false;
    bool CylindersUnlocked = false;
    bool MapUnlocked = false;
    bool DailySolitaireUnlocked = false;
    bool DiamondShopUnlocked = false;
    bool ShowPremiumSaveSettings = false;

    // Play time and achievements
    LargeNumber Playtime;                                          ///< Real seconds in the game.
    LargeNumber PlaytimeTotal;                                     ///< `Playtime` and all credited time away.
    std::optional<std::vector<bool>> GeneralAchievementsCompleted; ///< Reserved.
    Array<bool, FlaskAchievementCount> FlaskAchievementsCompleted{};
    Array<bool, TubeAchievementCount> TubeAchievementsCompleted{};

    // Pop-ups and prompts
    bool ClosedHoldToCraft = false; ///< Reserved.
    bool CloseFireFlasksUnlock = false;
    bool ClosedAcceleratorGenerators = false;
    Array<int, SharedFireUpgradeCount> FireTubeSharedUpgradeLevels{}; ///< Tubes levels that the Flasks ice makers read.
    bool androidReviewed = false;
    bool iosReviewed = false;

    // Settings
    int FullscreenSetting = 0; ///< 0 windowed, 1 exclusive full screen, 2 full-screen window.
    bool MuteSongs = true;
    bool PrestigeConfirm = true;
    bool TubePrestigeConfirm = true;
    bool CylinderPrestigeConfirm = true;
    bool Notifications = true;
    bool ResearchBar = true;
    bool Monospace = true;
    bool SwitchNavigationSizes = false; ///< The side bar sits on the other side.
    bool OfflineProgress = true;
    bool OfflineProgressPopUp = true;
    bool StartSettings = false;        ///< The first-start panel has been closed.
    bool OfflineProgressCheck = false; ///< Time away is credited only once this is set.
    bool iOSCanvasHelper = false;      ///< Switches the safe-area fitting.
    bool CraftingFlashing = false;
    bool IntroAnimation = true;
    bool CloseButton = true;
    bool NotInFocusFPS = false; ///< The frame rate drops while out of focus.
    bool PatchNotes = true;
    float fpsTarget = DefaultFpsTarget;
    float UIScaleChange = 0.1865055f; ///< Reserved.
    float UIScaleChangeiOS = 0;       ///< Reserved.
    float UIScaleChangeAndroid = 0;   ///< The UI scale slider.
    float GameSpeed = 1;
    int notation = 0;
    int mixedNotation = 0; ///< Where the mixed notations switch over.

    // Daily solitaire
    Timer SolitaireCooldown; ///< Real seconds until the next daily game.
    int SolitaireAttempts = 3;
    bool SimpleCards = false;
    bool AutoWin = false;

    // Side-bar groups
    bool Navigation_ItemExpanded = true;
    bool Navigation_ItemAcceleratorsExpanded = true;
    bool Navigation_AssemblyExpanded = false;
    bool Navigation_AdventureExpanded = false;
    bool Navigation_SimulationsExpanded = false;
    bool Navigation_SettingsExpanded = false;
    bool Navigation_ExtrasExpanded = true;
    bool Navigation_DiamondShopExpanded = false;

    // Dark layers
    DarkData DarkFlaskData;
    DarkData DarkTubeData;

    ZENDRIK_FIELDS(Offline, UsesNewOffline, TubesUnlocked, CylindersUnlocked, MapUnlocked, DailySolitaireUnlocked,
                   DiamondShopUnlocked, ShowPremiumSaveSettings, Playtime, PlaytimeTotal, GeneralAchievementsCompleted,
                   FlaskAchievementsCompleted, TubeAchievementsCompleted, ClosedHoldToCraft, CloseFireFlasksUnlock,
                   ClosedAcceleratorGenerators, FireTubeSharedUpgradeLevels, androidReviewed, iosReviewed,
                   FullscreenSetting, MuteSongs, PrestigeConfirm, TubePrestigeConfirm, CylinderPrestigeConfirm,
                   Notifications, ResearchBar, Monospace, SwitchNavigationSizes, OfflineProgress, OfflineProgressPopUp,
                   StartSettings, OfflineProgressCheck, iOSCanvasHelper, CraftingFlashing, IntroAnimation, CloseButton,
                   NotInFocusFPS, PatchNotes, fpsTarget, UIScaleChange, UIScaleChangeiOS, UIScaleChangeAndroid,
                   GameSpeed, notation, mixedNotation, SolitaireCooldown, SolitaireAttempts, SimpleCards, AutoWin,
                   Navigation_ItemExpanded, Navigation_ItemAcceleratorsExpanded, Navigation_AssemblyExpanded,
                   Navigation_AdventureExpanded, Navigation_SimulationsExpanded, Navigation_SettingsExpanded,
                   Navigation_ExtrasExpanded, Navigation_DiamondShopExpanded, DarkFlaskData, DarkTubeData)
};

} // namespace zendrik
