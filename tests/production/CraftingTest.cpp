/*
 * Steps the crafting slots by chosen amounts of time and checks what they take, make and keep.
 * Each slot has a tier and a progress time; Red is paid in Energy and a later tier in items of the
 * one below. Slow crafts finish one at a time, while very fast ones flow as a rate. Tests set
 * slots and balances in data() first, then call the crafting step directly so that other systems
 * leave the balances alone.
 */
#include "production/Crafting.h"

#include "adventure/Potions.h"
#include "adventure/Skilling.h"
#include "layers/FireUpgradeIds.h"
#include "layers/IceUpgradeIds.h"
#include "premium/IAPManager.h"
#include "production/Mastery.h"
#include "production/NewAccelerators.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

using namespace ItemTier;

class CraftingTest : public GameTest {
protected:
    // Three researched tiers allow Red, Orange and Yellow, and leave Green as the first that is
    // refused.
    CraftingTest() { data().CurrentResearch = 3; }

    /// The crafting step alone, so that no Energy comes in.
    void Step(double seconds)
    {
        game.GameDeltaTime = seconds;
        crafting.Update();
    }

    // Writes the tiers straight into data(), so progress is not reset as it is by a change through
    // Crafting.
    void SetSlots(std::initializer_list<int> tiers)
    {
        data().CraftingSlots = static_cast<int>(tiers.size());
        std::ranges::copy(tiers, data().CraftingSlotID.begin());
    }

    // This much Energy in the pool brings a Red craft under 0.1 seconds, where crafting goes over
    // to a flow.
    void MakeContinuous() { data().Normal[AcceleratorId::CraftingSpeed] = {.Energy = 1e60, .Unlocked = true}; }

    Crafting& crafting = game.crafting;
};

TEST_F(CraftingTest, RedTakesThreeSecondsAndMayUseTheLastEnergy)
{
    data().Energy = 10;
    Step(2.9);
    EXPECT_EQ(data().Items[Red], 0);
    Step(0.2);
    EXPECT_EQ(data().Energy, 0);
    EXPECT_EQ(data().Items[Red], 1);
    EXPECT_EQ(data().ItemsTotal[Red], 1);
    // The part of the frame past the craft counts toward the next one.
    EXPECT_THAT(data().CraftingTime[0], IsAbout(0.1));
    // Red is not being mastered, so the craft gives no XP.
    EXPECT_EQ(data().MasteryXP[Red], 0);
}

TEST_F(CraftingTest, ALaterSlotWaitsWithAFullBarUntilOneItemCanStay)
{
    SetSlots({Orange, Orange});
    data().Mastering[Orange] = true;
    data().Items[Red] = 20;
    // Each Orange costs 10 Red and takes 30 seconds. The first slot brings 20 Red down to 10; the
    // second would take them to 0, so it holds at 30 until 11 are there.
    Step(100);
    EXPECT_EQ(data().Items[Orange], 1);
    EXPECT_EQ(data().Items[Red], 10);
    EXPECT_EQ(data().CraftingTime[1], 30);

    // A frame that holds more than a craft makes one, and keeps nothing toward the next.
    EXPECT_EQ(data().CraftingTime[0], 0);

    data().Items[Red] = 11;
    Step(0.01);
    EXPECT_EQ(data().Items[Orange], 2);
    EXPECT_EQ(data().Items[Red], 1);
    // The time it waited counts toward nothing.
    EXPECT_EQ(data().CraftingTime[1], 0);
    EXPECT_EQ(data().MasteryXP[Orange], 2 * game.mastery.XPGain());
}

TEST_F(CraftingTest, SlotsWithoutAResearchedItemIdleOrFallBackToRed)
{
    // With three tiers researched, Green keeps its progress of 7 but gains none. A tier past the
    // last idles as well, while -1 is turned into Red and begins to craft.
    SetSlots({Green, TierCount, -1});
    data().CraftingTime[0] = 7;
    Step(1);
    EXPECT_EQ(data().CraftingTime[0], 7);
    EXPECT_EQ(data().CraftingTime[1], 0);
    EXPECT_EQ(data().CraftingSlotID[2], Red);
    EXPECT_EQ(data().CraftingTime[2], 1);
}

TEST_F(CraftingTest, FastCraftsFlow)
{
    MakeContinuous();
    ASSERT_LT(crafting.CraftingTime(Red), 0.1);
    data().Mastering[Red] = true;
    // Energy for two seconds leaves 1.5 seconds' worth after half a second, so nothing limits the
    // flow.
    data().Energy = crafting.UsageProduction(Red) * 2;
    Step(0.5);
    EXPECT_THAT(data().Energy, IsAbout(crafting.UsageProduction(Red) * 1.5));
    EXPECT_THAT(data().ItemsTotal[Red], IsAbout(crafting.CraftingProduction(Red) / 2));
    EXPECT_THAT(data().MasteryXP[Red], IsAbout(crafting.MasteryProduction(Red) / 2));
}

TEST_F(CraftingTest, AStarvedFlowMakesOneCraftASecondAndNeverOverdraws)
{
    MakeContinuous();
    // The stock cannot pay for the full rate, so the flow drops to one craft a second at 10
    // Energy: half a second takes 5 and makes 0.5. The next 1.5 seconds would take 15 from the
    // remaining 10, and Energy stops at 0. After that a further second makes nothing.
    data().Energy = 15;
    Step(0.5);
    EXPECT_EQ(data().Items[Red], 0.5);
    EXPECT_EQ(data().Energy, 10);
    Step(1.5);
    EXPECT_EQ(data().Energy, 0);
    Step(1);
    EXPECT_EQ(data().Items[Red], 2);
}

TEST_F(CraftingTest, AcceleratorsActOnlyOnceUnlocked)
{
    const auto ids = {AcceleratorId::CraftingSpeed, AcceleratorId::CraftingCount, AcceleratorId::CraftingCost};
    for (AcceleratorId id : ids)
        data().Normal[id].Energy = 1e30;
    EXPECT_EQ(crafting.CraftingTime(Orange), 30);
    EXPECT_EQ(crafting.CraftingCount(Orange), 1);
    EXPECT_EQ(crafting.CraftingCost(Orange), 10);

    for (AcceleratorId id : ids)
        data().Normal[id].Unlocked = true;
    EXPECT_LT(crafting.CraftingTime(Orange), 30);
    EXPECT_GT(crafting.CraftingCount(Orange), 1);
    EXPECT_LT(crafting.CraftingCost(Orange), 10);
}

TEST_F(CraftingTest, AnItemAcceleratorSpeedsItsOwnTierAndAGoldenOneAll)
{
    data().Item[Orange].Energy = 1e9;
    EXPECT_EQ(crafting.CraftingTime(Red), 3);
    // The effect is damped so that 1 stays neutral: 1 / 5 + 0.8 = 1. An effect of 6 would divide
    // the time by 2.
    EXPECT_THAT(crafting.CraftingTime(Orange), IsAbout(30 / (game.accelerators.ItemEffectThis(Orange) / 5 + 0.8)));
    data().Item[ItemAcceleratorId::GoldenEffect].Energy = 1e30;
    EXPECT_LT(crafting.CraftingTime(Red), 3);
}

TEST_F(CraftingTest, TubesHaveTheirOwnBoosts)
{
    Enter(ContentLayer::Tubes);
    data().CraftingResearchAdTimer = 60;
    premiumData().PermanentBoostsToggled[PermanentBoost::Crafting] = true;
    data().IceTubesUniqueUpgradeBought[TubeIceUpgrade::CraftingSpeed] = true;
    // 2,500 / 2 / 5 is 250 seconds. The ice upgrade is bought but switched off, so its factor of
    // 10 waits for the toggle, which brings 25.
    EXPECT_EQ(crafting.CraftingTime(Orange), 2'500 / 2 / 5);
    data().IceTubesUniqueUpgradeToggled[TubeIceUpgrade::CraftingSpeed] = true;
    EXPECT_EQ(crafting.CraftingTime(Orange), 2'500 / 2 / 5 / 10);

    for (SkillId skill : {SkillId::SodaFactory, SkillId::MoreTubez}) {
        data().SkillUnlocked[skill] = true;
        data().SkillLevel[skill] = 10;
    }
    const LargeNumber shared = 5 * game.skilling.SkillEffect(SkillId::MoreTubez);
    EXPECT_GT(shared, 5);
    EXPECT_THAT(crafting.CraftingCount(Black), IsAbout(shared));
    // MoreTubez raises both tiers, but SodaFactory adds to Orange and not to Black.
    EXPECT_THAT(crafting.CraftingCount(Orange), IsAbout(shared * game.skilling.SkillEffect(SkillId::SodaFactory)));

    const CraftingRecipe recipe = crafting.Recipes()[Orange];
    EXPECT_EQ(recipe.cost, crafting.CraftingCost(Orange));
    EXPECT_EQ(recipe.count, crafting.CraftingCount(Orange));
    EXPECT_EQ(recipe.seconds, crafting.CraftingTime(Orange));
}

TEST_F(CraftingTest, SlotPricesSteepenAtEight)
{
    // Up to 7 owned slots the price is 10^(owned + 1). From 8 on each slot adds three zeros to
    // 1e10, so 44 owned gives 10 + 3 * 36 = 118 zeros.
    for (const auto& [owned, price] : {std::pair{1, 100.0}, {7, 1e8}, {8, 1e10}, {9, 1e13}, {44, 1e118}}) {
        data().CraftingSlots = owned;
        EXPECT_EQ(crafting.CraftingSlotCosts(), price) << owned;
    }
    // This Energy could pay for either purchase, so price is not what holds the count at
    // MaxCraftingSlots.
    data().Energy = 1e200;
    crafting.BuyCraftingSlots();
    crafting.BuyCraftingSlots();
    EXPECT_EQ(data().CraftingSlots, MaxCraftingSlots);
}

TEST_F(CraftingTest, TheAutobuyerNeedsItsUpgradeAndBuysOneSlotAFrame)
{
    // The first two slots cost 100 and 1,000, which leaves 50. They are bought in separate steps,
    // and the third step cannot pay 10,000. Steps of no length are enough for the autobuyer.
    data().Energy = 1'150;
    crafting.ToggleAutobuyCraftingSlot();
    Step(0);
    EXPECT_EQ(data().CraftingSlots, 1);
    data().NormalUpgradeLevel[FireUpgradeId::CraftingSlotAutobuyer] = 1;
    for (int expected : {2, 3, 3}) {
        Step(0);
        EXPECT_EQ(data().CraftingSlots, expected);
    }
    EXPECT_EQ(data().Energy, 50);
}

TEST_F(CraftingTest, OnlyARealChangeOrBackLosesProgress)
{
    SetSlots({Yellow, Yellow});
    Step(1);
    // None of the three calls changes a slot: the tier after Yellow is not researched, Yellow is
    // already set, and Green is refused. The second of progress must therefore survive.
    crafting.Next();
    crafting.ChangeAll(Yellow);
    crafting.ChangeAll(Green);
    EXPECT_EQ(crafting.ItemsCrafting(Yellow), 2);
    EXPECT_EQ(data().CraftingTime[0], 1);

    crafting.ChangeAll(Red);
    EXPECT_EQ(crafting.ItemsCrafting(Red), 2);
    EXPECT_EQ(data().CraftingTime[1], 0);

    Step(1);
    // Back resets the selected slot even on Red, where there is no lower tier to go to, and leaves
    // the other slot's progress alone.
    crafting.Back();
    EXPECT_EQ(crafting.CurrentCraftingSlotID(), Red);
    EXPECT_EQ(data().CraftingTime[0], 0);
    EXPECT_EQ(data().CraftingTime[1], 1);
}

TEST_F(CraftingTest, TheSelectionStaysWithinTheSlotsOfTheEnteredLayer)
{
    data().CraftingSlots = 9;
    game.controller.playerData.Tubes.CraftingSlots = 3;
    // Slot 8 exists on the old layer but not among the three of the new one, so the selection
    // moves to the last of them, 2.
    crafting.StartCrafting(8);
    Enter(ContentLayer::Tubes);
    EXPECT_EQ(crafting.SlotSelected(), 2);
}

} // namespace
} // namespace zendrik
