/*
 * Builds the features of a game, starts them in a fixed order and updates them frame by frame. The
 * features reach one another through the Game they all refer to. Boot loads the data and starts a
 * new Game; RefreshGame and SwitchLayer later start its layer again through StartLayer. Update
 * stores the two time steps before it calls the features, whose Update methods take no argument.
 */
#include "core/Game.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "app/Application.h"
#include "core/Controller.h"
#include "cylinders/Space.h"
#include "layers/Dark.h"
#include "layers/Fire.h"
#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"
#include "persistence/SaveManager.h"
#include "platform/Logger.h"
#include "premium/AdManager.h"
#include "premium/IAPManager.h"
#include "production/Crafting.h"
#include "production/Lab.h"
#include "production/Mastery.h"
#include "production/NewAccelerators.h"
#include "production/Prestige.h"
#include "production/Research.h"
#include "progression/Achievements.h"
#include "progression/Offline.h"
#include "progression/Stats.h"
#include "progression/TheMap.h"
#include "progression/Tutorial.h"
#include "progression/UnlockEngine.h"
#include "ui/KeybindManager.h"
#include "ui/Navigation.h"
#include "ui/Notifications.h"
#include "ui/Settings.h"
#include "ui/VersionCheck.h"

#include <algorithm>
#include <exception>

namespace zendrik {

/// A feature's constructor only keeps the reference: the others may not exist yet.
struct Game::Features {
    // Must stay the first member: members are built in the order of their declaration, and those
    // below take this reference. They are destroyed in reverse, so the controller goes last.
    Game& game;
    Controller controller{game};
    Navigation navigation{game};
    Notifications notifications{game};
    Settings settings{game};
    VersionCheck versionCheck{game};
    SaveManager saveManager{game};
    Research research{game};
    Crafting crafting{game};
    KeybindManager keybinds{game};
    Stats stats{game};
    Lab lab{game};
    NewAccelerators accelerators{game};
    Prestige prestige{game};
    Mastery mastery{game};
    Fire fire{game};
    Ice ice{game};
    Dark dark{game};
    FlasksAssembly assembly{game};
    Adventure adventure{game};
    Skilling skilling{game};
    Potions potions{game};
    Simulations simulations{game};
    UnlockEngine unlockEngine{game};
    TheMap map{game};
    Achievements achievements{game};
    Tutorial tutorial{game};
    Offline offline{game};
    IAPManager shop{game};
    Space space{game};
};

// clang-format off
Game::Game(Application& app)
    : features(new Features{*this})
    , app(app)
    , platform(app.platform)
    , controller(features->controller)
    , navigation(features->navigation)
    , notifications(features->notifications)
    , settings(features->settings)
    , versionCheck(features->versionCheck)
    , saveManager(features->saveManager)
    , research(features->research)
    , crafting(features->crafting)
    , keybinds(features->keybinds)
    , stats(features->stats)
    , lab(features->lab)
    , accelerators(features->accelerators)
    , prestige(features->prestige)
    , mastery(features->mastery)
    , fire(features->fire)
    , ice(features->ice)
    , dark(features->dark)
    , assembly(features->assembly)
    , adventure(features->adventure)
    , skilling(features->skilling)
    , potions(features->potions)
    , simulations(features->simulations)
    , unlockEngine(features->unlockEngine)
    , map(features->map)
    , achievements(features->achievements)
    , tutorial(features->tutorial)
    , offline(features->offline)
    , shop(features->shop)
    , space(features->space)
{
}
// clang-format on

Game::~Game() = default;

void Game::Boot()
{
    // The data is loaded, synced and checked before a feature starts, because the features start
    // from what these calls leave behind.
    controller.LoadData();
    controller.SyncData();
    controller.CheckData();
    controller.globalData.ShowPremiumSaveSettings = false;
    // An exception ends StartFeatures where it was thrown, so the features after that point stay
    // unstarted. It is logged, and the boot still goes on to navigation and FinishBoot.
    try {
        StartFeatures();
    } catch (const std::exception& error) {
        platform.log.Error(error.what());
    }
    navigation.StartNavigation();
    controller.FinishBoot();
}

void Game::StartFeatures()
{
    adventure.StartAdventure();
    accelerators.StartAccelerators();
    crafting.StartCrafting();
    fire.StartFire();
    potions.StartPotions();
    prestige.StartPrestige();
    settings.StartSettings();
    shop.StartIAP();
    app.adManager->StartAdManager();
    ice.StartIce();
    // Last, so that the time away is credited when the features above have started.
    offline.LoadOfflineProduction();
}

void Game::RefreshGame(TimeAway timeAway)
{
    // Raised here but not by SwitchLayer, so the count tells a restart from a mere change of
    // layer.
    ++timesRestarted;
    controller.ForgetPopUps();
    StartLayer(timeAway);
}

// Shares StartLayer with RefreshGame but leaves the restart count and the pop-ups alone, and it
// credits the time away without a choice.
void Game::SwitchLayer()
{
    StartLayer(TimeAway::Credited);
}

// Starts the features again on data that is already loaded. The order is not that of
// StartFeatures: here the time away is credited before ice, prestige, adventure and accelerators
// start, and potions, settings, the shop and the ads are not started again.
void Game::StartLayer(TimeAway timeAway)
{
    controller.SyncData();
    controller.CheckData();
    crafting.RebuildSlots();
    navigation.StartNavigation();
    fire.StartFire();
    if (timeAway == TimeAway::Credited)
        offline.LoadOfflineProduction();
    controller.globalData.ShowPremiumSaveSettings = false;
    ice.StartIce();
    prestige.StartPrestige();
    adventure.StartAdventure();
    accelerators.StartAccelerators();
    // Comes after the starts and the offline credit, so that it also checks the numbers they have
    // changed. The presets are verified before one of them is synced.
    controller.NaNChecker();
    crafting.VerifyPresets();
    crafting.SyncPreset();
}

void Game::Update(double realStep)
{
    RealDeltaTime = realStep;
    // At a time scale of 2, a frame of 0.1 seconds gives 0.2 here, while RealDeltaTime stays 0.1.
    GameDeltaTime = realStep * app.timeScale;

    controller.Update();
    saveManager.Update();

    keybinds.Update();
    research.Update();
    crafting.Update();
    accelerators.Update();
    prestige.Update();
    mastery.Update();

    fire.Update();
    ice.Update();
    dark.Update();
    assembly.Update();

    adventure.Update();
    skilling.Update();
    potions.Update();
    simulations.Update();
    space.Update();

    shop.Update();
    app.adManager->Update();

    // These come after the production updates, so a goal reached in this frame can be noticed in
    // the same frame.
    unlockEngine.Update();
    achievements.Update();
    tutorial.Update();

    settings.Update();
    versionCheck.Update();
    navigation.Update();
}

int Game::TargetFrameRate() const
{
    constexpr int LowPowerFrameRate = 10;
    constexpr float HighestFrameRate = 240;

    // Low power takes precedence over the player's own target.
    if (lowPowerFrameRate)
        return LowPowerFrameRate;
    // Clamped before the cast: a target of 0 gives 1, 59.9 gives 59 and 500 gives 240.
    return static_cast<int>(std::clamp(controller.globalData.fpsTarget, 1.F, HighestFrameRate));
}

// Losing the focus lowers the rate only if the player's setting asks for it; regaining it passes
// false in either case.
void Game::FocusChanged(bool focused)
{
    // Also over the AFK panel, until the next screen switch.
    SetLowPowerFrameRate(!focused && controller.globalData.NotInFocusFPS);
}

} // namespace zendrik
