#pragma once

#include "platform/Platform.h"

#include <memory>

namespace zendrik {

class Achievements;
class Adventure;
class Application;
class Controller;
class Crafting;
class Dark;
class Fire;
class FlasksAssembly;
class IAPManager;
class Ice;
class KeybindManager;
class Lab;
class Mastery;
class Navigation;
class NewAccelerators;
class Notifications;
class Offline;
class Potions;
class Prestige;
class Research;
class SaveManager;
class Settings;
class Simulations;
class Skilling;
class Space;
class Stats;
class TheMap;
class Tutorial;
class UnlockEngine;
class VersionCheck;

/// One game scene: the controller and one of each feature. A feature reaches the others through it.
class Game {
    // Held out of sight, so that a change to one feature's header does not rebuild every other.
    struct Features;
    std::unique_ptr<Features> features;

public:
    explicit Game(Application& app);
    ~Game();

    void Boot();
    void Update(double realStep);
    int TargetFrameRate() const;
    /// The frame rate changes only when something sets it: a screen switch, the focus, the frame-rate choice.
    void SetLowPowerFrameRate(bool lowPower) { lowPowerFrameRate = lowPower; }
    void FocusChanged(bool focused);

    enum class TimeAway { Ignored, Credited };
    /// Starts over all that depends on the active layer, after the records have been replaced. Every screen is then
    /// made anew.
    void RefreshGame(TimeAway timeAway = TimeAway::Ignored);
    /// The same after `CurrentItem` has changed. Only the screens that show the active layer are made anew; the others
    /// keep their state.
    void SwitchLayer();
    /// How many times the records have been replaced.
    int TimesRestarted() const { return timesRestarted; }

    Application& app;
    const Platform& platform;

    /// This frame's step in seconds: on the wall clock, and scaled by the game speed.
    double RealDeltaTime = 0;
    double GameDeltaTime = 0;

    Controller& controller;
    Navigation& navigation;
    Notifications& notifications;
    Settings& settings;
    VersionCheck& versionCheck;
    SaveManager& saveManager;
    Research& research;
    Crafting& crafting;
    KeybindManager& keybinds;
    Stats& stats;
    Lab& lab;
    NewAccelerators& accelerators;
    Prestige& prestige;
    Mastery& mastery;
    Fire& fire;
    Ice& ice;
    Dark& dark;
    FlasksAssembly& assembly;
    Adventure& adventure;
    Skilling& skilling;
    Potions& potions;
    Simulations& simulations;
    UnlockEngine& unlockEngine;
    TheMap& map;
    Achievements& achievements;
    Tutorial& tutorial;
    Offline& offline;
    IAPManager& shop;
    Space& space;

private:
    void StartFeatures();
    void StartLayer(TimeAway timeAway);

    bool lowPowerFrameRate = false;
    int timesRestarted = 0;
};

} // namespace zendrik
