/*
 * Plays the assembly pages from juice to samples to the warehouse through taps, holds and waits,
 * and checks the texts drawn and the records behind them. Some tests write amounts straight into
 * the live records to set up the case they need; a Wait or a page opened after that lets the
 * screen catch up.
 */
#include "core/Maths.h"
#include "drive/ItemSearch.h"
#include "layers/FlasksAssembly.h"
#include "support/PlayTest.h"

#include <QQuickItem>

namespace zendrik {
namespace {

using namespace ItemTier;
using AssemblyPlay = PlayTest;

TEST_F(AssemblyPlay, MysticalFlasksBecomeJuiceThenSamplesThenBoosts)
{
    Driver& player = Start("assembly");
    player.Go("Assembly/Juice");
    for (int level = 0; level < 6; ++level)
        player.TapNamed("CapButton");
    // The six taps above set the 6 in "1/6"; this one puts in the first flask.
    player.Tap("Mystical Flask:");
    EXPECT_THAT(player.Texts(), Shows("Mystical Flask:\n1/6"));
    player.Tap("Max");
    player.Tap("Refund");
    EXPECT_EQ(data().AssemblyJuiceMystical[Red], 6);
    player.Wait(12);

    player.Go("Assembly/Samples");
    player.TapNamed("ProcessButton");
    player.Wait(6);
    EXPECT_EQ(data().AssemblySamples[Red], 1);
    player.Tap("Automate:");
    player.Wait(3);
    EXPECT_THAT(player.Texts(), Shows("Automate: On"));
    EXPECT_EQ(data().AssemblySamples[Red], 2);

    player.Go("Assembly/Warehouse");
    EXPECT_THAT(player.Texts(), Shows("1.28"));
    EXPECT_EQ(std::ranges::count_if(player.Texts(), [](auto& text) { return text.ends_with("Crafting Speed"); }),
              data().HighestResearch);
}

TEST_F(AssemblyPlay, HoldingAProcessorFillsTheCharge)
{
    Driver& player = Start("assembly");
    data().AssemblyJuice[Red] = 1e6;
    player.Go("Assembly/Samples");
    // Too early: the tap must not start the charge. The same tap further down does, once the hold
    // has filled it.
    player.Tap("Samples Needed!");
    EXPECT_FALSE(data().AssemblyProcessingChargeActivated);

    player.Hold(4, "Process Juice");
    // Lets the release take effect, so that the amount noted next is final and a further second
    // adds nothing.
    player.Wait(0.1);
    const LargeNumber made = data().AssemblySamples[Red];
    player.Wait(1);
    EXPECT_EQ(data().AssemblySamples[Red], made);

    player.Tap("Samples Needed!");
    player.Wait(1);
    EXPECT_THAT(player.Texts(), Shows("2x Processing + Automation: 9:5"));
    EXPECT_GT(data().AssemblySamples[Red], made);
}

TEST_F(AssemblyPlay, AChargeAHairShortOfItsGoalNeitherReadsNorLooksReady)
{
    Driver& player = Start("assembly");
    globalData().Monospace = false;
    player.Go("Assembly/Samples");
    // The goal wears down by a thousandth a second, to about 1,999,800 here.
    data().AssemblyProcessingChargeGoal = 2e6;
    data().AssemblyProcessingChargeSamples = 1'999'700;
    player.Wait(0.1);
    ASSERT_FALSE(game().assembly.CanActivateCharge());
    // The amount is cut down to 1.999M and the goal brought up to 2.000M, so that 1,999,700 of
    // about 1,999,800 does not read as reached.
    EXPECT_THAT(player.Texts(), Shows("1.999M/2.000M Samples Needed!"));
    const QObject* charge =
        ItemNamed(*driver->window.rootObject(), "ChargeButton")->property("widget").value<QObject*>();
    // The true share is about 0.99995, which could pass for a full bar.
    EXPECT_LE(charge->property("fill").toFloat(), Methods::AlmostFull);
}

TEST_F(AssemblyPlay, APressOnARowPutsItOnTheBench)
{
    Driver& player = Start("dark-flasks");
    player.Go("Assembly/Juice");
    player.Tap("AssemblySheet\" index=8");
    EXPECT_THAT(player.Texts(), Shows("Black Juice"));

    player.Go("Assembly/Samples");
    player.Tap("Process Juice", 1 + Blue);
    EXPECT_THAT(player.Texts(), Shows("Blue Sample"));
    EXPECT_TRUE(game().assembly.SampleProcessors[Blue].Processing());
}

} // namespace
} // namespace zendrik
