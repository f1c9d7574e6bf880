/*
 * Plays the crafting and lab screens by tap, hold, key, drag and typed text, and holds what they
 * show against the game's own state. Each test starts from a save of its own: a named one, or JSON
 * written in the test where the number of crafters and their items must be exact. Values are also
 * set through data() to reach a state without playing up to it. Where a single row's picture, lock
 * or colour matters, the test builds that row on the same game and refreshes it by hand, since the
 * driver's texts do not tell these.
 */
#include "core/Pictures.h"
#include "production/Crafting.h"
#include "production/screens/LabScreen.h"
#include "progression/Stats.h"
#include "progression/screens/CraftingStats.h"
#include "support/PlayTest.h"
#include "ui/KeybindManager.h"

#include <QTest>

namespace zendrik {
namespace {

using namespace ItemTier;
using CraftingPlay = PlayTest;
using testing::Not;

TEST_F(CraftingPlay, ANewPlayerResearchesRedCraftsItAndBuysACrafter)
{
    Driver& player = Start("new-player");
    player.Tap("Start Research!");
    player.Wait(11);
    player.Go("Crafting");
    EXPECT_THAT(player.Texts(), Not(Shows("Change All")));
    player.Tap("Buy Crafter");
    EXPECT_EQ(data().CraftingSlots, 1);

    player.Wait(40);
    EXPECT_GT(data().Items[Red], 10);
    player.Tap("Buy Crafter");
    EXPECT_EQ(data().CraftingSlots, 2);

    // The second argument picks among controls of the same text, counted from zero, so 1 is the
    // second crafter.
    player.Tap("Red", 1);
    EXPECT_EQ(game().crafting.SlotSelected(), 1);

    data().Energy = 2e5;
    // One held press goes on buying: the crafters rise from 2 to 5 within the second.
    player.Hold(1, "Buy Crafter");
    EXPECT_EQ(data().CraftingSlots, 5);

    player.Go("Lab");
    EXPECT_THAT(player.Texts(), Shows(" Red Flasks"));
    EXPECT_THAT(player.Texts(), Not(Shows(" Orange Flasks")));
}

TEST_F(CraftingPlay, ALabRowShowsItsOwnPictureAndTellsTheLockInWords)
{
    Driver& player = Start("late-tubes");
    // A new run, with every item reached in the runs before it.
    data().CurrentResearch = 2;
    // With automatic research off, the level set above stays where it is while the lab is opened.
    data().AutoResearchToggled = false;
    player.Go("Lab");
    EXPECT_THAT(player.Texts(), Shows("Needs to be\nresearched!"));

    data().FireUnlocked = false;
    // The int{} casts give the elements one type, which the braced list of a range-for needs.
    for (const int picture : {int{Orange}, int{Yellow}, int{Black}, int{ItemPicture::Fire}}) {
        LabStat row(game(), picture);
        row.Refresh();
        EXPECT_EQ(row.Icon.Picture().toStdString(), ItemIcon(ContentLayer::Tubes, picture)) << picture;
        // A research level of 2 covers Red and Orange, so of these four only Orange is open.
        // Yellow, Black and Fire must show the lock.
        EXPECT_EQ(row.Lock.IsShown(), picture != Orange) << picture;
    }
}

TEST_F(CraftingPlay, AStockThatShrinksByAHairReadsShrinkingAndRed)
{
    Driver& player = Start(ParseTestSave(R"({"player": {
        "Flasks": {"tutorial": 52, "Energy": "1e6", "CurrentResearch": 2, "HighestResearch": 2,
                   "Items": ["1000", "0", "0", "0", "0", "0", "0", "0", "0"], "CraftingUnlocked": true,
                   "CraftingSlots": 4, "CraftingSlotID": [0, 0, 1, 1]},
        "Shared": {"StartSettings": true, "PatchNotes": false, "IntroAnimation": false, "Monospace": false}}})"));
    player.Go("Crafting");
    // Two crafters make Red and two make Orange, and the Red made equals the Red used, so the net
    // rate starts at zero.
    EXPECT_THAT(player.Texts(), Shows("0.00/s"));

    // A few samples speed up the Orange crafters, which then use a little more than the Red ones make.
    data().AssemblySamples[Orange] = 0.03;
    player.Wait(0.1);
    // The two bounds keep the rate where plain rounding to two places would lose it: -0.003, say,
    // would read as zero. The texts below must show -0.01 instead, so that a shrinking stock never
    // looks steady.
    ASSERT_GT(game().stats.NetProduction(Red), -0.005);
    ASSERT_LT(game().stats.NetProduction(Red), 0);
    EXPECT_THAT(player.Texts(), Shows("-0.01/s"));
    CraftingStats row(game(), Red);
    // A row built by hand has nothing to show until it is refreshed.
    row.Refresh();
    EXPECT_EQ(row.Production.Text().toStdString(), "-0.01/s");
    EXPECT_EQ(row.Production.property("color").value<QColor>(), ToQColor(Colors::Red));
}

TEST_F(CraftingPlay, FrameByFrameTheCraftersMakeWhatTheirRatesSay)
{
    // Golden items make the crafts about 1.5025 s and 15.025 s, which the frames do not divide: two Red crafters make
    // as much Red as two Orange crafters use.
    Driver& player = Start(ParseTestSave(R"({"player": {
        "Flasks": {"tutorial": 52, "Energy": "1e6", "CurrentResearch": 2, "HighestResearch": 2, "GoldenItems": "116",
                   "Items": ["1000", "0", "0", "0", "0", "0", "0", "0", "0"], "CraftingUnlocked": true,
                   "CraftingSlots": 4, "CraftingSlotID": [0, 0, 1, 1]},
        "Shared": {"StartSettings": true, "PatchNotes": false, "IntroAnimation": false, "Monospace": false}}})"));
    player.Go("Crafting");
    const Crafting& crafting = game().crafting;
    // At 30 frames a second a craft of 1.5025 s takes 45.075 frames. If the remainder were dropped
    // at each craft, it would take 46 frames or 1.533 s, and a crafter would end 1,174 crafts in
    // 1,800 s instead of 1,198. That is far outside the tolerance of 2 below.
    ASSERT_EQ(game().TargetFrameRate(), 30);
    ASSERT_THAT(crafting.CraftingTime(Red).ToDouble(), testing::DoubleNear(1.5025, 0.001));
    ASSERT_EQ(game().stats.NetProduction(Red), 0);
    CraftingStats row(game(), Red);
    row.Refresh();
    ASSERT_EQ(row.Production.Text().toStdString(), "0.00/s");

    constexpr double Seconds = 30 * 60;
    const LargeNumber red = data().Items[Red];
    // ItemsTotal grows by what is made, while Items also loses what other crafts use, so
    // production is measured on the totals. The pair holds copies, which keep the earlier values
    // while the game runs on.
    const auto madeTotals = [this] { return std::pair{data().ItemsTotal[Red], data().ItemsTotal[Orange]}; };
    const auto [redBefore, orangeBefore] = madeTotals();
    player.Wait(Seconds);
    const auto [redAfter, orangeAfter] = madeTotals();

    // Within the craft that each crafter has under way.
    const double shownRed = 2 * (crafting.CraftingProduction(Red) * Seconds).ToDouble();
    const double shownOrange = 2 * (crafting.CraftingProduction(Orange) * Seconds).ToDouble();
    EXPECT_THAT((redAfter - redBefore).ToDouble(), testing::DoubleNear(shownRed, 2));
    EXPECT_THAT((orangeAfter - orangeBefore).ToDouble(), testing::DoubleNear(shownOrange, 2));
    // The stock should end where it began, as production and use balance. Two Red crafts may be
    // unfinished, and two Orange crafts may have taken their Red already. The cost is 10 Red, as
    // Orange takes ten times as long, so the margin is 2 + 2 × 10 = 22.
    EXPECT_THAT((data().Items[Red] - red).ToDouble(),
                testing::DoubleNear(0, 2 + 2 * crafting.CraftingCost(Orange).ToDouble()));
    row.Refresh();
    EXPECT_EQ(row.Production.Text().toStdString(), "0.00/s");
}

TEST_F(CraftingPlay, TheKeysMoveAsTheGridIsLaidOutAndKeepTheSelectionInSight)
{
    Driver& player = Start("crafters");
    player.Go("Crafting");
    const QRect first = player.PlaceOf("SelectedPlatform");
    player.Key("Down");
    // From slot 0, one step down moves on by a whole row, which is the number of columns.
    EXPECT_EQ(game().crafting.SlotSelected(), game().keybinds.Columns());
    EXPECT_EQ(player.PlaceOf("SelectedPlatform").left(), first.left());
    EXPECT_GT(player.PlaceOf("SelectedPlatform").top(), first.top());

    player.Key("S");
    // The third row must be scrolled into view above the panel with the current craft, not just
    // selected behind it.
    EXPECT_LT(player.PlaceOf("SelectedPlatform").bottom(), player.PlaceOf("CurrentCraftIcon").top());

    player.Key("Shift+E");
    EXPECT_EQ(game().crafting.CurrentCraftingSlotID(), Purple);
    // Purple is the last item, so there is no Next to tap and the driver throws. Back then steps
    // down to Blue.
    EXPECT_THROW(player.Tap("Next"), DriverError);
    player.Tap("Back");
    EXPECT_EQ(game().crafting.CurrentCraftingSlotID(), Blue);
    // The crafters on Red take the indexes 0 to n - 1, so the count n itself is the index of the
    // next "Red".
    player.Tap("Red", game().crafting.ItemsCrafting(Red)); // The statistics row, after the crafters.
    EXPECT_EQ(game().crafting.CurrentCraftingSlotID(), Red);

    // A selection in the row that is in sight already, and one that stays where it was, after the grid was scrolled.
    player.Key("W");
    player.Key("W");
    const QRect grid = player.PlaceOf("CraftingGrid");
    // In the top row W has nowhere to go and leaves slot 0 selected, while D moves to slot 1. Both
    // must scroll the top row back into view.
    for (const auto& [key, slot] : {std::pair{"W", 0}, std::pair{"D", 1}}) {
        player.Drag(grid.center(), grid.center() - QPoint(0, grid.height() / 2));
        // Makes sure that the drag did push the selection out of sight, as the check after the key
        // would otherwise hold by itself.
        ASSERT_LT(player.PlaceOf("SelectedPlatform").top(), grid.top());
        player.Key(key);
        EXPECT_EQ(game().crafting.SlotSelected(), slot);
        EXPECT_GE(player.PlaceOf("SelectedPlatform").top(), grid.top()) << key;
    }
}

TEST_F(CraftingPlay, KeysPressedBetweenTwoFramesEachActInTheOrderTheyCame)
{
    Driver& player = Start("crafters");
    player.Go("Crafting");
    const auto pressAll = [&](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
        // The clicks go to the window with no frame in between, so all of them wait for the single
        // frame that follows the loop.
        for (const auto& [key, modifiers] : keys)
            QTest::keyClick(&player.window, key, modifiers);
        player.Wait(0.01); // One frame.
    };
    pressAll({{Qt::Key_Right, {}}, {Qt::Key_Right, {}}, {Qt::Key_Right, {}}});
    EXPECT_EQ(game().crafting.SlotSelected(), 3);

    // Each press with its own Shift, on the slot that was selected as it came.
    pressAll({{Qt::Key_Left, {}}, {Qt::Key_E, Qt::ShiftModifier}, {Qt::Key_Left, {}}, {Qt::Key_E, {}}});
    // From slot 3, Left selects 2, Shift+E sets it to Purple, Left selects 1, and E alone moves
    // that one on to Orange. If the moves were added up first, or one Shift held for the whole
    // batch, slots 1 and 2 would end otherwise.
    EXPECT_EQ(game().crafting.SlotSelected(), 1);
    EXPECT_EQ(data().CraftingSlotID[2], Purple);
    EXPECT_EQ(data().CraftingSlotID[1], Orange);
}

TEST_F(CraftingPlay, ChangeAllAndATypedPresetSetEveryCrafter)
{
    Driver& player = Start("crafters");
    player.Go("Crafting");
    player.Tap("Change All");
    player.Tap("Green");
    EXPECT_EQ(game().crafting.ItemsCrafting(Green), data().CraftingSlots);

    player.Tap("Presets");
    player.Tap("Type a preset");
    player.Type("2, 3");
    player.Tap("Set");
    EXPECT_THAT(player.Texts(), Shows("Preset on Orange Flask:\n2,3"));
    player.Tap("Copy to Crafting");
    // The numbers of a preset follow the order of the items: "2, 3" asks for two crafters on Red
    // and three on Orange.
    EXPECT_EQ(game().crafting.ItemsCrafting(Orange), 3);

    player.Tap("Copy from Crafting", 1);
    // Read back, Red has 11 although the preset asked for 2: the crafters that a preset leaves
    // over work on Red.
    EXPECT_THAT(player.Texts(), Shows("Preset on Yellow Flask:\n11,3,0"));
    player.Tap("Active Preset: Off");
    EXPECT_TRUE(data().PresetsActive[Orange]);
    player.Tap("Close");
    // Closing must also end the state in the game, not just hide the window.
    EXPECT_FALSE(game().crafting.PresetsShown());
}

} // namespace
} // namespace zendrik
