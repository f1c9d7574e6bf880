/*
 * Plays the Fire and Ice pages of the Flasks layer from a save built in code: fuel burnt into fire
 * that buys upgrades, and a freeze run that is entered, restarted and left. The amounts set in
 * AtTheIce are the ones that the second test expects back after the run.
 */
#include "layers/Fire.h"
#include "layers/Ice.h"
#include "support/PlayTest.h"

namespace zendrik {
namespace {

using testing::Not;

class FreezeModePlayTest : public PlayTest {
protected:
    /// A Flasks player who has just reached Ice, and could prestige.
    static SavedGame AtTheIce()
    {
        SavedGame save = ReadTestSave("late-tubes");
        save.player.CurrentItem = ContentLayer::Flasks;
        save.premium = {};
        // Read before the layer is replaced by a fresh Data, which would otherwise lose the
        // tutorial's progress.
        const int tutorialEnd = save.player.Flasks.tutorial;

        Data& flasks = save.player.Flasks = {};
        flasks.tutorial = tutorialEnd;
        flasks.PrestigeUnlocked = flasks.FireUnlocked = flasks.IceUnlocked = true;
        flasks.HighestResearch = TierCount;
        flasks.GoldenItems = flasks.GoldenItemsTotal = 1e6;
        flasks.PrestigeEnergy = 1e60;
        flasks.Runtime = 60;
        flasks.Fuel = 1'000;
        return save;
    }
};

TEST_F(FreezeModePlayTest, FuelBurnsIntoFireThatBuysUpgrades)
{
    Driver& player = Start(AtTheIce());
    player.Go("Fire");
    EXPECT_THAT(player.Texts(), Shows("Gain 1.100x more"));
    player.Tap("Burn 1.10x Faster");
    EXPECT_THAT(player.Texts(), Shows("s / 81.82s"));
    // Just over the 81.82 seconds shown, so that one burn is complete when the fire is checked.
    player.Wait(82);
    EXPECT_GE(data().Fire, 750);

    player.Tap("Auto Research: Red Flasks");
    EXPECT_THAT(player.Texts(), Shows("Auto Research: Orange Flasks"));
    player.Tap("Unlock Crafting Change All");
    EXPECT_THAT(player.Texts(), Not(Shows("Unlock Crafting Change All")));
    player.Tap("View Bought Upgrades");
    EXPECT_THAT(player.Texts(), Shows("Unlock Crafting Change All\nMAX!"));

    player.Tap("Buy Max");
    EXPECT_FALSE(game().fire.CanBuy());
}

TEST_F(FreezeModePlayTest, ARunSurvivesARestartAndPaysForAnIceUpgrade)
{
    Start(AtTheIce()).Go("Ice");
    driver->Tap("Enter\nFreeze Mode");
    driver->Tap("No");
    EXPECT_FALSE(data().FreezeMode);
    driver->Tap("Enter\nFreeze Mode");
    driver->Tap("Yes");
    ASSERT_TRUE(data().FreezeMode);
    EXPECT_EQ(data().GoldenItems, 0);

    // An amount earned inside the run, unlike the 1e6 held before it, so the check after the exit
    // can tell which of the two was restored.
    data().GoldenItems = 1e8;
    driver->Wait(11);
    // The new driver is taken from Launch(), and the run has to come back from what was saved.
    Driver& player = Launch();
    player.Play();
    player.Go("Ice");
    player.Tap("Exit\nFreeze Mode");
    EXPECT_EQ(data().GoldenItems, 1e6);
    EXPECT_EQ(data().Fuel, 1'000);
    EXPECT_THAT(player.Texts(), Shows("CAN'T ENTER (Prestige Cooldown: "));

    player.Go("Fire");
    player.Tap("10x Research Speed");
    EXPECT_THAT(player.Texts(), Shows("10x Research Speed\nOff"));
    // The upgrade is a switch: the first tap turned it off, this one turns it on again.
    player.Tap("10x Research Speed");
    EXPECT_TRUE(game().ice.IsOn(IceUpgradeId::ResearchSpeed));
}

} // namespace
} // namespace zendrik
