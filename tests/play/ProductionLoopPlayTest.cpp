/*
 * Plays the loop of research, crafting, accelerators, mastery and prestige, by the texts and
 * buttons that a player uses. The tests write amounts straight into the live data or prepare a
 * save, let some time pass so that the screen follows, and then compare what is shown with what is
 * allowed. Several of them stand exactly on a threshold, just below it, or on either side of a
 * confirmation.
 */
#include "core/Strings.h"
#include "production/Crafting.h"
#include "production/NewAccelerators.h"
#include "production/Prestige.h"
#include "support/PlayTest.h"

namespace zendrik {
namespace {

using ProductionLoopPlay = PlayTest;
using testing::Not;

TEST_F(ProductionLoopPlay, ANewPlayerEarnsTheFirstAcceleratorAndCraftsFaster)
{
    Driver& player = Start("new-player");
    player.Tap("Start Research!");
    player.Wait(51);
    player.Go("Crafting");
    player.Tap("Buy Crafter");
    ASSERT_EQ(data().CraftingSlots, 2);

    player.Go("Accelerators/Normal");
    // The energy does not suffice yet: the tap goes through but leaves the accelerator locked, so
    // no button to spend energy appears. After another minute the same tap unlocks it.
    player.Tap("Unlock Crafting Speed");
    EXPECT_THAT(player.Texts(), Not(Shows("Spend Energy!")));

    // Taken while the accelerator is still without energy, as the value to beat.
    const LargeNumber craftingTime = game().crafting.CraftingTime(ItemTier::Red);
    player.Wait(60);
    player.Tap("Unlock Crafting Speed");
    player.Tap("Spend Energy!");
    EXPECT_LT(game().crafting.CraftingTime(ItemTier::Red), craftingTime);
}

TEST_F(ProductionLoopPlay, TheFirstResearchShowsTheEnergyThatItsStartIsJudgedBy)
{
    Driver& player = Start("new-player");
    globalData().Monospace = false;
    // The two amounts lie on either side of the requirement of 50. Energy alone would do, but the
    // start is judged by PrestigeEnergy, and that is the 40 that must be shown.
    data().Energy = 80;
    data().PrestigeEnergy = 40;
    player.Wait(0.1);
    EXPECT_THAT(player.Texts(), Shows("Requirement:\n40.00/50.00"));
    EXPECT_THAT(player.Texts(), Shows("Cannot start yet!"));
    EXPECT_THROW(player.Tap("Start Research!"), DriverError);
    EXPECT_FALSE(data().Researching);

    // Exactly the requirement is enough.
    data().PrestigeEnergy = 50;
    player.Wait(0.1);
    EXPECT_THAT(player.Texts(), Shows("Requirement:\n50.00/50.00"));
    data().PrestigeEnergy = 73.451;
    player.Wait(0.1);
    EXPECT_THAT(player.Texts(), Shows("Requirement:\n73.45/50.00"));
    player.Tap("Start Research!");
    EXPECT_TRUE(data().Researching);
}

TEST_F(ProductionLoopPlay, TheSideBarReadsAHundredPercentOnlyOnceTheResearchCanStart)
{
    Driver& player = Start("new-player");
    globalData().Monospace = false;
    data().CurrentResearch = data().HighestResearch = 1;
    // Amounts are cut off, not rounded: 99.999 reads 99.99. Rounded, it would read 100.00 beside a
    // button that cannot be pressed yet.
    data().ItemsTotal[ItemTier::Red] = 99.999;
    player.Wait(0.1);
    EXPECT_THAT(player.Texts(), Shows("Requirement:\n99.99/100.00"));
    EXPECT_THAT(player.Texts(), Shows("Cannot start yet!"));
    EXPECT_THAT(player.Texts(), Shows("Research (99.99%)"));

    data().ItemsTotal[ItemTier::Red] = 100;
    player.Wait(0.1);
    EXPECT_THAT(player.Texts(), Shows("Research (100.00%)"));
    // The tap is the last check, as it throws if the research cannot start.
    player.Tap("Start Research!");
}

TEST_F(ProductionLoopPlay, AnAcceleratorIsFedAtTheSlidersRateByPressHoldAndGenerator)
{
    SavedGame save = ReadTestSave("golden-flasks");
    // The family starts out locked and the slider at its full rate, so the 10% reached below must
    // come from the drag.
    save.player.Flasks.Normal = {};
    save.player.Flasks.AcceleratorSlider = 1;
    Driver& player = Start(save);
    // A reference into the live data, so later reads see the energy as it is then.
    const Data::Accelerator& speed = data().Normal[AcceleratorId::CraftingSpeed];

    player.Go("Accelerators/Normal");
    EXPECT_THAT(player.Texts(), Not(Shows("Spend Energy!")));
    player.Tap("Unlock Crafting Speed");
    EXPECT_TRUE(speed.Unlocked);

    const QRect slider = player.PlaceOf("RateSlider");
    // The drag ends half a slider's width beyond the left edge, where the rate stops at its lowest
    // value, 10%.
    player.Drag(slider.center(), slider.center() - QPoint(slider.width(), 0));
    EXPECT_THAT(player.Texts(), Shows("Spending Rate: 10.00%"));

    const LargeNumber energy = data().Energy;
    player.Tap("Spend Energy!");
    // One press at 10% moves a tenth of the energy, within a hundredth of that amount.
    EXPECT_THAT(speed.Energy, IsAbout(energy / 10, 0.01));

    // Holding has to repeat the press, since a single one gave only about a tenth.
    player.Hold(2, ": *");
    EXPECT_GT(speed.Energy, energy * 0.9);
    const LargeNumber pool = speed.Energy;
    // After the release nothing more may flow in. That makes the growth further down the
    // generator's doing.
    player.Wait(1);
    EXPECT_EQ(speed.Energy, pool);

    player.Tap("Generator");
    EXPECT_THAT(player.Texts(), Shows("Generator!"));
    player.Wait(1);
    EXPECT_GT(speed.Energy, pool);
}

TEST_F(ProductionLoopPlay, EachFamilyHasItsPage)
{
    Driver& player = Start("golden-flasks");
    player.Go("Accelerators/Boosters");
    // Unlocking the accelerator comes first; its booster is tapped and fed afterwards.
    player.Tap("Unlock Crafting Speed");
    player.Tap("Crafting Speed Booster");
    player.Tap("Spend Energy!");
    EXPECT_GT(data().Booster[AcceleratorId::CraftingSpeed].Energy, 0);

    player.Go("Accelerators/Items");
    EXPECT_THAT(player.Texts(), Shows("Unlock Golden Flasks Gain Accelerator"));
    EXPECT_THAT(player.Texts(), Not(Shows("Unlock Pink")));
    player.Tap("Unlock Red Flasks Accelerator");
    player.Tap("Spend Flasks!");
    EXPECT_GT(data().Item[ItemTier::Red].Energy, 0);
}

TEST_F(ProductionLoopPlay, APrestigeIsConfirmedPaysAndStartsItsCooldown)
{
    Driver& player = Start("golden-flasks");
    player.Go("Prestige");
    player.Tap("How it works");
    EXPECT_THAT(player.Texts(), Shows("You keep"));
    player.Tap("Close");

    player.TapNamed("PrestigeButton");
    EXPECT_THAT(player.Texts(), Shows("Current Runtime:\n0:00:12:3"));
    // Declining must cost nothing: the count stays at the 7 that the save came with.
    player.Tap("No");
    EXPECT_EQ(data().TimesPrestiged, 7);

    // Worked out before the button is pressed, as the prestige resets what the gains are based on.
    // Production goes on until Yes is tapped, hence the small tolerance.
    const LargeNumber promised = data().GoldenItems + game().prestige.PrestigeGains();
    player.TapNamed("PrestigeButton");
    player.Tap("Yes");
    EXPECT_THAT(data().GoldenItems, IsAbout(promised, 1e-3));
    EXPECT_EQ(data().CraftingSlots, 1);
    EXPECT_THAT(player.Texts(), Shows("Can't Prestige"));
    // Matched only up to the point, because the cooldown is already running down.
    EXPECT_THAT(player.Texts(), Shows("Cooldown: 59."));
}

TEST_F(ProductionLoopPlay, ADoubleClickMovesTheMasterySlotAndCraftingEarnsTiers)
{
    Driver& player = Start("golden-flasks");
    player.Go("Mastery");
    player.Tap("Yellow");
    EXPECT_THAT(player.Texts(), Shows("Tier 1 Yellow Flask"));
    EXPECT_THAT(player.Texts(), Shows("Mastering:\nFalse"));

    // The pause keeps the tap that chose Yellow from counting as the first half of the double
    // click.
    player.Wait(1);
    player.Tap("Yellow");
    player.Tap("Yellow");
    EXPECT_TRUE(data().Mastering[ItemTier::Yellow]);
    EXPECT_FALSE(data().Mastering[ItemTier::Red]);

    player.Wait(60);
    EXPECT_GT(data().MasteryTiers[ItemTier::Yellow], 1);

    // Tapping the state of the tier being mastered gives its slot back, so the one slot is
    // available again.
    player.Tap("Mastering:");
    EXPECT_THAT(player.Texts(), Shows("Mastery Slots Available: 1 / 1"));
    player.Go("Research");
    EXPECT_THAT(player.Texts(), Shows("Research Speed from"));
}

TEST_F(ProductionLoopPlay, WhatIsLockedNamesItsThreshold)
{
    SavedGame save = ReadTestSave("new-player");
    save.player.Shared.Monospace = false;
    Driver& player = Start(save);
    player.Go("Accelerators/Normal");
    EXPECT_THAT(player.Texts(), Shows("500" + Strings::Flask(ItemPicture::Golden) + " Required"));
    EXPECT_THAT(player.Texts(), Shows("10.000T" + Strings::Flask(ItemPicture::Locked) + " Required"));
    EXPECT_THAT(player.Texts(), Shows("Unlock Mastery\n(250 "));
}

TEST_F(ProductionLoopPlay, TheLabAndThePrestigeScreenListTheUniqueItems)
{
    SavedGame save = ReadTestSave("golden-flasks");
    // With Red's first tier as the only one, and neither XP nor an active slot to add more, the
    // amount is exactly 1.00.
    save.player.Flasks.MasteryTiers = {};
    save.player.Flasks.MasteryTiers[ItemTier::Red] = 1;
    save.player.Flasks.MasteryXP = {};
    save.player.Flasks.Mastering = {};
    save.player.Shared.Monospace = false;
    Driver& player = Start(save);

    for (const char* page : {"Lab", "Prestige"}) {
        player.Go(page);
        // Contains() compares a whole text, so an amount with more digits in front would not pass.
        EXPECT_THAT(player.Texts(), testing::Contains("1.00 Mystical Flask")) << page;
        EXPECT_THAT(player.Texts(), Shows("1.05x Research Speed")) << page;
        EXPECT_THAT(player.Texts(), Shows("Generated from Researching")) << page;
        EXPECT_THAT(player.Texts(), Not(Shows("Generated in \"Ice\""))) << page;
    }
}

} // namespace
} // namespace zendrik
