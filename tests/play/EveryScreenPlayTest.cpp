/*
 * Plays the game from prepared saves and checks at each stop of a walk that no text overflows its
 * room and no banner is cut off or covered. A tour edits its save in memory, writes it to the data
 * folder and only then launches, so the game starts from the changed state. The visiting methods
 * bring the game to a state through the driver or by setting its data directly, then hand over to
 * the inspecting methods, whose failed expectations are recorded without ending the walk. The same
 * fixture also walks the preview pages, and two plain tests compile the views and scroll the
 * banners.
 */
#include "drive/ItemSearch.h"
#include "kit/Pressable.h"
#include "layers/Dark.h"
#include "persistence/MainMenu.h"
#include "persistence/SaveManager.h"
#include "premium/AdManager.h"
#include "premium/solitaire/Solitaire.h"
#include "progression/Achievements.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"
#include "ui/Navigation.h"
#include "ui/Notifications.h"
#include "ui/Settings.h"
#include "ui/VersionCheck.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QWheelEvent>
#include <fmt/core.h>

namespace zendrik {
namespace {

// The shapes differ as well as the sizes: 1600 by 720 is 20:9, 1280 by 720 is 16:9 and 1024 by 768
// is 4:3. The small phone keeps the 20:9 of the large one at half its width and height.
constexpr QSize Phone{1600, 720};
constexpr QSize Wide{1280, 720};
constexpr QSize Tablet{1024, 768};
constexpr QSize SmallPhone{800, 360};

/// The controls that open a pop-up, on whichever page has them.
constexpr std::array PopUpOpeners{"ChangeAllButton",  "PresetsButton",    "ExplanationButton", "PrestigeButton",
                                  "FreezeModeButton", "ExplainButton",    "IceAgeStart",       "SettingsButton",
                                  "InventoryButton",  "DisclaimerButton", "FullResetButton"};

// One parameter of the suites below. The name becomes part of the test's name and of the picture
// files, so it must be unique within its list and keep to letters, digits and underscores, as
// GoogleTest demands.
struct Tour {
    const char* name;
    const char* save;
    QSize size;
    bool sideBarOnRight = false;
    /// With the longest amounts, banners that take their room, and no solitaire attempt left.
    bool crowded = false;
    /// The makers are streaming, and the side bar offers a link to the stream.
    bool live = false;
    /// Logs in to an account server on the title menu, to see the cloud save.
    bool loggedIn = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Tour.
// PrintToStringParamName builds the test names from what it writes.
void PrintTo(const Tour& tour, std::ostream* out)
{
    *out << tour.name;
}

/// Makes what the player owns read like "988.888MI-QaQdDn".
void Enrich(SavedGame& save)
{
    // The exponent decides how many digits stand before the point: 3737 is 3 * 1245 + 2, so after
    // taking out whole thousands 9.88888 reads as 988.888, three digits instead of one.
    const LargeNumber longest = LargeNumber::Scientific(9.88888, 3737);
    // Folds over the comma operator, so one call overwrites each element of as many containers as
    // it is given, whatever their lengths.
    const auto fill = [&](auto&... amounts) { (std::fill(amounts.begin(), amounts.end(), longest), ...); };

    for (Data* layer : {&save.player.Flasks, &save.player.Tubes}) {
        layer->Energy = layer->PrestigeEnergy = layer->TotalEnergy = longest;
        layer->GoldenItems = layer->GoldenItemsTotal = longest;
        layer->Fire = layer->FireTotal = layer->Fuel = layer->FuelTotal = layer->Ice = layer->IceTotal = longest;
        layer->SkillShards = layer->SingularityShards = longest;
        fill(layer->Items, layer->ItemsTotal, layer->AssemblyJuice, layer->AssemblySamples, layer->TubeArmy,
             layer->Potions, layer->SkillTubes, layer->SimulationFragments, layer->SimulationPurifiedFragments);
        layer->CraftingResearchAdTimer = layer->FireBurningAdTimer = 36'000;
    }
    // VisitFarMap passes over a layer whose dark record is locked, so unlocking matters here as
    // much as the amounts do.
    for (GlobalData::DarkData* dark : {&save.player.Shared.DarkFlaskData, &save.player.Shared.DarkTubeData}) {
        dark->DarkUnlocked = true;
        dark->DarkEnergy = dark->DarkMatter = longest;
        fill(dark->DarkItems);
    }
}

// An item counts as within itself. A null item or a null holder gives false, so on a screen
// without a banner strip ExpectBannersWhole finds no words and returns an empty list.
bool IsWithin(const QQuickItem* item, const QQuickItem* holder)
{
    for (; item; item = item->parentItem()) {
        if (item == holder)
            return true;
    }
    return false;
}

// Goes by the object name instead of a pointer, so it needs no lookup of the pop-up first and
// gives false when none is open.
bool IsInPopUp(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->objectName() == "popUp")
            return true;
    }
    return false;
}

/// Every word of a banner is in the window, neither cut off nor under another control. Gives the texts shown.
QStringList ExpectBannersWhole(QQuickItem& root, const std::string& stop)
{
    QStringList texts;
    const QRectF window = root.boundingRect();
    const QList<QQuickItem*> shown = ShownItems(root);
    const QQuickItem* strip = ItemNamed(root, "banners");
    for (QQuickItem* words : shown) {
        const QString text = words->property("text").toString();
        // An item without a text property yields an empty string and drops out here. The class is
        // tested by its full name, namespace included, so renaming the type would leave nothing to
        // check.
        if (!words->inherits("zendrik::RichText") || !IsWithin(words, strip) || text.isEmpty())
            continue;
        texts << text;
        // Window, words and controls are all compared in the root's coordinates. In a window 1280
        // wide, words ending at 1280.4 shrink to 1279.9 and pass, while words ending at 1280.6
        // shrink to 1280.1 and fail.
        const QRectF place = words->mapRectToItem(&root, words->boundingRect());
        // Within a rounding of the layout.
        const QRectF inner = place.adjusted(0.5, 0.5, -0.5, -0.5);
        EXPECT_TRUE(window.contains(inner) && PartInSight(*words, root).contains(inner))
            << stop << ": the banner \"" << text.toStdString() << "\" is cut off";
        for (QQuickItem* control : shown) {
            // A control that holds the words overlaps them by its nature, and one in a pop-up may
            // lie over the banners. Both would otherwise be reported as covering them.
            if (!qobject_cast<Pressable*>(control) || IsWithin(words, control) || IsInPopUp(control))
                continue;
            EXPECT_FALSE(PartInSight(*control, root).intersects(inner))
                << stop << ": the banner \"" << text.toStdString() << "\" is under "
                << control->objectName().toStdString();
        }
    }
    return texts;
}

/// Set ZENDRIK_PICTURES to a folder to get a picture of every stop of a tour.
class EveryScreen : public PlayTest, public testing::WithParamInterface<Tour> {
protected:
    QQuickItem& root() const { return *driver->window.rootObject(); }

    // A control that is missing and one that is disabled count the same, which lets a tour skip a
    // step its save has not reached.
    bool Offers(const char* name) const
    {
        const QQuickItem* control = ItemNamed(root(), name);
        return control && control->isEnabled();
    }

    // The common check of a stop, whose name leads each failure message. Older banners may be out
    // of sight when room runs out, but the last one in the list has to be among the texts found.
    void Inspect(const std::string& stop)
    {
        for (QQuickItem* item : ShownItems(root())) {
            if (item->property("overflowing").toBool())
                ADD_FAILURE() << stop << ": no room for " << item->objectName().toStdString() << " \""
                              << item->property("text").toString().toStdString() << '"';
        }
        const QStringList banners = ExpectBannersWhole(root(), stop);
        if (IsShowingBanners()) {
            EXPECT_TRUE(banners.contains(QString::fromStdString(game().notifications.Banners().back().text)))
                << stop << ": the newest banner is out of sight";
        }
        // The counter goes up only when a picture is taken, before the number is used. The first
        // stop of the first tour therefore gives NewFlasksPhone-01-Title-Cloud.png.
        if (const std::string pictures = qgetenv("ZENDRIK_PICTURES").toStdString(); !pictures.empty())
            driver->Shot(fmt::format("{}/{}-{:02}-{}.png", pictures, GetParam().name, ++stops, stop));
    }

    /// The title menu and the card table show none.
    bool IsShowingBanners() const
    {
        const QQuickItem* strip = ItemNamed(root(), "banners");
        // The order matters: on the title menu there is no game yet, so its presence is tested
        // before game() is called, and the strip before its height is read.
        return driver->app.game && !game().notifications.Banners().empty() && strip && strip->height() > 0;
    }

    void InspectPopUp(const std::string& stop)
    {
        Inspect(stop);
        ClosePopUp();
    }

    // Closes by a click outside the panel. Without an open pop-up it does nothing, as the click
    // would otherwise reach whatever the page has in that corner.
    void ClosePopUp()
    {
        const QPoint besideThePanel{2, 2};
        if (ItemNamed(root(), "popUp"))
            driver->Click(besideThePanel);
    }

    // Checks the page itself, then opens and closes its pop-ups one at a time, so each opener is
    // looked up with the page free again. The stops are named after both, such as
    // Dark-IceAgeStart.
    void InspectPage(const std::string& page)
    {
        driver->Wait(0.1);
        Inspect(page);
        for (const char* opener : PopUpOpeners) {
            if (!Offers(opener))
                continue;
            driver->TapNamed(opener);
            InspectPopUp(page + '-' + opener);
        }
    }

    // Has to run before Launch, so that the server's address is in the settings when the game
    // starts. The file is opened for appending to keep a section written earlier. The environment
    // changes last for the rest of the process.
    void UseAccountServer()
    {
        // Without a session bus the tests cannot reach the developer's own keychain.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("XDG_RUNTIME_DIR");
        server = std::make_unique<ServerProcess>();
        QFile settings(folder.filePath("zendrik.ini"));
        ASSERT_TRUE(settings.open(QFile::Append));
        settings.write(QByteArray::fromStdString("[cloud]\nurl=" + server->Url() + "\n"));
    }

    void VisitTitleMenu()
    {
        // The round ends on Local, which is therefore the tab left open when the tour goes on to
        // play.
        for (const char* tab : {"Cloud", "Backups", "Import Save", "Export Save", "Report", "Local"}) {
            driver->Tap(tab);
            Inspect(fmt::format("Title-{}", tab));
            // The string_view makes this compare the characters; two plain literals would be
            // compared by address.
            if (server && tab == std::string_view("Cloud"))
                VisitCloudSave();
        }
    }

    // Fills in the form by keyboard from the user name on, with Tab moving to the next field and
    // Return sending it. Logging out at the end leaves the menu without an account for the tabs
    // that follow.
    void VisitCloudSave()
    {
        driver->Tap("Username");
        driver->Type("ada");
        driver->Key("Tab");
        driver->Type("ada.lovelace.of.the.analytical.engine@example.org");
        driver->Key("Tab");
        driver->Type("correct horse");
        driver->Key("Return");
        driver->Wait(0.1);
        // Several messages may be stacked, so they are closed one by one until the menu lists
        // none. Each tap has to remove one for the loop to end.
        while (!driver->app.menu->PopUps().empty())
            driver->Tap("Close");
        Inspect("Title-CloudSave");
        driver->Tap("Log Out");
    }

    void VisitNotices()
    {
        data().FireUnlockedPanel = true;
        // Pairs the flag that holds a notice back with the controller method that closes it. The
        // tour sets both flags before launch, and clearing them in turn here brings up one notice
        // at a time.
        const std::pair<bool*, void (Controller::*)()> notices[] = {
            {&globalData().CloseFireFlasksUnlock, &Controller::CloseFireFlaskUnlock},
            {&globalData().ClosedAcceleratorGenerators, &Controller::CloseAcceleratorGeneratorsUnlock},
        };
        for (const auto& [closed, close] : notices) {
            *closed = false;
            driver->Wait(0.1);
            InspectPopUp("Notice");
            (game().controller.*close)();
        }
    }

    void VisitPages()
    {
        Navigation& navigation = game().navigation;
        // An entry is offered only if it and each of its ancestors are visible and enabled, so a
        // page under a hidden group is left out. The walk ends with true at an entry without a
        // parent.
        const auto isOffered = [&](std::optional<NavEntry> entry) {
            for (; entry; entry = NavigationTree[*entry].parent) {
                if (navigation.IsHidden(*entry) || !navigation.IsEnabled(*entry))
                    return false;
            }
            return true;
        };
        for (const NavEntry entry : Enumerate<NavEntry, NavEntryCount>()) {
            // Entries without a panel merely group others and have no page to inspect.
            const bool isPage = NavigationTree[entry].panel != Panel::None;
            // The side bar hides the keybinds' page from every save.
            if (!isPage || !(isOffered(entry) || entry == NavEntry::Keybinds))
                continue;
            // Pressed through the navigation itself, not by a tap, which also reaches the
            // keybinds' page that has no button in the side bar.
            navigation.Press(entry);
            InspectPage(std::string(NavigationTree[entry].label));
            if (entry == NavEntry::Arena)
                VisitArenaTabs();
            if (NavigationTree[entry].parent == NavEntry::Accelerators)
                SelectAnAccelerator();
        }
    }

    void SelectAnAccelerator()
    {
        // The page must show at least one frame, as the result is used without a test for null.
        QQuickItem& first = *FirstItemNamed(root(), "Frame");
        // Clicks as far from the left edge as the frame is high, halfway down: a frame 40 high is
        // clicked at 40, 20 in its own coordinates, however wide it is.
        driver->Click(first.mapToScene({first.height(), first.height() / 2}).toPoint());
        driver->Wait(0.1);
        Inspect("SelectedAccelerator");
    }

    void VisitArenaTabs()
    {
        for (const char* tab : {"TubeAdventureZoneButton", "TubeAdventureStatsButton"}) {
            driver->TapNamed(tab);
            Inspect(tab);
        }
    }

    // Each pass ends back on the map, so the second layer starts from the same place as the first.
    // The Ice Age is visited just for the layer that matches ItemPromotion.
    void VisitFarMap()
    {
        driver->Go("The Map");
        driver->Tap("Zoom Out");
        Inspect("FarMap");
        for (const ContentLayer layer : {ContentLayer::Flasks, ContentLayer::Tubes}) {
            if (!game().dark.Record(layer).DarkUnlocked)
                continue;
            game().dark.NavigateDark(layer);
            InspectPage("Dark");
            if (layer == data().ItemPromotion)
                VisitIceAge(layer);
            driver->Go("The Map");
        }
    }

    void VisitIceAge(ContentLayer layer)
    {
        // A reference into the live record, so the exchange changes the running game and the old
        // value must be put back at the end. InspectPage has already tried the same button with
        // the flag as the save had it.
        bool& inIceAge = game().dark.Record(layer).DarkIceAge;
        const bool wasInIceAge = std::exchange(inIceAge, true);
        driver->Wait(0.1);
        Inspect("IceAge");
        driver->TapNamed("IceAgeStart");
        InspectPopUp("IceAge-Exit");
        inIceAge = wasInIceAge;
    }

    // Shows the question and then the leaving screen. The game keeps running afterwards, since the
    // card table may still be visited.
    void VisitQuitting()
    {
        game().settings.CloseGameConfirm();
        driver->Wait(0.1);
        InspectPopUp("Quit");
        game().saveManager.SaveBeforeLeaving(0);
        driver->Wait(0.1);
        Inspect("Leaving");
    }

    void VisitAdsAndTimeAway()
    {
        driver->app.adManager->service.AdRewardTimer = 3600;
        driver->Wait(0.1);
        // Not each save offers the panel, and the steps inside depend on one another: the panel
        // leads to the reward, the reward to the ad, and closing the ad back to the panel.
        if (Offers("AdPanel")) {
            driver->TapNamed("AdPanel");
            Inspect("AdRewards");
            driver->TapNamed("DiamondButton");
            Inspect("HouseAd");
            driver->TapNamed("CloseAdButton");
            ClosePopUp();
        }
        // Both flags must be set before the time away is played, since its pop-up is inspected
        // right after.
        globalData().OfflineProgressCheck = globalData().OfflineProgressPopUp = true;
        driver->Away(3600);
        InspectPopUp("TimeAway");
    }

    void VisitCardTable()
    {
        driver->Go("Daily Solitaire");
        Inspect("SolitaireInvitation");
        driver->TapNamed("GoToSolitaireButton");
        driver->Wait(1.2);
        Inspect("Solitaire");
        // Without a usable start button the practice run is dealt instead, and the steps below are
        // the same for either.
        driver->TapNamed(Offers("StartButton") ? "StartButton" : "PracticeButton");
        driver->Wait(2);
        InspectPage("CardTable");
        driver->TapNamed("EndConfirmButton");
        Inspect("EndDeal");
        driver->TapNamed("EndGameButton");
        driver->Wait(0.5);
        Inspect("GameOver");
        // A win with the day's last attempt: the practice run would give up its diamonds.
        driver->app.solitaire->result.won = true;
        globalData().SolitaireAttempts = 0;
        driver->Wait(0.1);
        Inspect("GameWon");
    }

private:
    int stops = 0;
    // Stays null in a tour without a login, which VisitTitleMenu takes as the sign to skip the
    // cloud save. Held by the fixture so that the server outlives the whole walk.
    std::unique_ptr<ServerProcess> server;
};

TEST_P(EveryScreen, OpensWithoutAWarningAndHasRoomForItsTexts)
{
    const Tour& tour = GetParam();
    SavedGame save = ReadTestSave(tour.save);
    save.player.Shared.SwitchNavigationSizes = tour.sideBarOnRight;
    // Holds both notices back, so they cannot cover the stops before VisitNotices asks for them.
    save.player.Shared.CloseFireFlasksUnlock = save.player.Shared.ClosedAcceleratorGenerators = true;
    if (tour.crowded) {
        Enrich(save);
        save.player.Shared.SolitaireAttempts = 0;
        save.player.Shared.SolitaireCooldown = 80'000;
    }
    WriteSaveFiles(save, options.dataFolder.toStdString());
    if (tour.live) {
        // Appended like the cloud section. Each brings its own heading, so a tour may have either
        // or both.
        QFile settings(folder.filePath("zendrik.ini"));
        ASSERT_TRUE(settings.open(QFile::Append));
        settings.write("[links]\nvideos=https://videos.example.org/live\n");
    }
    options.size = tour.size;
    if (tour.loggedIn)
        UseAccountServer();

    Launch();
    VisitTitleMenu();
    driver->Play();
    // Posted once play has begun, as the title menu has no game to take them. The last text has a
    // line break and a picture, so the strip must also fit a taller row.
    if (tour.crowded) {
        game().notifications.AddNotificationForce(BannerColor::Blue, "Something new has been unlocked!");
        game().notifications.AddNotificationForce(BannerColor::Blue, "You unlocked Flask Crafting!");
        game().notifications.NotifyAchievement("<color=green>Achievement Unlocked!</color>\nResearch the Black Flask",
                                               game().achievements.Picture(0));
    }
    // Set directly, and to false as well, so the link in the side bar depends on the tour and not
    // on an answer from outside.
    game().versionCheck.Live = tour.live;
    VisitNotices();
    VisitPages();
    if (globalData().MapUnlocked)
        VisitFarMap();
    VisitAdsAndTimeAway();
    VisitQuitting();
    // Comes last because nothing in the visit leads back from the card table to the other pages.
    if (globalData().DailySolitaireUnlocked)
        VisitCardTable();
}

constexpr auto Tours = std::to_array<Tour>({
    {.name = "NewFlasksPhone", .save = "new-player", .size = Phone, .loggedIn = true},
    {.name = "CraftersWide", .save = "crafters", .size = Wide, .loggedIn = true},
    {.name = "CraftersSmallPhone", .save = "crafters", .size = SmallPhone, .crowded = true},
    {.name = "AssemblyTablet", .save = "assembly", .size = Tablet},
    {.name = "EarlyFlasksWide", .save = "first-diamonds", .size = Wide, .sideBarOnRight = true},
    {.name = "GoldenFlasksTablet", .save = "golden-flasks", .size = Tablet, .loggedIn = true},
    {.name = "LateFlasksPhone", .save = "dark-flasks", .size = Phone, .crowded = true, .live = true},
    {.name = "LateFlasksWide", .save = "dark-flasks", .size = Wide},
    {.name = "LateFlasksTablet", .save = "dark-flasks", .size = Tablet, .sideBarOnRight = true, .crowded = true},
    {.name = "EarlyTubesPhone", .save = "first-army", .size = Phone, .sideBarOnRight = true},
    {.name = "EarlyTubesTablet", .save = "first-skills", .size = Tablet},
    {.name = "LateTubesPhone", .save = "late-tubes", .size = Phone, .sideBarOnRight = true, .crowded = true},
    {.name = "LateTubesWide", .save = "late-tubes", .size = Wide, .live = true},
    {.name = "BusyTubesWide",
     .save = "late-tubes",
     .size = Wide,
     .sideBarOnRight = true,
     .crowded = true,
     .live = true},
    {.name = "LateTubesTablet", .save = "late-tubes", .size = Tablet, .crowded = true, .live = true},
});

// The printed name ends the test's name, as in
// Tours/EveryScreen.OpensWithoutAWarningAndHasRoomForItsTexts/CraftersWide, which allows a single
// tour to be run by filter.
INSTANTIATE_TEST_SUITE_P(Tours, EveryScreen, testing::ValuesIn(Tours), testing::PrintToStringParamName());

using EveryPreview = EveryScreen;

// The alias gives the same fixture a second suite name, and with it a parameter list of its own.
// Of a tour it reads the save, the size, the side and, for pictures, the name; the other flags
// have no effect here.
TEST_P(EveryPreview, OpensWithoutAWarningAndHasRoomForItsTexts)
{
    options.size = GetParam().size;
    Start(GetParam().save);
    globalData().SwitchNavigationSizes = GetParam().sideBarOnRight;
    for (const char* name : {"Space", "Chemistry", "Greek"}) {
        driver->Preview(name);
        InspectPage(name);
    }
}

constexpr auto Previews = std::to_array<Tour>({
    {.name = "CylindersPhone", .save = "new-player", .size = Phone},
    {.name = "CylindersWide", .save = "new-player", .size = Wide, .sideBarOnRight = true},
    {.name = "CylindersTablet", .save = "new-player", .size = Tablet},
});

INSTANTIATE_TEST_SUITE_P(Tours, EveryPreview, testing::ValuesIn(Previews), testing::PrintToStringParamName());

using EveryView = PlayTest;

TEST_F(EveryView, Compiles)
{
    QQmlEngine* engine = Launch().window.engine();
    int views = 0;
    for (QDirIterator file(":/views", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext(); ++views) {
        // The iterator gives paths such as :/views/Page.qml, which become qrc:/views/Page.qml. The
        // component is compiled but not created, so errors that appear only while a view runs are
        // not found here.
        const QQmlComponent view(engine, QUrl("qrc" + file.next()));
        EXPECT_TRUE(view.isReady()) << view.errorString().toStdString();
    }
    // Without this an empty or renamed resource folder would pass, as the loop would check
    // nothing.
    EXPECT_GT(views, 0);
}

TEST_F(EveryView, BannersThatHaveNoRoomAreScrolledIntoSightWhole)
{
    options.size = SmallPhone;
    Driver& player = Start("crafters");
    constexpr int Count = 6;
    // Of other widths, one at a time as the game posts them: the rows' texts move along with each.
    const auto text = [](int banner) { return fmt::format("Banner {} {:.<{}}", banner, "", 4 * (Count - banner)); };
    for (int banner = 1; banner <= Count; ++banner) {
        game().notifications.AddNotification(BannerColor::Blue, text(banner));
        player.Wait(0.2);
    }
    QQuickItem& root = *player.window.rootObject();
    // Each call also runs the full banner check, so a row left half in sight by a scroll fails the
    // test at that turn, whichever banner was asked for.
    const auto isShown = [&](int banner, const std::string& stop) {
        // As drawn: a list lays its rows out again only for a picture.
        player.window.grabWindow();
        return ExpectBannersWhole(root, stop).contains(QString::fromStdString(text(banner)));
    };
    // The newest must be in sight and the oldest not. If all six fitted, the scrolling below would
    // prove nothing.
    EXPECT_TRUE(isShown(Count, "posted"));
    EXPECT_FALSE(isShown(1, "posted"));

    // The middle of the visible part, so that the wheel turns over the strip and not over the page
    // behind it.
    const QPointF over = PartInSight(*ItemNamed(root, "banners"), root).center();
    // Looks before each turn and stops as soon as the first banner is in sight. The limit of six
    // turns keeps a strip that does not scroll from looping forever.
    for (int turn = 0; turn < Count && !isShown(1, fmt::format("turn {}", turn)); ++turn) {
        QWheelEvent wheel(over, player.window.mapToGlobal(over), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Delivered at once and without taking ownership, so the event may live on the stack.
        QCoreApplication::sendEvent(&player.window, &wheel);
        player.Wait(0.1);
    }
    // Needed after the loop, which also ends when the turns run out and does not look again after
    // the last one.
    EXPECT_TRUE(isShown(1, "scrolled"));
}

} // namespace
} // namespace zendrik
