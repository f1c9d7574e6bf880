/*
 * Follows Energy, items and Golden Items into the accelerators' pools and checks the effects that
 * come out. A row names a family and an id, and the id indexes that family's records in data().
 * Spending, holding and generators fill a pool, and a curve chosen by layer and family turns it
 * into a factor that starts at 1. Unlocking and selecting are separate states, so several tests
 * set the records directly to reach one of them.
 */
#include "adventure/Skills.h"
#include "layers/FireUpgradeIds.h"
#include "production/AcceleratorCurves.h"
#include "production/Crafting.h"
#include "production/NewAccelerators.h"
#include "production/Prestige.h"
#include "support/GameTest.h"
#include "ui/Navigation.h"

#include <cmath>

namespace zendrik {
namespace {

using enum AcceleratorFamily;
using enum ContentLayer;

// Normal and Booster rows share the AcceleratorId numbers, so the family is what tells two rows
// with the same id apart.
constexpr AcceleratorRow RowOf(AcceleratorFamily family, AcceleratorId id)
{
    return {family, static_cast<int>(id)};
}

constexpr AcceleratorRow Speed = RowOf(Normal, AcceleratorId::CraftingSpeed);
constexpr AcceleratorRow SpeedBooster = RowOf(Booster, AcceleratorId::CraftingSpeed);
constexpr AcceleratorRow RedItems{Item, ItemTier::Red};
constexpr AcceleratorRow GoldenEffect{Item, ItemAcceleratorId::GoldenEffect};

struct AcceleratorsTest : GameTest {
    NewAccelerators& accelerators = game.accelerators;
};

TEST_F(AcceleratorsTest, EveryCurveStartsAtOneAndReachesItsKnownValue)
{
    const struct {
        ContentLayer layer;
        AcceleratorFamily family;
        LargeNumber pool;
        std::vector<double> effects;
    } cases[] = {
        {Flasks,
         Normal,
         TenTo(900),
         {1881.025, 7.691002, 30.88311, 6.516607e168, 7.943276e-7, 9.354624, 314.6633, 3.909021, 3.162278e82, 5000001}},
        {Tubes,
         Normal,
         TenTo(900),
         {1285.748, 5.47418, 10.41415, 3.083341e127, 7.943276e-7, 5.44034, 58.83752, 3.616476, 5.623413e21, 8892.397}},
        {Flasks,
         Booster,
         TenTo(900),
         {871, 7.567961, 30.06888, 2.811707e124, 0.9264124, 8.98782, 280.4183, 3.839478, 2160.253, 9.891397}},
        {Tubes,
         Booster,
         TenTo(900),
         {1813.956, 7.615632, 30.01724, 5e140, 0.9264124, 8.691344, 214.456, 3.478566, 499.2892, 4.749471}},
        {Flasks,
         Item,
         1e50,
         {3e18, 6.324555e17, 2e17, 6.324555e16, 2e16, 6.324555e15, 2e16, 3.162278e12, 1e10, 5.623413e15, 3.531344e13}},
        {Tubes,
         Item,
         1e50,
         {3990526, 647188.3, 115089, 22441.37, 4798.666, 1125.683, 290.088, 82.47606, 1e7, 6295.627, 7.905694e7}},
    };
    // The one-argument Effect reads the stored pool, empty here, and must give exactly 1; the
    // other takes the pool from the table. The at() call throws if a family has more ids than its
    // list has values, so a new accelerator needs a value in each of its lists.
    for (const auto& [layer, family, pool, effects] : cases) {
        Enter(layer);
        for (int id = 0; id < AcceleratorCount(family); ++id) {
            SCOPED_TRACE(testing::Message() << "expecting " << effects.at(id));
            EXPECT_EQ(accelerators.Effect({family, id}), 1);
            EXPECT_THAT(accelerators.Effect({family, id}, pool), IsAbout(effects.at(id), 1e-6));
        }
    }
}

TEST(AcceleratorCurves, JumpAtTheirThresholdsAndFlattenAboveTheSoftCap)
{
    // Below the threshold the effect is exactly 1, and at the threshold it jumps: 999 gives 1 and
    // 1000 gives about 1.082.
    EXPECT_EQ(NormalEffectBase(Flasks, AcceleratorId::ResearchSpeed, 999), 1);
    EXPECT_THAT(NormalEffectBase(Flasks, AcceleratorId::ResearchSpeed, 1000), IsAbout(1.082, 1e-3));
    EXPECT_EQ(BoosterEffectBase(Tubes, AcceleratorId::CraftingCount, 9e59), 1);
    EXPECT_THAT(BoosterEffectBase(Tubes, AcceleratorId::CraftingCount, 1e60), IsAbout(2.416, 1e-3));

    // At 1e900 the table above has 871 for this curve, which is 900 - 30 + 1. At 1e1200 the sum
    // starts from 1100 instead of 1200, so the growth has slowed.
    EXPECT_THAT(BoosterEffectBase(Flasks, AcceleratorId::CraftingSpeed, TenTo(1200)), IsAbout(1100 - 30 + 1));
    EXPECT_THAT(ItemEffectBase(Flasks, ItemTier::Black, TenTo(1230)), IsAbout(TenTo(600)));
}

TEST_F(AcceleratorsTest, OutsideFactorsCountEachTimeTheyOccurAndSpareCraftingCost)
{
    Enter(Tubes);
    for (SkillId skill : {SkillId::SpeedOfLight, SkillId::SpeedOfNumbers}) {
        data().SkillUnlocked[skill] = true;
        data().SkillLevel[skill] = 10;
    }
    data().TubesUniqueUpgradeLevel[TubeFireUpgrade::AcceleratorEffect] = 20;
    // SpeedOfLight gives 1.005^10 and SpeedOfNumbers 1.01^10, together about 1.161. The normal
    // family counts light a second time and adds 1.01^20 from the fire upgrade, which makes own
    // about 1.489.
    const double light = std::pow(1.005, 10);
    const double skills = light * std::pow(1.01, 10);
    const double own = skills * light * std::pow(1.01, 20);

    EXPECT_THAT(accelerators.Effect(RedItems), IsAbout(skills));
    EXPECT_THAT(accelerators.Effect(SpeedBooster), IsAbout(skills));
    EXPECT_THAT(accelerators.NormalEffectThis(AcceleratorId::NormalAccelerators), IsAbout(own));
    // Speed carries own once for itself and once through NormalAccelerators, whose effect
    // multiplies it: 1.489 squared is about 2.218.
    EXPECT_THAT(accelerators.Effect(Speed), IsAbout(own * own));
    // The factors would raise the cost if they reached it, so CraftingCost stays at exactly 1.
    EXPECT_EQ(accelerators.NormalEffectThis(AcceleratorId::CraftingCost), 1);
}

TEST_F(AcceleratorsTest, UnlockingPaysOnceAndSelectsAllButBoosters)
{
    data().Energy = 999;
    accelerators.Action(Speed);
    EXPECT_FALSE(accelerators.CanUnlock(Normal));
    EXPECT_FALSE(accelerators.Record(Speed).Unlocked);

    // The price is 1000. Action unlocks and selects the row, and the Unlock after it must not
    // charge again, so 2500 ends at 1500.
    data().Energy = 2500;
    EXPECT_TRUE(accelerators.CanUnlock(Normal));
    accelerators.Action(Speed);
    accelerators.Unlock(Speed);
    EXPECT_EQ(data().Energy, 1500);
    EXPECT_EQ(accelerators.Selected(Normal), Speed);

    data().Energy = 1e30;
    // A booster takes two actions, the first to unlock it and the second to select it.
    accelerators.Action(SpeedBooster);
    EXPECT_EQ(accelerators.Selected(Booster), std::nullopt);
    accelerators.Action(SpeedBooster);
    EXPECT_EQ(accelerators.Selected(Booster), SpeedBooster);

    data().GoldenItems = 3e30;
    accelerators.Action(GoldenEffect);
    EXPECT_EQ(data().GoldenItems, 2e30);
    EXPECT_EQ(accelerators.Selected(Item), GoldenEffect);
}

TEST_F(AcceleratorsTest, TheMasteryAcceleratorsWaitForMastery)
{
    // Energy far above the prices leaves MasteryUnlocked as the condition that decides.
    data().Energy = 1e200;
    for (bool mastery : {false, true}) {
        data().MasteryUnlocked = mastery;
        for (AcceleratorFamily family : {Normal, Booster}) {
            accelerators.Unlock(RowOf(family, AcceleratorId::Mastery));
            EXPECT_EQ(accelerators.Record(RowOf(family, AcceleratorId::Mastery)).Unlocked, mastery);
        }
    }
}

TEST_F(AcceleratorsTest, ASpendMovesTheSlidersShareAndNeverMoreThanThereIs)
{
    data().Item[RedItems.ID].Unlocked = true;
    accelerators.Spend(RedItems);
    EXPECT_EQ(accelerators.Selected(Item), std::nullopt);

    // The share runs in a line from a tenth at 0 to the whole at 1: 0.5 moves 0.1 + 0.9 * 0.5 =
    // 55%, or 550 of 1000. A slider of 7 counts as 1, so the balance cannot go negative.
    for (const auto& [slider, moved] : {std::pair{0.F, 100}, {0.5F, 550}, {1.F, 1000}, {7.F, 1000}}) {
        data().Items[ItemTier::Red] = 1000;
        data().Item[RedItems.ID].Energy = 5;
        accelerators.SetRate(slider);
        accelerators.Spend(RedItems);
        EXPECT_EQ(accelerators.Record(RedItems).Energy, 5 + moved);
        EXPECT_EQ(data().Items[ItemTier::Red], 1000 - moved);
    }

    // NaN added to a pool would stay there through all later sums, so the pool has to remain at 0.
    data().Energy = LargeNumber::NaN();
    accelerators.Spend(Speed);
    EXPECT_EQ(accelerators.Record(Speed).Energy, 0);
}

TEST_F(AcceleratorsTest, AHoldRepeatsAfterHalfASecondAndEndsWithItsPage)
{
    data().Item[GoldenEffect.ID].Unlocked = true;
    data().GoldenItems = 100;
    accelerators.SetRate(0);
    game.navigation.Show(Panel::AcceleratorsItems);

    accelerators.Hold(GoldenEffect);
    // Two quarter frames reach the half second without a spend. The next two frames each take a
    // tenth of what is left: 100, 90, 81.
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(data().GoldenItems, 100);
    Frame();
    Frame();
    EXPECT_EQ(data().GoldenItems, 81);

    // The frame on the other page ends the hold, so coming back to the items page does not resume
    // it.
    game.navigation.Show(Panel::AcceleratorsNormal);
    Frame();
    game.navigation.Show(Panel::AcceleratorsItems);
    Wait(1);
    EXPECT_EQ(data().GoldenItems, 81);
}

TEST_F(AcceleratorsTest, AGeneratorIsBoughtOnceAndFeedsOnlyWhileUnlocked)
{
    data().CurrentResearch = 1;
    data().Items[ItemTier::Red] = 1000;
    data().NormalUpgradeLevel[FireUpgradeId::GeneratorShare] = 4;
    data().Fire = 12;
    // The generator costs 5 Fire. The second call finds it bought and takes nothing, so 12 becomes
    // 7, and the booster's generator is not bought with those 7.
    accelerators.BuyGenerator(Speed);
    accelerators.BuyGenerator(Speed);
    accelerators.BuyGenerator(SpeedBooster);
    EXPECT_EQ(data().Fire, 7);
    EXPECT_FALSE(accelerators.Record(SpeedBooster).GeneratorUnlocked);

    Frame();
    EXPECT_EQ(accelerators.Record(Speed).Energy, 0);

    data().Normal[Speed.ID].Unlocked = true;
    const LargeNumber income = game.controller.EnergyPerSecond();
    // With an income of 0 the check on the fed pool would prove nothing.
    ASSERT_GT(income, 0);
    Frame(0.1);
    // Four levels of GeneratorShare give 5% of the income, where the rate without levels is 1%,
    // and the frame lasts 0.1 seconds.
    EXPECT_THAT(accelerators.Record(Speed).Energy, IsAbout(income * 0.05 * 0.1));
}

TEST_F(AcceleratorsTest, ItemGeneratorsFollowTheSlotsAndThePassiveGoldenItems)
{
    data().CraftingSlots = 3;
    data().CraftingSlotID[1] = ItemTier::Orange;
    // Slots 0 and 2 make Red and slot 1 makes Orange, so the rate is two slots times 1%.
    EXPECT_THAT(accelerators.GeneratorRate(RedItems), IsAbout(game.crafting.CraftingProduction(ItemTier::Red) * 0.02));

    data().PrestigeEnergy = 1e20;
    // Without GoldenPerSecond there is no passive income to take a share of. Three levels pay 3%
    // of the gains each second, and the generator adds 1% of that.
    EXPECT_EQ(accelerators.GeneratorRate(GoldenEffect), 0);
    data().NormalUpgradeLevel[FireUpgradeId::GoldenPerSecond] = 3;
    EXPECT_THAT(accelerators.GeneratorRate(GoldenEffect), IsAbout(game.prestige.PrestigeGains() * 0.03 * 0.01));
}

TEST_F(AcceleratorsTest, BrokenPoolsAreEmptied)
{
    data().Normal[Speed.ID].Energy = -5;
    data().Item[RedItems.ID].Energy = LargeNumber::NaN();
    // One frame turns a negative or NaN pool into 0, even though neither row is unlocked.
    Frame();
    EXPECT_EQ(accelerators.Record(Speed).Energy, 0);
    EXPECT_EQ(accelerators.Record(RedItems).Energy, 0);
}

} // namespace
} // namespace zendrik
