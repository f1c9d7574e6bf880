/*
 * Plays journeys between the Flasks and Tubes layers and checks what they keep, save, credit and
 * redraw. Most tests travel by the map's cards and compare data or texts before and after. The
 * last one walks the catalog of screens instead, and compares a screen that lived through the
 * journey with a new one by writing out the properties of both, line by line.
 */
#include "app/screens/Catalog.h"
#include "kit/Screen.h"
#include "persistence/SaveManager.h"
#include "progression/TheMap.h"
#include "support/PlayTest.h"
#include "ui/Navigation.h"

#include <QCoreApplication>
#include <QMetaProperty>

namespace zendrik {
namespace {

/// Presses the map's card of that layer.
void Travel(Driver& player, const std::string& layer)
{
    player.Go("The Map");
    player.Tap("Go to " + layer);
}

/// Every value that a screen's widgets and rows show, a line each. What is hidden need not be filled.
void Describe(const QObject& object, const QString& path, QStringList& lines)
{
    // A hidden widget is one line and its children are skipped, so stale values inside it make no
    // difference between two screens.
    if (const auto* widget = qobject_cast<const Widget*>(&object); widget && !widget->IsShown()) {
        lines << path + " hidden";
        return;
    }
    const QMetaObject& meta = *object.metaObject();
    // Starting at the offset leaves out inherited properties, so only those declared by the
    // object's own class are listed.
    for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        // A pointer to an object differs from screen to screen and has no useful text. The objects
        // below are reached through children() instead.
        if (property.metaType() != QMetaType::fromType<QObject*>())
            lines << path + "." + property.name() + " = " + property.read(&object).toString();
    }
    // Only children without a name use up a number, so a named one in between does not shift the
    // paths of the rest.
    for (int child = 0; const QObject* part : object.children())
        Describe(*part, path + "/" + (part->objectName().isEmpty() ? QString::number(child++) : part->objectName()),
                 lines);
}

QStringList Described(Screen& screen)
{
    // Both screens are refreshed right before they are read, so a difference is one that Refresh()
    // does not mend.
    screen.Refresh();
    // Rows that were let go of are deleted on the way back to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList lines;
    Describe(screen, "", lines);
    return lines;
}

/// The lines of `kept` that a new screen does not show, and those that it shows in their place.
std::string Difference(Screen& kept, Screen& made)
{
    const QStringList old = Described(kept);
    const QStringList fresh = Described(made);
    std::string told;
    for (const QString& line : old) {
        if (!fresh.contains(line))
            told += "- " + line.toStdString() + "\n";
    }
    for (const QString& line : fresh) {
        if (!old.contains(line))
            told += "+ " + line.toStdString() + "\n";
    }
    // Capped at 2000 characters to keep the message of a failed test readable.
    return told.substr(0, 2000);
}

/// Both layers far along, on Flasks.
SavedGame BothLayers()
{
    SavedGame save = ReadTestSave("late-tubes");
    save.player.Flasks = ReadTestSave("dark-flasks").player.Flasks;
    save.player.CurrentItem = ContentLayer::Flasks;
    return save;
}

using MapPlay = PlayTest;

TEST_F(MapPlay, AJourneyThereAndBackLosesNothingAndCreditsTheTimeAway)
{
    Driver& player = Start("dark-flasks");
    Travel(player, "Tubes");
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Tubes);
    EXPECT_TRUE(game().navigation.IsShown(Panel::Research));
    // A copy, as the layer's live data moves on after the return and has to be compared with the
    // moment of leaving.
    const Data left = game().controller.playerData.Flasks;
    ASSERT_EQ(left.GoldenItems, ReadTestSave("dark-flasks").player.Flasks.GoldenItems);

    // While the player is on Tubes the juice of Flasks stands still. The time away is credited on
    // the return, where Pink must have gained more than 100.
    player.Wait(100);
    player.Go("The Map");
    player.Tap("Zoom Out");
    EXPECT_EQ(game().controller.playerData.Flasks.AssemblyJuice, left.AssemblyJuice);
    player.Tap("Go to Flasks");

    EXPECT_EQ(data().ItemPromotion, ContentLayer::Flasks);
    EXPECT_EQ(data().GoldenItems, left.GoldenItems);
    EXPECT_EQ(data().CurrentResearch, left.CurrentResearch);
    EXPECT_EQ(data().AssemblyJuiceMystical, left.AssemblyJuiceMystical);
    EXPECT_GE(data().Energy, left.Energy);
    EXPECT_GT(data().AssemblyJuice[ItemTier::Pink], left.AssemblyJuice[ItemTier::Pink] + 100);
}

TEST_F(MapPlay, TheLayerThatIsLeftIsSavedFirst)
{
    Driver& player = Start("assembly");
    data().GoldenItems = 1234;
    Travel(player, "Tubes");

    // The program is started again without an explicit save, so 1234 can only be read back if the
    // journey itself wrote the layer that was left.
    Launch().Play();
    EXPECT_EQ(game().controller.playerData.Flasks.GoldenItems, 1234);
}

TEST_F(MapPlay, TheGuideStaysOnItsPageThroughAJourneyButAnImportStartsItOver)
{
    // The totals tell the layers apart: 63 achievements on Flasks, 88 on Tubes. The guide keeps
    // its Mastery page and only changes the item it speaks of.
    Driver& player = Start(BothLayers());
    player.Go("Achievements");
    EXPECT_THAT(player.Texts(), Shows("/63"));
    player.Go("Guide");
    player.Tap("Mastery");
    Travel(player, "Tubes");
    player.Go("Achievements");
    EXPECT_THAT(player.Texts(), Shows("/88")) << "a screen of the layer shows the one entered";
    player.Go("Guide");
    EXPECT_THAT(player.Texts(), Shows("Mystical Tubes"));
    EXPECT_THAT(player.Texts(), testing::Not(Shows("Welcome to the Guide")));

    Travel(player, "Flasks");
    player.Go("Guide");
    EXPECT_THAT(player.Texts(), Shows("Mystical Flasks"));

    // Importing the player's own export changes no progress, so it is the import as such that
    // sends the guide back to its first page.
    game().saveManager.Import(game().saveManager.ExportPlayer());
    player.Go("Guide");
    EXPECT_THAT(player.Texts(), Shows("Welcome to the Guide"));
}

TEST_F(MapPlay, TheDiamondShopStaysOnItsPageThroughAJourney)
{
    Driver& player = Start(BothLayers());
    player.Go("Diamond Shop/Shop");
    EXPECT_THAT(player.Texts(), Shows("The Researcher"));
    player.Tap("Ads");
    Travel(player, "Tubes");
    player.Go("Diamond Shop/Shop");
    EXPECT_THAT(player.Texts(), Shows("Free Ad Rewards"));
    EXPECT_THAT(player.Texts(), testing::Not(Shows("The Researcher")));
}

// A screen that does not follow the layer is kept through a journey, and must show the same as one made afterwards.
TEST_F(MapPlay, AScreenKeptThroughAJourneyShowsWhatANewOneWould)
{
    Start(BothLayers());
    for (const ContentLayer destination : {ContentLayer::Tubes, ContentLayer::Flasks}) {
        // Filled anew for both destinations, so the way back to Flasks is tested with screens made
        // on Tubes.
        std::vector<std::pair<ScreenEntry, std::unique_ptr<Screen>>> kept;
        for (ScreenEntry& entry : Catalog()) {
            // A pop-up is made only while it is open; a page at any time.
            const bool canBeMade = entry.slot == Slot::Content || entry.isShown(driver->app);
            if (entry.scene == Scene::SampleScene && !entry.followsLayer && canBeMade) {
                std::unique_ptr<Screen> screen = entry.make(driver->app);
                screen->Refresh();
                kept.emplace_back(std::move(entry), std::move(screen));
            }
        }
        // The journey must come after the kept screens were made and refreshed, and before the new
        // ones are made.
        game().map.GoToLocation(destination);
        for (auto& [entry, screen] : kept)
            EXPECT_EQ(Difference(*screen, *entry.make(driver->app)), "") << entry.view;
    }
}

} // namespace
} // namespace zendrik
