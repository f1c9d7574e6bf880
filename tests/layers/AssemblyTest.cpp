/*
 * Drives the assembly by hand: tests write juice, flasks and energy straight into the saved data,
 * call Update through Step, and read the results back. Producers turn allocated flasks into juice,
 * processors spend ten juice on a sample, samples made by presses fill the charge, and stored
 * samples give the warehouse boosts. Both machines run in counted cycles while slow and at a
 * steady rate once quick, and the expected amounts differ accordingly.
 */
#include "layers/FlasksAssembly.h"
#include "layers/IceUpgradeIds.h"
#include "premium/ShopIds.h"
#include "production/Mastery.h"
#include "support/GameTest.h"
#include "ui/Navigation.h"

#include <cmath>

namespace zendrik {
namespace {

using namespace ItemTier;

class AssemblyTest : public GameTest {
protected:
    AssemblyTest() { data().HighestResearch = TierCount; }

    void Step(double seconds)
    {
        game.RealDeltaTime = game.GameDeltaTime = seconds;
        assembly.Update();
    }

    void SwitchOn(FlaskIceUpgrade upgrade)
    {
        data().IceFlasksUniqueUpgradeBought[upgrade] = data().IceFlasksUniqueUpgradeToggled[upgrade] = true;
    }

    void AutomateRed()
    {
        data().AssemblySamplesAutomatingUnlocked[Red] = data().AssemblySamplesAutomatingToggled[Red] = true;
    }

    // The producer and the processor are initialised from this reference, so it has to stay
    // declared before them.
    FlasksAssembly& assembly = game.assembly;
    JuiceProducer& producer = assembly.JuiceProducers[Red];
    SampleProcessor& processor = assembly.SampleProcessors[Red];
    LargeNumber& juice = data().AssemblyJuice[Red];
    LargeNumber& charge = data().AssemblyProcessingChargeSamples;
};

TEST_F(AssemblyTest, ProducersWorkInWholeCyclesUntilTheyAreQuick)
{
    Step(100);
    EXPECT_EQ(juice, 0);

    data().AssemblyJuiceMystical[Red] = 1;
    Step(3.9);
    EXPECT_EQ(juice, 0);
    Step(0.2);
    EXPECT_EQ(juice, 1);

    // Six flasks give a cycle of 4 / 1.5^5, about 0.53 s, and still pay one cycle a frame. The
    // seventh brings it to about 0.35 s, and there the whole 10 s are paid as a rate, about 28.5
    // juice.
    data().AssemblyJuiceMystical[Red] = 6;
    Step(10);
    EXPECT_EQ(juice, 2);

    data().AssemblyJuiceMystical[Red] = 7;
    Step(10);
    EXPECT_THAT(juice, IsAbout(2 + 10 * std::pow(1.5, 6) / 4));
}

TEST_F(AssemblyTest, FrameByFrameAProducerMakesWhatItsRateSays)
{
    data().AssemblyJuiceMystical[Red] = 3; // About 1.778 s a cycle, which the frames do not divide.
    constexpr double Seconds = 60 * 60;
    constexpr int Frames = 30 * 60 * 60;
    // A cycle takes 53.3 frames. If the overshoot were lost, each would last 54, giving 2000
    // cycles in the hour instead of 2025, far outside the tolerance of one reward.
    for (int frame = 0; frame < Frames; ++frame)
        Step(Seconds / Frames);
    EXPECT_THAT(juice.ToDouble(),
                testing::DoubleNear((producer.PerSecond() * Seconds).ToDouble(), producer.Reward().ToDouble()));
}

TEST_F(AssemblyTest, CapPricesJumpWithEveryTwentyFlasks)
{
    struct Case {
        int tier, level, exponent;
    };
    // Purple takes six flasks a level, so it passes twenty between level 3 (18) and level 4 (24),
    // where the exponent leaps from 350 to 800. Red, at one a level, gets there at level 20: 360
    // instead of the 180 that steps of 5 would give.
    for (const auto& [tier, level, exponent] :
         {Case{Red, 0, 80}, {Red, 1, 85}, {Red, 20, 360}, {Purple, 3, 350}, {Purple, 4, 800}, {Black, 1, 580}}) {
        data().AssemblyJuiceMysticalCap[tier] = level;
        EXPECT_THAT(assembly.JuiceProducers[tier].Cost(), IsAbout(LargeNumber::Scientific(1, exponent)));
    }

    data().AssemblyJuiceMysticalCap = {};
    data().Energy = 3e80;
    EXPECT_TRUE(assembly.CanBuyJuice());
    producer.UpgradeCapJuice();
    producer.UpgradeCapJuice();
    EXPECT_EQ(producer.Cap(), 1);
    EXPECT_EQ(data().Energy, 2e80);
}

TEST_F(AssemblyTest, AllocationsStopAtTheCapAndAtTheFreeFlasks)
{
    struct Case {
        int tier, capLevel, owned, afterOne, afterMax;
    };
    // Flasks go in by whole steps, 2 for Orange and 6 for Purple, so 3 owned leave one over for
    // Orange and 5 are too few for Purple. Red stops at 599 even with a cap level of 600.
    for (const Case& c : {Case{Red, 10, 50, 1, 10},
                          {Red, 600, 1000, 1, 599},
                          {Orange, 5, 3, 2, 2},
                          {Purple, 3, 50, 6, 18},
                          {Purple, 3, 5, 0, 0},
                          {Red, 0, 5, 0, 0}}) {
        data().AssemblyJuiceMystical = {};
        data().AssemblyJuiceMysticalCap[c.tier] = c.capLevel;
        data().MasteryTiers[Red] = c.owned;
        JuiceProducer& row = assembly.JuiceProducers[c.tier];
        row.AllocateJuice();
        EXPECT_EQ(row.Flasks(), c.afterOne);
        row.MaxAllocateJuice();
        EXPECT_EQ(row.Flasks(), c.afterMax);
        EXPECT_EQ(game.mastery.MysticalItems(), c.owned - c.afterMax);
    }
}

TEST_F(AssemblyTest, ARefundNeedsAnHourSinceTheLast)
{
    data().AssemblyJuiceMystical[Red] = 5;
    Step(3599);
    producer.RefundMystical();
    EXPECT_EQ(producer.Flasks(), 5);
    Step(1);
    producer.RefundMystical();
    EXPECT_EQ(producer.Flasks(), 0);
    EXPECT_EQ(producer.RefundCooldownLeft(), 3600);
}

TEST_F(AssemblyTest, APressRunsOneCycleAndFillsTheCharge)
{
    juice = 9;
    assembly.Process(Red);
    EXPECT_FALSE(processor.Processing());

    juice = 10;
    assembly.Process(Red);
    Step(2.4);
    EXPECT_EQ(processor.Samples(), 0);
    Step(0.01);
    EXPECT_EQ(processor.Samples(), 1);
    EXPECT_EQ(juice, 0);

    juice = 400;
    assembly.Process(Red);
    Step(0.001);
    Step(0.001);
    EXPECT_EQ(processor.Samples(), 2);
    EXPECT_EQ(charge, 2);
}

TEST_F(AssemblyTest, AutomationIsPaidOnceAndFillsTheChargeOnlyWithTheIceUpgrade)
{
    // ManageAutomateSample buys the automation on its first call, for 1e100, and switches it off
    // on the next; trying to unlock it again takes nothing.
    data().Energy = 3e100;
    juice = 30;
    processor.ManageAutomateSample();
    Step(5);
    EXPECT_EQ(charge, 0);
    SwitchOn(FlaskIceUpgrade::AutomatedSamplesCharge);
    Step(5);
    EXPECT_EQ(processor.Samples(), 2);
    EXPECT_EQ(charge, 1);

    processor.ManageAutomateSample();
    processor.UnlockAutomateSample();
    EXPECT_FALSE(processor.AutomationOn());
    EXPECT_EQ(data().Energy, 2e100);
}

TEST_F(AssemblyTest, AContinuousProcessorMakesOnlyWhatItsJuicePaysFor)
{
    AutomateRed();
    juice = 10'000;
    Step(1);
    EXPECT_THAT(processor.Samples(), IsAbout(10.1));
    EXPECT_THAT(juice, IsAbout(10'000 - 101));

    premiumData().DiamondFlaskUpgradeLevels[FlaskDiamondUpgrade::Assembly] = 10'000;
    data().AssemblySamples = {};
    juice = 400;
    ASSERT_GT(processor.PerSecond(), 40);
    Step(1);
    Step(1);
    EXPECT_EQ(juice, 0);
    EXPECT_EQ(processor.Samples(), 40);
}

TEST_F(AssemblyTest, TheChargeAutomatesAtDoubleSpeedForTenRealMinutes)
{
    charge = 99;
    assembly.ActivateProcessCharge();
    ASSERT_FALSE(data().AssemblyProcessingChargeActivated);
    charge = 1200;
    assembly.ActivateProcessCharge();
    assembly.ActivateProcessCharge();
    EXPECT_EQ(charge, 1100);
    EXPECT_EQ(data().AssemblyProcessingChargeGoal, 1000);

    juice = 10;
    Step(1.25);
    EXPECT_EQ(processor.Samples(), 1);
    EXPECT_THAT(data().AssemblyProcessingChargeGoal, IsAbout(998.75));

    // Game time runs five times as fast here, so a charge counted in it would end after some 120
    // updates. It is still on after 1.25 + 599 = 600.25 real seconds, and the next update ends it.
    game.GameDeltaTime = 5 * (game.RealDeltaTime = 1);
    for (int second = 0; second < 599; ++second)
        assembly.Update();
    EXPECT_TRUE(data().AssemblyProcessingChargeActivated);
    assembly.Update();
    EXPECT_FALSE(data().AssemblyProcessingChargeActivated);
    EXPECT_EQ(data().AssemblyProcessingChargeGoal, 100);

    SwitchOn(FlaskIceUpgrade::AutoActivateCharge);
    assembly.Update();
    EXPECT_TRUE(data().AssemblyProcessingChargeActivated);
}

TEST_F(AssemblyTest, AHoldRestartsItsProcessorUntilThePageIsLeft)
{
    data().AssemblyJuice[Orange] = 1e6;
    game.navigation.Go(NavEntry::Samples);
    // Half a second of holding brings nothing yet; two frames of 0.02 s then finish two samples.
    // Leaving the page drops the hold, so coming back does not resume it.
    assembly.Hold(Orange);
    Step(0.5);
    EXPECT_EQ(assembly.SumSamples(), 0);
    Step(0.02);
    Step(0.02);
    EXPECT_EQ(data().AssemblySamples[Orange], 2);
    EXPECT_EQ(assembly.SampleSelected, Orange);

    game.navigation.Go(NavEntry::Juice);
    Step(1);
    game.navigation.Go(NavEntry::Samples);
    Step(1);
    EXPECT_EQ(assembly.SumSamples(), 2);
}

TEST_F(AssemblyTest, TheWarehouseBoostsCraftingFuelAndFire)
{
    data().AssemblySamples[Red] = 220;
    data().AssemblySamples[Blue] = 1760;
    data().GoldenItems = 99;
    // The upgrade is switched on at the end of the first pass, so the second sees the gain
    // multiplied by 5. The factor applies before the 1 is added: 2 + 1 becomes 10 + 1, and Green,
    // without samples, stays at 1.
    for (const int gold : {1, 5}) {
        EXPECT_THAT(assembly.CraftingSpeedBoost(Red), IsAbout(gold * 2 + 1, 1e-7));
        EXPECT_THAT(assembly.CraftingCountBoost(Red), IsAbout(2 * gold * std::log(100) / std::log(5) + 1, 1e-7));
        EXPECT_THAT(assembly.FuelBoost(), IsAbout(0.4 * gold + 1, 1e-7));
        EXPECT_THAT(assembly.FireBoost(), IsAbout(0.5 * gold + 1, 1e-7));
        EXPECT_EQ(assembly.CraftingSpeedBoost(Green), 1);
        SwitchOn(FlaskIceUpgrade::GoldenWarehouse);
    }
}

} // namespace
} // namespace zendrik
