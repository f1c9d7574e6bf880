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
        globalData().Monospace = false;
        driver->Preview(name);
        return *driver;
    }
};

TEST_F(CylindersPlay, AShipIsBuiltFliesAndItsPlanetYieldsParticles)
{
    Driver& player = Preview("Space");
    player.Tap("Red Ship");
    EXPECT_EQ(data().Items[ItemTier::Red], 999);
    EXPECT_THAT(player.Texts(), Shows("-10.00<sprite"));

    player.Tap("Launched");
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
    const auto earth = [&] { return player.PlaceOf("Planet0"); };
    const auto isAt = [&](QPoint place) { return (earth().center() - place).manhattanLength() <= 4; };

    const QPoint place = earth().center() + QPoint(160, -80);
    player.Drag(earth().center(), place);
    EXPECT_TRUE(isAt(place));
    EXPECT_EQ(game().space.PlanetSelected, Space::Earth);

    QWheelEvent wheel(place, player.window.mapToGlobal(place), {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&player.window, &wheel);
    player.Wait(0.1);
    EXPECT_DOUBLE_EQ(game().space.camera.Zoom(), 0.22);
    EXPECT_TRUE(isAt(place));

    QPointingDevice* screen = QTest::createTouchDevice();
    screen->setParent(QCoreApplication::instance());
    QPoint apart(0, 120);
    QTest::touchEvent(&player.window, screen).press(0, place - apart).press(1, place + apart);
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
    EXPECT_THAT(player.Texts(), Not(Contains("Og")));
    EXPECT_THROW(player.Preview("Physics"), DriverError);
}

TEST_F(CylindersPlay, APreviewLeavesTheSavedRecordsAlone)
{
    Start("new-player");
    const PlayerData& live = game().controller.playerData;
    PlayerData before = live;

    driver->Preview("Space");
    driver->Tap("Red Ship");
    driver->Wait(130);
    ASSERT_GT(data().Energy, 1e8) << "enough to unlock the shop, were it real";

    // The clock runs on, and the autosave with it.
    before.Shared.Playtime = live.Shared.Playtime;
    before.Shared.PlaytimeTotal = live.Shared.PlaytimeTotal;
    before.Shared.Offline = live.Shared.Offline;
    before.Shared.UsesNewOffline = before.Shared.OfflineProgressCheck = true;
    EXPECT_EQ(ToJson(live.Shared), ToJson(before.Shared));
    EXPECT_TRUE(ToJson(live) == ToJson(before));
}

} // namespace
} // namespace zendrik
