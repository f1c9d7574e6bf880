/*
 * Presses side bar entries and checks the location text, the shown panel, the open groups and the
 * banners. The tests treat a group as something that opens or closes beside the current screen,
 * which therefore stays as it was.
 */
#include "ui/Navigation.h"

#include "support/GameTest.h"
#include "ui/Notifications.h"

namespace zendrik {
namespace {

using NavigationTest = GameTest;
using testing::ElementsAre;

TEST_F(NavigationTest, TheLocationNamesTheScreen)
{
    // The order of the rows matters: TheMap and Shop expect the same text as the entry before
    // them, although they become the selected entry themselves.
    const std::pair<NavEntry, const char*> cases[] = {
        {NavEntry::Crafting, "Flasks: Crafting"},
        {NavEntry::Boosters, "Flasks: Accelerators - Boosters"},
        {NavEntry::TheMap, "Flasks: Accelerators - Boosters"},
        {NavEntry::GameRelated, "Flasks: Settings"},
        {NavEntry::Shop, "Flasks: Settings"},
        {NavEntry::Guide, "Getting some in-game assistance :)"},
    };
    for (const auto& [entry, location] : cases) {
        game.navigation.Press(entry);
        EXPECT_EQ(game.navigation.location, location);
        EXPECT_TRUE(game.navigation.IsSelected(entry));
    }
}

TEST_F(NavigationTest, AGroupOpensAndClosesWithoutLeavingTheScreen)
{
    data().tutorial = 18;
    // Nothing has been pressed yet, so the Items group starts out open.
    EXPECT_TRUE(game.navigation.HasRow(NavEntry::NormalAccelerators));
    EXPECT_TRUE(game.navigation.HasBluePointer(NavEntry::Items));

    game.navigation.Press(NavEntry::Items);
    EXPECT_FALSE(game.navigation.HasRow(NavEntry::NormalAccelerators));
    EXPECT_FALSE(globalData().Navigation_ItemExpanded);
    EXPECT_TRUE(game.navigation.IsShown(Panel::Research));
}

TEST_F(NavigationTest, LeavingAFKReturnsToTheLastScreenEvenAfterAGroupWasPressed)
{
    // Settings only opens its group here, so Lab is still the screen to return to when AFK ends.
    for (const NavEntry entry : {NavEntry::Lab, NavEntry::Settings, NavEntry::AFK})
        game.navigation.Press(entry);
    game.navigation.ExitAFK();
    EXPECT_TRUE(game.navigation.IsShown(Panel::Lab));
    EXPECT_TRUE(game.navigation.IsExpanded(NavEntry::Settings));
}

TEST_F(NavigationTest, OnlyForcedBannersShowWhileBannersAreOff)
{
    // Added while banners are on, this one stays visible after they are switched off.
    game.notifications.AddNotification(BannerColor::Blue, "first");
    globalData().Notifications = false;
    game.notifications.AddNotification(BannerColor::Blue, "silenced");
    game.notifications.NotifyAchievement("silenced", "energy/0");
    game.notifications.AddNotificationForce(BannerColor::Red, "forced");
    EXPECT_THAT(BannerTexts(), ElementsAre("first", "forced"));

    // Closing takes away the newest banner, and the older one remains.
    game.notifications.CloseNotification();
    EXPECT_THAT(BannerTexts(), ElementsAre("first"));
}

} // namespace
} // namespace zendrik
