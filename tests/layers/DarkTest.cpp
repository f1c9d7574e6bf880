/*
 * Exercises the dark layer, whose state is kept apart for Flasks and Tubes, by writing to that
 * state and calling Update with a chosen time. Bought tiers craft even on the layer that is not
 * active, whereas the Ice Age moves on the active one alone. Starting an Ice Age also starts a
 * fresh Freeze Mode run, so the later tests follow a run already under way and the state parked
 * behind it, which has to survive both a restart and a failed entry.
 */
#include "layers/Dark.h"

#include "layers/FireUpgradeIds.h"
#include "layers/Ice.h"
#include "support/GameTest.h"
#include "ui/Navigation.h"

#include <cmath>

namespace zendrik {
namespace {

using enum ContentLayer;

class DarkTest : public GameTest {
protected:
    void Step(double seconds)
    {
        game.GameDeltaTime = seconds;
        dark.Update();
    }

    void MakeReadyToFreeze()
    {
        data().IceUnlocked = data().PrestigeUnlocked = true;
        data().PrestigeEnergy = 1e100;
        data().Runtime = 1000;
    }

    Dark& dark = game.dark;
    Dark::DarkData& flasks = globalData().DarkFlaskData;
    Dark::DarkData& tubes = globalData().DarkTubeData;
};

TEST_F(DarkTest, ATierIsPaidForOnceAndOnlyLeadingTiersCount)
{
    data().Energy = LargeNumber::Scientific(9.9, 9'999);
    dark.BuyDarkItem(Flasks, 0);
    EXPECT_EQ(dark.HighestTier(Flasks), 0);

    data().Energy = LargeNumber::Scientific(3, 10'000);
    dark.BuyDarkItem(Flasks, 0);
    dark.BuyDarkItem(Flasks, 0);
    EXPECT_EQ(data().Energy, LargeNumber::Scientific(2, 10'000));

    data().Energy = LargeNumber::Scientific(1, 150'000);
    // Tier 2 is bought while tier 1 is not, so the count of leading tiers stops at 1.
    dark.BuyDarkItem(Flasks, 2);
    EXPECT_TRUE(dark.Bought(Flasks, 2));
    EXPECT_EQ(dark.HighestTier(Flasks), 1);
    EXPECT_EQ(dark.HighestTier(Tubes), 0);
}

TEST_F(DarkTest, BoughtTiersCraftAndFeedTheTierBelowOnEitherLayer)
{
    tubes.DarkItemLevels[0] = 1;
    Step(9);
    EXPECT_EQ(tubes.DarkEnergy, 9);
    EXPECT_EQ(tubes.DarkItems[0], 0);
    // An item takes 10 s. Of the 34 s gone by, one item uses 10 and the other 24 are dropped, so a
    // long frame is not paid out later.
    Step(25);
    EXPECT_EQ(tubes.DarkItems[0], 1) << "one item a frame at most";
    EXPECT_EQ(dark.CraftingTime(Tubes, 0), 0);

    tubes.DarkItemLevels[1] = 1;
    tubes.DarkItems[1] = 4;
    tubes.DarkItems[2] = 100;
    // Tier 1 feeds tier 0 at 4 items + 1 level = 5 a second, so 2 s bring 10; the 2 s that tier 0
    // crafts itself are too short for an item.
    Step(2);
    EXPECT_EQ(tubes.DarkItems[0], 1 + 5 * 2);
    EXPECT_EQ(tubes.DarkItems[1], 4) << "a tier that is not bought feeds nothing";
    EXPECT_EQ(flasks.DarkEnergy, 0);
}

TEST_F(DarkTest, DarkMatterSpeedsCraftingUntilItIsARate)
{
    flasks.DarkMatter = 1e4;
    EXPECT_THAT(dark.CraftingSpeed(Flasks), IsAbout(1e4 / (1 + 9999 * std::exp(-0.001)) + 1));

    flasks.DarkMatter = 1e12;
    flasks.DarkItemLevels[0] = 1;
    // A craft now takes about 0.00001 s, so the frame pays 2 s of the rate, some 200'000 items,
    // and the progress is reported as full instead of running.
    Step(2);
    EXPECT_THAT(flasks.DarkItems[0], IsAbout(2 * 1'000'001 / 10.0));
    EXPECT_EQ(dark.CraftingTime(Flasks, 0), dark.CraftingTimeCap(Flasks, 0));
}

TEST_F(DarkTest, FrameByFrameATierCraftsAsFastAsItsRateSays)
{
    flasks.DarkMatter = 2.6e5; // About 3.014 s an item, which the frames do not divide.
    flasks.DarkItemLevels[0] = 1;
    constexpr double Seconds = 60 * 60;
    constexpr int Frames = 30 * 60 * 60;
    // An item takes about 90.4 frames; rounding each up to 91 would lose some 7 of the hour's 1194
    // items, and the check allows 1.
    for (int frame = 0; frame < Frames; ++frame)
        Step(Seconds / Frames);
    EXPECT_THAT(flasks.DarkItems[0].ToDouble(),
                testing::DoubleNear((dark.CraftingPerSecond(Flasks, 0) * Seconds).ToDouble(), 1));
}

TEST_F(DarkTest, TheEnergyBoostOfBothLayersGrowsWithTheFlasksDarkEnergy)
{
    EXPECT_EQ(dark.EnergyBoost(Tubes), 1);
    tubes.DarkEnergy = 1e5;
    const double own = 1e10 * std::pow(1.00001, 1e5);
    EXPECT_THAT(dark.EnergyBoost(Tubes), IsAbout(own));
    // The boost so far is about 2.7e10; the dark energy of Flasks then multiplies it by 99^20,
    // although the boost asked for is that of Tubes.
    flasks.DarkEnergy = 99;
    EXPECT_THAT(dark.EnergyBoost(Tubes), IsAbout(own * std::pow(99, 20)));

    tubes.DarkEnergy = 1e10;
    const LargeNumber most = dark.EnergyBoost(Tubes);
    tubes.DarkEnergy = 1e50;
    EXPECT_EQ(dark.EnergyBoost(Tubes), most);
    EXPECT_EQ(dark.EnergyBoost(Cylinders), 1);
}

TEST_F(DarkTest, AmountsThatAreNotNumbersStartOver)
{
    // A single check of the sum is enough, because one NaN left among the four would make the sum
    // NaN.
    flasks.DarkEnergy = flasks.DarkMatter = flasks.DarkItems[0] = flasks.DarkItemLevels[0] = LargeNumber::NaN();
    Step(1);
    EXPECT_EQ(flasks.DarkEnergy + flasks.DarkMatter + flasks.DarkItems[0] + flasks.DarkItemLevels[0], 0);
}

TEST_F(DarkTest, TheIceAgeThawsOverFiveDays)
{
    EXPECT_EQ(dark.IceAgeEnergyProduction(Flasks), 1);
    flasks.DarkIceAge = true;
    for (const auto& [seconds, power] : {std::pair{0, 0.00019}, {86'400, 0.0917}, {432'000, 0.9999963}}) {
        flasks.DarkIceAgeTime = seconds;
        EXPECT_THAT(dark.IceAgeEnergyProduction(Flasks), IsAbout(power, seconds == 86'400 ? 1e-3 : 1e-7));
    }
    flasks.DarkIceAgeTime = 500'000;
    Step(1);
    EXPECT_EQ(flasks.DarkIceAgeTime, Dark::LongestIceAge);
}

TEST_F(DarkTest, OnlyTheActiveLayersIceAgeGoesOn)
{
    data().Energy = 1e100;
    flasks.DarkIceAge = tubes.DarkIceAge = true;
    Step(0.5);
    EXPECT_THAT(flasks.DarkMatter, IsAbout(10 * 1.19 * 0.5, 1e-4));
    EXPECT_EQ(tubes.DarkMatter, 0);
    EXPECT_EQ(tubes.DarkIceAgeTime, 0);

    const LargeNumber matter = flasks.DarkMatter;
    flasks.DarkIceAge = false;
    Step(1);
    EXPECT_EQ(flasks.DarkIceAgeTime, 0.5);
    // With this upgrade the timer goes on outside an Ice Age too, without earning dark matter.
    data().NormalUpgradeLevel[FireUpgradeId::IceAgeTimer] = 1;
    Step(1);
    EXPECT_EQ(flasks.DarkIceAgeTime, 1.5);
    EXPECT_EQ(flasks.DarkMatter, matter);
}

TEST_F(DarkTest, TheIceAgeStartsWithFreezeModeButEachEndsOnItsOwn)
{
    dark.ToggleIceAge();
    EXPECT_FALSE(dark.IceAge()) << "Freeze Mode is out of reach";

    MakeReadyToFreeze();
    dark.ToggleIceAge();
    EXPECT_TRUE(dark.IceAge() && data().FreezeMode);
    dark.ToggleIceAge();
    EXPECT_TRUE(!dark.IceAge() && data().FreezeMode);

    dark.ToggleIceAge();
    game.ice.ToggleFreeze();
    EXPECT_TRUE(dark.IceAge() && !data().FreezeMode);
}

class IceAgeDuringFreezeModeTest : public DarkTest, public testing::WithParamInterface<ContentLayer> {
protected:
    // The order matters: the large values are written before ToggleFreeze, which parks them, and
    // the small ones after it, as belonging to the run. The 600 s and 500 golden items give the
    // run something to be paid for, so that an ice total of zero later shows it was dropped.
    IceAgeDuringFreezeModeTest()
    {
        dark.NavigateDark(GetParam());
        MakeReadyToFreeze();
        data().GoldenItems = 1e30;
        data().Normal.front().Energy = 1e20;
        data().NormalUpgradeLevel[FireUpgradeId::GoldenGains] = 7;
        game.ice.ToggleFreeze();
        data().GoldenItems = 500;
        data().FreezeModeTime = 600;
    }

    void ExpectTheParkedStateAndNoIce() const
    {
        EXPECT_EQ(data().GoldenItems, 1e30);
        EXPECT_EQ(data().Normal.front().Energy, 1e20);
        EXPECT_EQ(data().NormalUpgradeLevel[FireUpgradeId::GoldenGains], 7);
        EXPECT_EQ(data().IceTotal, 0);
    }
};

TEST_P(IceAgeDuringFreezeModeTest, DropsTheRunAndKeepsWhatWasParked)
{
    dark.ToggleIceAge();
    ASSERT_TRUE(dark.IceAge() && data().FreezeMode);
    EXPECT_EQ(data().GoldenItems, 0);
    game.ice.ToggleFreeze();
    ExpectTheParkedStateAndNoIce();
}

TEST_P(IceAgeDuringFreezeModeTest, AFailedEntryLeavesTheParkedStateAndABanner)
{
    // The refusal comes after the old run has been given up, so both modes end switched off and
    // the parked state has to be back already.
    data().IceUnlocked = false;
    dark.ToggleIceAge();
    EXPECT_FALSE(dark.IceAge() || data().FreezeMode);
    EXPECT_THAT(BannerTexts(), testing::Contains("Failed to enter Ice Age. Prestige requirements not met."));
    ExpectTheParkedStateAndNoIce();
}

INSTANTIATE_TEST_SUITE_P(BothLayers, IceAgeDuringFreezeModeTest, testing::Values(Flasks, Tubes));

TEST_F(DarkTest, TheOtherLayersPanelOpensThereAndTheMapClosesIt)
{
    dark.NavigateDark(Tubes);
    EXPECT_EQ(data().ItemPromotion, Tubes);
    EXPECT_TRUE(game.navigation.IsShown(Panel::TheMap));
    EXPECT_EQ(dark.ShownPanel(), Tubes);

    // The panel of Tubes stays open while Flasks becomes active, and a toggle from a panel that is
    // not the active layer's is refused.
    Enter(Flasks);
    MakeReadyToFreeze();
    dark.ToggleIceAge();
    EXPECT_FALSE(flasks.DarkIceAge || tubes.DarkIceAge) << "the panel is not the active layer's";

    game.navigation.Go(NavEntry::TheMap);
    EXPECT_EQ(dark.ShownPanel(), std::nullopt);
}

} // namespace
} // namespace zendrik
