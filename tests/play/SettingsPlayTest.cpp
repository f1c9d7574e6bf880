/*
 * Changes settings as a player would and reads them back from the screen, from globalData() or
 * after another launch. It also follows the closing of the window from the question to the moment
 * the app quits, and a full reset from refusal to a new start.
 */
#include "support/PlayTest.h"

namespace zendrik {
namespace {

using SettingsPlay = PlayTest;
using testing::AllOf;
using testing::Not;

TEST_F(SettingsPlay, TheFirstStartPanelIsShownOnce)
{
    Launch().Play();
    // Pressing the button switches to the other notation, which is stored as 1 and must still be
    // set in the next run.
    driver->Tap("Standard Notation");
    EXPECT_THAT(driver->Texts(), Shows("Scientific Notation"));
    driver->Tap("Close");
    EXPECT_THAT(driver->Texts(), Shows("Current Version:\nv1.0.0"));
    driver->Wait(11);

    Launch().Play();
    EXPECT_THAT(driver->Texts(), Not(Shows("Notation")));
    EXPECT_EQ(globalData().notation, 1);
}

TEST_F(SettingsPlay, TheSlidersAndTheSideBarSwitchChangeTheWindow)
{
    Driver& player = Start("new-player");
    player.Go("Settings/Game Related");
    for (const char* name : {"GameSpeedSlider", "UIScaleSlider"}) {
        const QRect slider = player.PlaceOf(name);
        // Dragged from the middle to the right end, where the game speed is 5 and the UI scale
        // reads 0.50x.
        player.Drag(slider.center(), {slider.right(), slider.center().y()});
    }
    EXPECT_EQ(globalData().GameSpeed, 5);
    EXPECT_THAT(player.Texts(), Shows("UI Scale: 0.50x"));

    player.Tap("Side Bar on the Right");
    EXPECT_EQ(player.PlaceOf("sideBarPanel"), QRect(1450, 0, 150, 720));
}

TEST_F(SettingsPlay, ClosingTheWindowAsksFirstAndQuitsTwoSecondsLater)
{
    Driver& player = Start("new-player");
    player.window.close();
    player.Wait(3);
    EXPECT_THAT(player.Texts(), Shows("Save and close game?"));

    player.Tap("Yes");
    // Nothing can call the close back now, neither its buttons nor a press beside the question.
    EXPECT_THROW(player.Tap("No"), DriverError);
    EXPECT_THROW(player.Tap("Yes"), DriverError);
    player.Click({5, 5});
    player.Wait(1.5);
    EXPECT_FALSE(player.app.HasQuit());
    EXPECT_THAT(player.Texts(), AllOf(Shows("Saving and closing game..."), Not(Shows("Save and close game?"))));
    // Changed a second and a half after "Yes". The next run finds 777 only if the game is saved at
    // the end of the two seconds and not just at the press.
    data().TotalEnergy = 777;
    player.Wait(0.5);
    EXPECT_TRUE(player.app.HasQuit());

    Launch().Play();
    EXPECT_EQ(data().TotalEnergy, 777);
}

TEST_F(SettingsPlay, AFullResetStartsOverOnTheFlasksLayer)
{
    Driver& player = Start("late-tubes");
    player.Go("Settings/Save Related");
    player.Tap("Full Reset");
    // The refusal has to leave the layer as it was before the reset is confirmed.
    player.Tap("No!");
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Tubes);

    player.Tap("Full Reset");
    player.Tap("Yes...");
    EXPECT_THAT(player.Texts(), Shows("??? Flask"));
}

} // namespace
} // namespace zendrik
