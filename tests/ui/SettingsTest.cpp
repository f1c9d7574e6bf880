/*
 * Checks the settings through their effects on the fake platform: frame rate, game speed, music,
 * window mode, screenshots, a full reset, the version request and the chat status. Effects that
 * are applied in a frame need a Frame or Wait before the check, while others, such as pausing,
 * show at once.
 */
#include "ui/Settings.h"

#include "support/GameTest.h"
#include "ui/InertComponents.h"
#include "ui/Navigation.h"
#include "ui/VersionCheck.h"

namespace zendrik {
namespace {

using SettingsTest = GameTest;
using testing::ElementsAre;

TEST_F(SettingsTest, TheFrameRateFollowsTheChoiceAndTheFocus)
{
    for (const int rate : {15, 60, 30}) {
        game.settings.FPS();
        EXPECT_EQ(app.TargetFrameRate(), rate);
    }
    // A rate outside the three choices is kept and cut to a whole number, so 59.9 gives 59 and not
    // 60. Losing the focus does not lower it until the setting below is switched on.
    globalData().fpsTarget = 59.9F;
    game.settings.FPS();
    app.FocusChanged(false);
    EXPECT_EQ(app.TargetFrameRate(), 59);
    game.settings.ToggleSetting(Setting::OutOfFocusFPS);
    app.FocusChanged(true);
    app.FocusChanged(false);
    EXPECT_EQ(app.TargetFrameRate(), 10);
    app.FocusChanged(true);
    EXPECT_EQ(app.TargetFrameRate(), 59);

    // The last of a screen switch and a change of focus sets the rate, also over the AFK panel.
    game.navigation.Press(NavEntry::AFK);
    EXPECT_EQ(app.TargetFrameRate(), 10);
    app.FocusChanged(false);
    app.FocusChanged(true);
    EXPECT_EQ(app.TargetFrameRate(), 59);
    game.navigation.ExitAFK();
    EXPECT_EQ(app.TargetFrameRate(), 59);
}

TEST_F(SettingsTest, GameSpeedHastensProductionButNotPlayTime)
{
    data().CurrentResearch = 1;
    data().Items[ItemTier::Red] = 10;
    data().CraftingSlotID.front() = -1;
    game.settings.OnGameSpeedChange(20);
    Wait(1);
    // One real second at speed 20 adds 20 to the starting 50, while the play time grows by 1.
    EXPECT_THAT(data().Energy, IsAbout(50 + 20));
    EXPECT_THAT(globalData().Playtime, IsAbout(1));
}

TEST_F(SettingsTest, MusicPlaysOnlyWhenSwitchedOnAndNotPaused)
{
    EXPECT_FALSE(fakes.audio.playing);
    // Despite its name, switching this setting from its initial state turns the music on.
    game.settings.ToggleSetting(Setting::MuteMusic);
    Frame();
    EXPECT_TRUE(fakes.audio.playing);
    app.Pause();
    EXPECT_FALSE(fakes.audio.playing);
}

TEST_F(SettingsTest, ScreenshotsAreNumberedAndWindowModesCycle)
{
    for (const WindowMode mode : {WindowMode::Fullscreen, WindowMode::Borderless, WindowMode::Windowed}) {
        game.settings.ToggleFullScreen();
        EXPECT_EQ(fakes.device.windowMode, mode);
        app.keyboard.Press(Key::O);
        Wait(0.1);
    }
    EXPECT_THAT(fakes.device.screenshots, ElementsAre("ZK_0.png", "ZK_1.png", "ZK_2.png"));
}

TEST_F(SettingsTest, AFullResetKeepsTheDiamondsRefundsTheirUpgradesAndSavesAtOnce)
{
    Load("late-tubes");
    premiumData().DiamondsEarned = 500;
    premiumData().DiamondTubesSpent = 40;
    premiumData().DiamondTubeUpgradeLevels.front() = 3;

    game.settings.FullReset();
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Flasks);
    EXPECT_EQ(game.controller.playerData.Tubes.Energy, 50);
    EXPECT_EQ(premiumData().DiamondTubesSpent, 0);
    EXPECT_EQ(premiumData().DiamondTubeUpgradeLevels.front(), 0);
    EXPECT_EQ(premiumData().ResetTubeUpgradesCooldown, 3600);

    // The save has to reach the fake storage before a second application, started on the same
    // platform, can read it back.
    app.FinishPendingWork();
    Application restarted(fakes.platform, Scene::SampleScene);
    restarted.Frame(0);
    EXPECT_EQ(restarted.game->controller.premiumData.DiamondsEarned, 500);
    EXPECT_EQ(restarted.game->controller.playerData.CurrentItem, ContentLayer::Flasks);
}

TEST_F(SettingsTest, TheVersionCheckAsksHourlyAndKeepsTheLastGoodAnswer)
{
    fakes.config.values["versions/host"] = "versions.example";
    // The game speed must not shorten the hour: at speed 20, game time passes 3600 long before the
    // real 3599 seconds are over. Steps of 0.25 add up without rounding, so the request falls
    // exactly on the last second.
    game.settings.OnGameSpeedChange(20);
    Wait(3599, 0.25);
    EXPECT_TRUE(fakes.http.requests.empty());
    Wait(1, 0.25);
    ASSERT_EQ(fakes.http.requests.size(), 1);
    // This copies the callback, so it can be called repeatedly and still exists after the scene
    // has gone.
    const auto [url, answer] = fakes.http.requests.front();
    EXPECT_EQ(url, "http://versions.example:1337/versions");

    answer(R"([{},{},{},{"YouTubeLive":true},{},{},{},{"GameVersion":"1.2","other":1}])");
    for (const char* unusable : {"[{},{},{},{},{}]", "[1]", "{"})
        answer(unusable);
    // Nesting this deep could exhaust the stack of a parser that recurses.
    answer(std::string(30'000, '[') + std::string(30'000, ']'));
    answer(std::nullopt);
    // The two members differ only in case. gameVersion keeps the text of the good answer, while
    // GameVersion has taken the five entries of the short array that followed.
    EXPECT_EQ(game.versionCheck.gameVersion, "1.2");
    EXPECT_EQ(game.versionCheck.GameVersion.size(), 5);
    EXPECT_TRUE(game.versionCheck.IsLiveButtonShown());

    game.versionCheck.CloseYouTube();
    EXPECT_FALSE(game.versionCheck.IsLiveButtonShown());

    // The frame completes the switch and ends the game, so the references into it must not be used
    // from here on.
    app.LoadScene(Scene::LoadingScreen);
    Frame();
    answer("[]"); // Nobody is left to hear it.
}

TEST_F(SettingsTest, TheChatStatusNamesTheItemOrTheZone)
{
    DiscordController presence(game);
    data().CurrentResearch = 3;
    data().Energy = 2.5e6;
    globalData().notation = static_cast<int>(Notation::Flask);
    presence.UpdateStatus();
    EXPECT_EQ(presence.activity.largeImage, "yellowflaskrich");
    EXPECT_EQ(presence.activity.state, "2.500e6 Energy");

    game.navigation.Go(NavEntry::Arena);
    presence.InitiateStatus();
    EXPECT_EQ(presence.activity.largeImage, "lavafactory");
    EXPECT_EQ(presence.activity.state, "2.500e6 Energy     \t\n0:00:00:00 In Session");
}

} // namespace
} // namespace zendrik
