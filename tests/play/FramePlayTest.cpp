/*
 * Plays the frame around the game's pages through a driver that finds controls by the text on
 * them: banners, the AFK panel, the side bar and the driver's own text commands. A test starts
 * from a named save, acts as a player would, then checks both the texts in sight and the state
 * behind them. Tapping is a check in itself, since a control that is covered makes the command
 * fail.
 */
#include "drive/Commands.h"
#include "kit/ItemTree.h"
#include "support/PlayTest.h"
#include "ui/Navigation.h"
#include "ui/Notifications.h"

namespace zendrik {
namespace {

using FramePlay = PlayTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(FramePlay, TheFirstResearchEndsInABannerAndEnergy)
{
    Driver& player = Start("new-player");
    EXPECT_THROW(player.Go("Crafting"), DriverError);

    player.Tap("Start Research!");
    // The wait has to outlast the first research, because CurrentResearch moves to 1 and Energy is
    // paid only when it ends.
    player.Wait(11);
    EXPECT_EQ(data().CurrentResearch, 1);
    EXPECT_GT(data().Energy, 0);

    // The banners posted after it take the room first; as they are closed, it comes into sight.
    player.Tap("You unlocked Flask Crafting!");
    player.Tap("Achievement Unlocked!");
    player.Tap("You just unlocked");
    EXPECT_THAT(player.Texts(), Not(Shows("You just unlocked")));
}

TEST_F(FramePlay, BannersLeaveTheScreensControlsFreeAndCloseTogether)
{
    // Twelve banners are posted in one go, so that if they lay over the research button the tap
    // below would fail.
    Driver& player = Start("new-player");
    for (int i = 0; i < 12; ++i)
        game().notifications.AddNotification(BannerColor::Red, "Banner " + std::to_string(i));
    player.Tap("Start Research!");
    EXPECT_TRUE(data().Researching);

    player.Tap("Close All");
    EXPECT_THAT(game().notifications.Banners(), testing::IsEmpty());
}

TEST_F(FramePlay, TheAFKPanelSlowsTheFramesAndHidesTheSideBar)
{
    Driver& player = Start("new-player");
    player.Go("AFK");
    EXPECT_EQ(player.app.TargetFrameRate(), 10);
    EXPECT_THAT(player.Texts(), Not(Shows("Save and go to Menu")));

    // Leaving the panel has to undo both effects: the frame rate returns from 10 to 30 and the
    // Research panel is shown again.
    player.Tap("Exit AFK");
    EXPECT_EQ(player.app.TargetFrameRate(), 30);
    EXPECT_TRUE(game().navigation.IsShown(Panel::Research));
}

TEST_F(FramePlay, OnlyThePagesOfAssemblyAdventureAndSimulationsAndTheThirdLevelStandIn)
{
    Driver& player = Start("late-tubes");
    for (const char* page :
         {"Accelerators/Normal", "Adventure/Arena", "Simulations/Simulators", "Extras/Settings/Save Related"})
        player.Go(page);
    const QQuickItem* const head = FirstItemNamed(*player.window.rootObject(), "SideBar/Items");
    ASSERT_TRUE(head);
    // In layout units: the distance of an entry's icon from the left of the layer entry.
    const auto iconLeft = [&player, head](const char* entry) {
        // A missing entry or icon gives -1 instead of a null access. Results are compared with the
        // icon of Items, so the side bar's own margin cancels out: icons at 4 and 14 make an
        // indent of 10.
        const QQuickItem* control = FirstItemNamed(*player.window.rootObject(), QString("SideBar/") + entry);
        const QQuickItem* icon = control ? FirstItemNamed(*control, "Icon") : nullptr;
        return icon ? icon->mapToItem(head, {}).x() : -1;
    };
    const struct {
        const char* entry;
        double indent;
    } cases[] = {
        {"Items", 0},
        {"Items/Research", 0},
        {"Items/Accelerators", 0},
        {"Items/Accelerators/Normal", 10},
        {"Adventure/Arena", 10},
        {"Simulations/Simulators", 10},
        {"Extras/Lab", 0},
        {"Extras/Settings", 0},
        {"Extras/Settings/Save Related", 10},
    };
    for (const auto& [entry, indent] : cases)
        EXPECT_EQ(iconLeft(entry) - iconLeft("Items"), indent) << entry;
}

TEST_F(FramePlay, TheDriverAnswersEachCommandInJson)
{
    Driver& player = Start("new-player");
    globalData().DailySolitaireUnlocked = true;

    EXPECT_EQ(RunCommand(player, "wait 0.1"), R"({"ok":true})");
    EXPECT_THAT(RunCommand(player, "state"), HasSubstr(R"({"ok":true,"player":{"CurrentItem":0,)"));
    EXPECT_THAT(RunCommand(player, "texts"), HasSubstr(R"("Story:\nComing Soon!")"));
    // An argument that is no number is answered with an error object; no exception leaves
    // RunCommand.
    EXPECT_THAT(RunCommand(player, "wait soon"), HasSubstr(R"({"ok":false,"error":)"));
    EXPECT_EQ(RunCommand(player, "go Daily Solitaire"), R"({"ok":true})");
    // What the previous command opened lies over the button. Once No has closed it, the very same
    // tap succeeds.
    EXPECT_THAT(RunCommand(player, "tap Start Research!"), HasSubstr("is covered"));
    EXPECT_EQ(RunCommand(player, "tap No"), R"({"ok":true})");
    EXPECT_EQ(RunCommand(player, "tap Start Research!"), R"({"ok":true})");
}

} // namespace
} // namespace zendrik
