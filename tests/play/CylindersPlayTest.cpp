/*
 * Opens the Space, Chemistry and Greek screens through the driver's preview and plays on them by
 * tap, drag, wheel and touch. The fixture's Preview starts a new player first, while the tests
 * about the layer left behind start their save themselves to compare its records before and after.
 * Once a preview is open, data() speaks of the previewed layer, so those tests read the older
 * layers from the controller's player record.
 */
#include "core/RecordJson.h"
#include "cylinders/Space.h"
#include "support/PlayTest.h"

#include <QTest>

namespace zendrik {
namespace {

using testing::Contains;
using testing::Not;

class CylindersPlay : public PlayTest {
protected:
    Driver& Preview(const std::string& name)
    {
        Start("new-player");
        // The texts are compared as plain strings, so the figures must not take their monospaced
        // form.
        globalData().Monospace = false;
        driver->Preview(name);
        return *driver;
    }
};

// The journey saves the layer left, and the lists of that layer stay in place.
TEST_F(CylindersPlay, TheJourneyThereSavesAndKeepsTheListsOfTheLayerLeft)
{
    Start("golden-flasks");
    data().GoldenItems = 1234;
    driver->Go("Achievements");
    driver->Preview("Space");
    EXPECT_EQ(game().controller.playerData.CurrentItem, ContentLayer::Cylinders);
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Cylinders);

    driver->Go("Achievements");
    EXPECT_THAT(driver->Texts(), Shows("/63"));
    driver->Go("Unlockables");
    EXPECT_THAT(driver->Texts(), Shows("Fire Flasks"));

    Launch().Play();
    // Read from the Flasks record itself, since data() follows whichever layer is current.
    EXPECT_EQ(game().controller.playerData.Flasks.GoldenItems, 1234);
}

TEST_F(CylindersPlay, AShipIsBuiltFliesAndItsPlanetYieldsParticles)
{
    Driver& player = Preview("Space");
    player.Tap("Red Ship");
    EXPECT_EQ(data().Items[ItemTier::Red], 999);
    EXPECT_THAT(player.Texts(), Shows("-10.00<sprite"));

    player.Tap("Launched");
    // With a minute to go after 59.5 s, the flight lasts about two minutes. The 95 s below bring
    // the total to 154.5 s, well past the arrival, so particles have gathered by then.
    player.Wait(59.5);
    EXPECT_THAT(player.Texts(), Contains("Arriving in: 0:00:01:00"));
    player.Wait(95);
    EXPECT_THAT(player.Texts(), Shows("Planet: 1 <sprite=\"spacesheet\" index=0>\n1.00x Energy Gain"));

    player.Tap("Collect +3");
    EXPECT_THAT(player.Texts(), Shows("1.60x Energy Gain"));
    player.TapNamed("Planet1Moon2");
    EXPECT_THAT(player.Texts(), Shows("Moon: 2 "));
    player.Tap("Go Home");
    EXPECT_THAT(player.Texts(), Shows("No ship is under way."));
}

TEST_F(CylindersPlay, TheMapFollowsDragWheelAndPinch)
{
    Driver& player = Preview("Space");
    // Looks the planet up anew at each call, as its place changes with the camera.
    const auto earth = [&] { return player.PlaceOf("Planet0"); };
    const auto isAt = [&](QPoint place) { return (earth().center() - place).manhattanLength() <= 4; };

    const QPoint place = earth().center() + QPoint(160, -80);
    player.Drag(earth().center(), place);
    EXPECT_TRUE(isAt(place));
    EXPECT_EQ(game().space.PlanetSelected, Space::Earth);

    // An angle of 120 is one notch of a common mouse wheel. The pointer rests on Earth, so the
    // zoom has to keep the planet under it.
    QWheelEvent wheel(place, player.window.mapToGlobal(place), {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&player.window, &wheel);
    player.Wait(0.1);
    EXPECT_DOUBLE_EQ(game().space.camera.Zoom(), 0.22);
    EXPECT_TRUE(isAt(place));

    QPointingDevice* screen = QTest::createTouchDevice();
    // The parent makes the application delete the device when it ends.
    screen->setParent(QCoreApplication::instance());
    QPoint apart(0, 120);
    QTest::touchEvent(&player.window, screen).press(0, place - apart).press(1, place + apart);
    // Each finger goes from 120 to 200 pixels off the centre, so the spread grows from 240 to 400.
    // Followed in full, that takes the zoom from 0.22 to about 0.37, and the check asks only for
    // more than 0.26. The centre stays put, and so must the planet.
    for (int move = 0; move < 8; ++move) {
        apart.ry() += 10;
        QTest::touchEvent(&player.window, screen).move(0, place - apart).move(1, place + apart);
        player.Wait(0.1);
    }
    QTest::touchEvent(&player.window, screen).release(0, place - apart).release(1, place + apart);
    player.Wait(0.1);
    EXPECT_GT(game().space.camera.Zoom(), 0.26);
    EXPECT_TRUE(isAt(place));
}

TEST_F(CylindersPlay, TheChartsShowTheirCells)
{
    Driver& player = Preview("Chemistry");
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"H", "Og", "118", "18\nVIIIA\n8A"}));
    player.Preview("Greek");
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"α", "α₂", "ιθ"}));
    // The cells of the chart shown before must be gone, not merely covered.
    EXPECT_THAT(player.Texts(), Not(Contains("Og")));
    EXPECT_THROW(player.Preview("Physics"), DriverError);
}

// What is earned there opens the features that all layers share, and nothing of the layers' own.
TEST_F(CylindersPlay, APreviewOpensTheSharedFeaturesAndLeavesTheLayersRecordsAlone)
{
    Start("new-player");
    // A reference, which follows the game, while `before` below is a copy that stands still.
    const PlayerData& live = game().controller.playerData;
    PlayerData before = live;

    driver->Preview("Space");
    driver->Tap("Red Ship");
    driver->Wait(130);
    // The checks below say something only if enough was earned to open the shared features.
    ASSERT_GT(data().Energy, 1e8);
    EXPECT_TRUE(live.Shared.DailySolitaireUnlocked && live.Shared.DiamondShopUnlocked);
    EXPECT_FALSE(live.Shared.MapUnlocked);

    // The journey saves the layer left, which stamps its time.
    before.Flasks.Offline = live.Flasks.Offline;
    // The save on leaving sets this too, so the copy takes both values before the records are
    // compared in full.
    before.Flasks.UsesNewOffline = true;
    EXPECT_TRUE(ToJson(live.Flasks) == ToJson(before.Flasks));
    EXPECT_TRUE(ToJson(live.Tubes) == ToJson(before.Tubes));
}

} // namespace
} // namespace zendrik
