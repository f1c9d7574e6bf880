#include "drive/Commands.h"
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

    player.Tap("Exit AFK");
    EXPECT_EQ(player.app.TargetFrameRate(), 30);
    EXPECT_TRUE(game().navigation.IsShown(Panel::Research));
}

TEST_F(FramePlay, TheDriverAnswersEachCommandInJson)
{
    Driver& player = Start("new-player");
    globalData().DailySolitaireUnlocked = true;

    EXPECT_EQ(RunCommand(player, "wait 0.1"), R"({"ok":true})");
    EXPECT_THAT(RunCommand(player, "state"), HasSubstr(R"({"ok":true,"player":{"CurrentItem":0,)"));
    EXPECT_THAT(RunCommand(player, "texts"), HasSubstr(R"("Story:\nComing Soon!")"));
    EXPECT_THAT(RunCommand(player, "wait soon"), HasSubstr(R"({"ok":false,"error":)"));
    EXPECT_EQ(RunCommand(player, "go Daily Solitaire"), R"({"ok":true})");
    EXPECT_THAT(RunCommand(player, "tap Start Research!"), HasSubstr("is covered"));
    EXPECT_EQ(RunCommand(player, "tap No"), R"({"ok":true})");
    EXPECT_EQ(RunCommand(player, "tap Start Research!"), R"({"ok":true})");
}

} // namespace
} // namespace zendrik
