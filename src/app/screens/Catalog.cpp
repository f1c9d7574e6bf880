/*
 * Lists the program's screens, with the scene, slot and QML view of each, the condition that shows
 * it and the function that makes it. InScene builds an entry from the application and InGame one
 * from the game; Page narrows InGame to the content area and a single panel, and OfLayer marks an
 * entry as bound to its layer. No screen is made here: an entry only holds the functions for it,
 * to be called later with the Application. The conditions keep no state of their own, so what is
 * shown follows from the navigation and the features at the time they are asked.
 */
#include "app/screens/Catalog.h"

#include "adventure/screens/ArenaScreen.h"
#include "adventure/screens/AutoDeployScreen.h"
#include "adventure/screens/PotionsScreen.h"
#include "adventure/screens/PurificationScreen.h"
#include "adventure/screens/SimulationUpgradesScreen.h"
#include "adventure/screens/SimulatorsScreen.h"
#include "adventure/screens/SkillingScreen.h"
#include "core/screens/EnergyScreen.h"
#include "core/screens/NoticesScreen.h"
#include "cylinders/screens/ChemistryScreen.h"
#include "cylinders/screens/GreekScreen.h"
#include "cylinders/screens/SpaceScreen.h"
#include "layers/Dark.h"
#include "layers/screens/DarkScreen.h"
#include "layers/screens/FireScreen.h"
#include "layers/screens/IceScreen.h"
#include "layers/screens/JuiceScreen.h"
#include "layers/screens/SamplesScreen.h"
#include "layers/screens/WarehouseScreen.h"
#include "persistence/screens/TitleScreen.h"
#include "premium/AdManager.h"
#include "premium/screens/CardTableScreen.h"
#include "premium/screens/HouseAdScreen.h"
#include "premium/screens/ShopBoostsScreen.h"
#include "premium/screens/ShopUpgradesScreen.h"
#include "premium/screens/SolitaireScreen.h"
#include "premium/screens/WatchAdScreen.h"
#include "production/screens/AcceleratorsScreen.h"
#include "production/screens/CraftingScreen.h"
#include "production/screens/LabScreen.h"
#include "production/screens/MasteryScreen.h"
#include "production/screens/PrestigeScreen.h"
#include "production/screens/ResearchBarScreen.h"
#include "production/screens/ResearchScreen.h"
#include "progression/Offline.h"
#include "progression/Tutorial.h"
#include "progression/screens/AchievementsScreen.h"
#include "progression/screens/GuideScreen.h"
#include "progression/screens/MapScreen.h"
#include "progression/screens/OfflineScreen.h"
#include "progression/screens/TutorialScreen.h"
#include "progression/screens/UnlockablesScreen.h"
#include "ui/Navigation.h"
#include "ui/Notifications.h"
#include "ui/VersionCheck.h"
#include "ui/screens/BackdropScreen.h"
#include "ui/screens/BannersScreen.h"
#include "ui/screens/GameSettingsScreen.h"
#include "ui/screens/LiveStreamScreen.h"
#include "ui/screens/SaveSettingsScreen.h"
#include "ui/screens/SettingsPopUpsScreen.h"
#include "ui/screens/SideBarScreen.h"
#include "ui/screens/SocialsScreen.h"

namespace zendrik {
namespace {

using Condition = std::function<bool(const Game&)>;

/// A screen that is made from the application, and shown all through its scene unless `isShown` says otherwise.
template <typename Type>
ScreenEntry InScene(
    Scene scene, Slot slot, const char* view,
    std::function<bool(const Application&)> isShown = [](const Application&) { return true; })
{
    // The braces fill ScreenEntry by position, here and in InGame, so both must follow if the
    // order of its fields changes.
    return {scene, slot, view, std::move(isShown), [](Application& app) { return std::make_unique<Type>(app); }};
}

/// A screen of the game scene, made as `Type(game, arguments...)`.
template <typename Type>
ScreenEntry InGame(Slot slot, const char* view, Condition isShown, auto... arguments)
{
    // Both functions look up `app.game` when they are called and do not keep the Game, so an entry
    // still works after a new Game has replaced the old. They dereference it without a check and
    // may run only while a Game exists. The extra arguments are copied into the maker:
    // AcceleratorsScreen with AcceleratorFamily::Booster is made as `AcceleratorsScreen(game,
    // AcceleratorFamily::Booster)`.
    return {Scene::SampleScene, slot, view,
            [isShown = std::move(isShown)](const Application& app) { return isShown(*app.game); },
            [=](Application& app) { return std::make_unique<Type>(*app.game, arguments...); }};
}

/// A screen whose rows or pictures are those of the layer it was made on.
ScreenEntry OfLayer(ScreenEntry entry)
{
    // The entry is taken by value and handed back changed, so this can wrap the result of InGame
    // or Page right inside the list.
    entry.followsLayer = true;
    return entry;
}

// The panel is captured by value, because the condition is called long after this function has
// returned.
Condition While(Panel panel)
{
    return [panel](const Game& game) { return game.navigation.IsShown(panel); };
}

/// A screen that fills the content area while its panel is shown.
template <typename Type>
ScreenEntry Page(Panel panel, const char* view, auto... arguments)
{
    // Pages share the Content slot and differ only by panel, so two entries with the same panel
    // would be shown there together. A view that depends on more than the panel, such as the map,
    // uses InGame with a condition of its own.
    return InGame<Type>(Slot::Content, view, While(panel), arguments...);
}

/// While the map is open with that layer's dark panel, or with none.
Condition OnTheMap(std::optional<ContentLayer> darkPanel)
{
    // An empty optional equals only another empty one, so at most one of the entries that use this
    // is shown at a time. With the dark panel of Flasks open, the DarkScreen for Flasks matches
    // and the one for Tubes does not; with no dark panel open, only the MapScreen matches.
    return [darkPanel](const Game& game) {
        return game.navigation.IsShown(Panel::TheMap) && game.dark.ShownPanel() == darkPanel;
    };
}

// InGame has no default condition, so the pop-up screens that stay present throughout the game
// scene pass this one.
bool Always(const Game&)
{
    return true;
}

// Takes the frame of the game away while the AFK panel is open: the energy read-out, the research
// bar and the side bar, and through the conditions below also the ad strip and the tutorial.
// Banners, notices and the report on the time away do not ask it, so they can appear over that
// panel.
bool Awake(const Game& game)
{
    return !game.navigation.IsShown(Panel::AFKMode);
}

// The ad manager belongs to the application and not to the game, so its offer does not end when a
// Game is replaced. The AFK panel only hides the strip; the offer itself is left alone.
bool OffersAnAd(const Game& game)
{
    return Awake(game) && game.app.adManager->IsAdPanelShown();
}

// Does not ask Awake, unlike the strip, so an open choice of reward stays up whichever panel is
// shown.
bool ChoosesAdReward(const Game& game)
{
    return game.app.adManager->IsWatchAdPopUpShown();
}

// This is a flag of the offline feature and not a panel of the navigation, so the report lies in
// the Top slot over whatever page is open.
bool ReportsTimeAway(const Game& game)
{
    return game.offline.OfflinePanel;
}

// Used by both tutorial entries, so the full-size view and the strip come and go together.
bool Teaches(const Game& game)
{
    return Awake(game) && game.tutorial.IsRunning();
}

// The banners' screen goes with the last banner, so it takes up no room while there is nothing to
// tell.
bool HasBanners(const Game& game)
{
    return !game.notifications.Banners().empty();
}

} // namespace

// Builds a new list at each call. The view paths are plain strings that the compiler does not
// check against the QML files, so a renamed view must be changed here by hand.
std::vector<ScreenEntry> Catalog()
{
    // A class may stand here more than once. BackdropScreen does because an entry names a single
    // scene, EnergyScreen because three views show its values, and AcceleratorsScreen because one
    // view serves three families, told apart by the argument. A layer's screen is wrapped in
    // OfLayer only if its rows or pictures change with the layer.
    return {
        InScene<BackdropScreen>(Scene::LoadingScreen, Slot::Backdrop, "ui/screens/BackdropView.qml"),
        InScene<BackdropScreen>(Scene::SampleScene, Slot::Backdrop, "ui/screens/BackdropView.qml"),

        // The title scene
        InScene<TitleScreen>(Scene::LoadingScreen, Slot::Whole, "persistence/screens/TitleView.qml"),

        // The frame of the game scene
        OfLayer(InGame<EnergyScreen>(Slot::EnergyReadOut, "core/screens/EnergyView.qml", Awake)),
        OfLayer(InGame<ResearchBarScreen>(Slot::ResearchBar, "production/screens/ResearchBarView.qml", Awake)),
        OfLayer(InGame<SideBarScreen>(Slot::SideBar, "ui/screens/SideBarView.qml", Awake)),
        InGame<BannersScreen>(Slot::Banners, "ui/screens/BannersView.qml", HasBanners),
        OfLayer(Page<EnergyScreen>(Panel::AFKMode, "core/screens/AFKView.qml")),
        OfLayer(Page<EnergyScreen>(Panel::None, "core/screens/LeavingView.qml")),

        // Production
        OfLayer(Page<ResearchScreen>(Panel::Research, "production/screens/ResearchView.qml")),
        OfLayer(Page<AcceleratorsScreen>(Panel::AcceleratorsNormal, "production/screens/AcceleratorsView.qml",
                                         AcceleratorFamily::Normal)),
        OfLayer(Page<AcceleratorsScreen>(Panel::AcceleratorsBooster, "production/screens/AcceleratorsView.qml",
                                         AcceleratorFamily::Booster)),
        OfLayer(Page<AcceleratorsScreen>(Panel::AcceleratorsItems, "production/screens/AcceleratorsView.qml",
                                         AcceleratorFamily::Item)),
        OfLayer(Page<MasteryScreen>(Panel::Mastery, "production/screens/MasteryView.qml")),
        OfLayer(Page<PrestigeScreen>(Panel::Prestige, "production/screens/PrestigeView.qml")),
        OfLayer(Page<CraftingScreen>(Panel::Crafting, "production/screens/CraftingView.qml")),
        OfLayer(Page<LabScreen>(Panel::Lab, "production/screens/LabView.qml")),

        // Fire, Ice, Dark and the Assembly
        InGame<DarkScreen>(Slot::Content, "layers/screens/DarkView.qml", OnTheMap(ContentLayer::Flasks),
                           ContentLayer::Flasks),
        InGame<DarkScreen>(Slot::Content, "layers/screens/DarkView.qml", OnTheMap(ContentLayer::Tubes),
                           ContentLayer::Tubes),
        Page<JuiceScreen>(Panel::FlaskAssemblyJuice, "layers/screens/JuiceView.qml"),
        Page<SamplesScreen>(Panel::FlaskAssemblySamples, "layers/screens/SamplesView.qml"),
        Page<WarehouseScreen>(Panel::FlaskAssemblyWarehouse, "layers/screens/WarehouseView.qml"),
        OfLayer(Page<FireScreen>(Panel::Fire, "layers/screens/FireView.qml")),
        OfLayer(Page<IceScreen>(Panel::Ice, "layers/screens/IceView.qml")),

        // The Tubes layer
        OfLayer(Page<ArenaScreen>(Panel::TubeAdventure, "adventure/screens/ArenaView.qml")),
        OfLayer(Page<AutoDeployScreen>(Panel::TubeAdventureAutoDeploy, "adventure/screens/AutoDeployView.qml")),
        OfLayer(Page<SkillingScreen>(Panel::TubeSkilling, "adventure/screens/SkillingView.qml")),
        OfLayer(Page<PotionsScreen>(Panel::TubePotions, "adventure/screens/PotionsView.qml")),
        OfLayer(Page<SimulatorsScreen>(Panel::TubeSimulationsSimulators, "adventure/screens/SimulatorsView.qml")),
        OfLayer(Page<PurificationScreen>(Panel::TubeSimulationsPurification, "adventure/screens/PurificationView.qml")),
        OfLayer(Page<SimulationUpgradesScreen>(Panel::TubeSimulationsUpgrades,
                                               "adventure/screens/SimulationUpgradesView.qml")),

        // Progression
        OfLayer(Page<UnlockablesScreen>(Panel::Unlockables, "progression/screens/UnlockablesView.qml")),
        OfLayer(Page<AchievementsScreen>(Panel::Achievements, "progression/screens/AchievementsView.qml")),
        InGame<OfflineScreen>(Slot::Top, "progression/screens/OfflineView.qml", ReportsTimeAway),
        InGame<TutorialScreen>(Slot::Whole, "progression/screens/TutorialView.qml", Teaches),
        InGame<TutorialStripScreen>(Slot::TutorialStrip, "progression/screens/TutorialStripView.qml", Teaches),
        Page<GuideScreen>(Panel::Guide, "progression/screens/GuideView.qml"),
        OfLayer(InGame<MapScreen>(Slot::Content, "progression/screens/MapView.qml", OnTheMap(std::nullopt))),

        // Diamonds, ads and the card game
        Page<ShopBoostsScreen>(Panel::DiamondShopShop, "premium/screens/ShopBoostsView.qml"),
        OfLayer(Page<ShopUpgradesScreen>(Panel::DiamondShopUpgrades, "premium/screens/ShopUpgradesView.qml")),
        InGame<AdStripScreen>(Slot::AdStrip, "premium/screens/AdStripView.qml", OffersAnAd),
        OfLayer(InGame<WatchAdScreen>(Slot::Top, "premium/screens/WatchAdView.qml", ChoosesAdReward)),
        InGame<HouseAdScreen>(Slot::Top, "premium/screens/HouseAdView.qml", HouseAdScreen::IsWanted),
        InScene<CardTableScreen>(Scene::Solitaire, Slot::Whole, "premium/screens/CardTableView.qml"),
        InScene<SolitaireScreen>(Scene::Solitaire, Slot::Whole, "premium/screens/SolitaireView.qml"),

        // Settings
        Page<SaveSettingsScreen>(Panel::SettingsSaving, "ui/screens/SaveSettingsView.qml"),
        Page<GameSettingsScreen>(Panel::SettingsGame, "ui/screens/GameSettingsView.qml"),
        Page<GameSettingsScreen>(Panel::SettingsKeybind, "ui/screens/KeybindsView.qml"),
        Page<SocialsScreen>(Panel::Socials, "ui/screens/SocialsView.qml"),
        InGame<LiveStreamScreen>(Slot::LiveStrip, "ui/screens/LiveStreamView.qml",
                                 [](const Game& game) { return game.versionCheck.IsLiveButtonShown(); }),

        // The Cylinders layer
        Page<SpaceScreen>(Panel::CylinderSpace, "cylinders/screens/SpaceView.qml"),
        Page<ChemistryScreen>(Panel::CylinderChemistry, "cylinders/screens/ChemistryView.qml"),
        Page<GreekScreen>(Panel::CylinderGreek, "cylinders/screens/GreekView.qml"),

        // Pop-ups of the whole game scene
        OfLayer(InGame<NoticesScreen>(Slot::Top, "core/screens/NoticesView.qml", Always)),
        InGame<SettingsPopUpsScreen>(Slot::Top, "ui/screens/SettingsPopUpsView.qml", Always),
    };
}

} // namespace zendrik
