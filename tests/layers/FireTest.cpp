/*
 * Checks how fuel burns into fire and how both are spent. Burn runs Update for a chosen time; a
 * finished burn pays fire according to the fuel, which is kept, and fire then buys upgrades by
 * hand, through CanBuy or through BuyMax. BuyMax is held to the result of a loop over single
 * purchases. Prices come from a free function and are tested without a game.
 */
#include "layers/Fire.h"

#include "layers/Ice.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

using enum ContentLayer;

class FireTest : public GameTest {
protected:
    FireTest() { data().FireUnlocked = true; }

    void Burn(double seconds)
    {
        game.GameDeltaTime = seconds;
        fire.Update();
    }

    Fire& fire = game.fire;
};

TEST_F(FireTest, PaysOneBurnAFrameAndKeepsTheFuel)
{
    data().Fuel = 7;
    Burn(89);
    EXPECT_EQ(data().Fire, 0);
    // However long the frame, one burn is paid, and the time beyond it is dropped: the timer reads
    // 0 afterwards.
    Burn(1'000);
    EXPECT_THAT(data().Fire, IsAbout(7));
    EXPECT_EQ(data().FireTotal, data().Fire);
    EXPECT_EQ(data().Fuel, 7);
    EXPECT_EQ(fire.CurrentBurnTime, 0);
}

TEST_F(FireTest, FrameByFrameBurnsAsFastAsItsRateSays)
{
    data().Fuel = 1;
    data().BurnSpeedLevel = 45; // About 1.2347 s a burn, which the frames do not divide.
    constexpr double Seconds = 60 * 60;
    constexpr int Frames = 30 * 60 * 60;
    // A burn takes just over 37 frames. Starting each from zero would stretch it to 38 and lose
    // about 73 of the hour's 2916 burns.
    for (int frame = 0; frame < Frames; ++frame)
        Burn(Seconds / Frames);
    EXPECT_THAT(data().Fire.ToDouble(), testing::DoubleNear((fire.FirePerSecond() * Seconds).ToDouble(), 1));
}

TEST_F(FireTest, RestsWithoutFuelWhileLockedAndInFreezeMode)
{
    Burn(10);
    data().Fuel = 1;
    data().FireUnlocked = false;
    Burn(10);
    data().FireUnlocked = data().FreezeMode = true;
    Burn(10);
    EXPECT_EQ(fire.CurrentBurnTime, 0);
}

TEST_F(FireTest, BurnSpeedCountsFiftyLevelsAndTheAdDoublesSpeedAndReward)
{
    data().Fuel = 1;
    // The 0.7667 s below are 90 / 1.1^50, so levels 51 to 60 add nothing and the upgrade is no
    // longer offered.
    data().BurnSpeedLevel = 60;
    EXPECT_NEAR(fire.BurnTime(), 0.7667, 1e-4);
    EXPECT_FALSE(fire.IsOffered(FuelUpgrade::BurnSpeed));

    const LargeNumber rate = fire.FirePerSecond();
    data().FireBurningAdTimer = 1;
    EXPECT_NEAR(fire.BurnTime(), 0.3833, 1e-4);
    EXPECT_THAT(fire.FirePerSecond(), IsAbout(4 * rate));
}

TEST_F(FireTest, RewardFollowsTheLayersUpgrades)
{
    // Two levels of FireGains multiply by 2.5 twice on Flasks and by 5 twice on Tubes. Three
    // levels of DoubleFire bring another 2^3 = 8 on Flasks, for 500 in all; on Tubes they are set
    // as well but do not count, which leaves 250.
    for (const auto& [layer, reward] : {std::pair{Flasks, 10 * 2.5 * 2.5 * 8}, {Tubes, 10 * 5 * 5}}) {
        Enter(layer);
        data().Fuel = 10;
        data().NormalUpgradeLevel[FireUpgradeId::FireGains] = 2;
        data().FlaskUniqueUpgradeLevel[FlaskFireUpgrade::DoubleFire] = 3;
        EXPECT_THAT(fire.FireReward(), IsAbout(reward));
    }
}

TEST_F(FireTest, FuelUpgradesArePaidFromTheirOwnPurses)
{
    data().FuelGainsLevel = 3;
    data().BurnSpeedLevel = 10;
    data().Fire = 5e9 + 1;
    data().Fuel = 256'002;
    // Each purse holds one price and a small rest: 5e9 fire and 256'000 fuel. The second round of
    // presses can pay for neither upgrade, so each level rises by one.
    for (int press = 0; press < 2; ++press) {
        fire.BuyFuelUpgrade(FuelUpgrade::FuelGains);
        fire.BuyFuelUpgrade(FuelUpgrade::BurnSpeed);
    }
    EXPECT_EQ(data().Fire, 1);
    EXPECT_EQ(data().Fuel, 2);
    EXPECT_EQ(data().BurnSpeedLevel, 11);
    EXPECT_THAT(fire.FuelGains(ItemTier::Yellow), IsAbout(4 * 16));
}

TEST(FirePrices, LeaveTheirCurvesAtTheBreaks)
{
    using enum FireUpgradeId;
    // The rows straddle the breaks. FireGains on Flasks goes from 2'500 * 6^2 to 2'500 * 7^3, and
    // GoldenGains on Tubes even gets cheaper, from 25 * 5^59 to 25 * 4^60, while Cylinders keeps
    // the base of 5.
    const struct {
        ContentLayer layer;
        FireUpgradeId id;
        int level;
        LargeNumber price;
    } cases[] = {
        {Flasks, FireGains, 2, 90'000},
        {Flasks, FireGains, 3, 2'500 * 343},
        {Tubes, FireGains, 2, 250 * 625},
        {Flasks, GoldenGains, 34, 3'000 * Pow(2, 34)},
        {Flasks, GoldenGains, 35, 3'000 * Pow(4, 35)},
        {Tubes, GoldenGains, 59, 25 * Pow(5, 59)},
        {Tubes, GoldenGains, 60, 25 * Pow(4, 60)},
        {Cylinders, GoldenGains, 60, 25 * Pow(5, 60)},
        {Flasks, AutoResearch, 4, 25 * 50'625},
        {Flasks, AutoResearch, 5, 2e8},
        {Tubes, AutoResearch, 8, 1e38},
        {Tubes, AutoResearch, 9, 0},
        {Cylinders, AutoResearch, 5, 5 * Pow(150, 5)},
    };
    for (const auto& [layer, id, level, price] : cases)
        EXPECT_THAT(PriceOf(id, layer, level), IsAbout(price)) << static_cast<int>(id) << " at " << level;
}

TEST_F(FireTest, AMaxedRowIsHiddenUnlessBoughtUpgradesAreShown)
{
    // No fire is given, so this level is free; the second press finds the row at its maximum.
    fire.BuyUpgrade(FireUpgradeId::UnlockGenerators);
    fire.BuyUpgrade(FireUpgradeId::UnlockGenerators);
    EXPECT_EQ(fire.Level(FireUpgradeId::UnlockGenerators), 1);
    EXPECT_FALSE(fire.HasRow(FireUpgradeId::UnlockGenerators));
    fire.ToggleBoughtUpgrades();
    EXPECT_TRUE(fire.HasRow(FireUpgradeId::UnlockGenerators));
    EXPECT_FALSE(fire.HasRow(FireUpgradeId::AutoCraftingSlotAutobuyer));
}

TEST_F(FireTest, TheAutobuyerTakesOneLevelOfTheFirstAffordableRow)
{
    data().Fire = 1e12;
    // CanBuy just answers until the ice upgrade is bought and toggled; from then on each call also
    // buys one level, so two calls below fill the first two rows.
    EXPECT_TRUE(fire.CanBuy());
    EXPECT_FALSE(fire.Owns(FireUpgradeId::UnlockGenerators));

    data().IceNormalUpgradeBought[IceUpgradeId::AutobuyFireUpgrades] = true;
    data().IceNormalUpgradeToggled[IceUpgradeId::AutobuyFireUpgrades] = true;
    data().FireUnlocked = false;
    EXPECT_FALSE(fire.CanBuy());

    data().FireUnlocked = true;
    fire.CanBuy();
    fire.CanBuy();
    EXPECT_EQ(data().NormalUpgradeLevel, (Array<int, NormalFireUpgradeCount>{1, 1}));
    while (fire.CanBuy()) {
    }
    EXPECT_FALSE(fire.Owns(FireUpgradeId::AutoCraftingSlotAutobuyer));
}

TEST_F(FireTest, BuyMaxEqualsBuyingEachRowByHand)
{
    for (const ContentLayer layer : {Flasks, Tubes}) {
        Enter(layer);
        const Data start = data();
        for (const int exponent : {0, 3, 12, 40, 42, 68, 71, 73, 140, 1'000}) {
            data() = start;
            data().Fire = LargeNumber::Scientific(3, exponent);
            for (const FireUpgrade upgrade : FireUpgradesOf(layer)) {
                while (fire.Buyable(upgrade))
                    fire.BuyUpgrade(upgrade);
            }
            // Takes the result and puts the starting record back in one step, so BuyMax begins
            // from the same state.
            const Data byHand = std::exchange(data(), start);

            data().Fire = LargeNumber::Scientific(3, exponent);
            fire.BuyMax();
            EXPECT_EQ(data().Fire, byHand.Fire) << exponent;
            EXPECT_EQ(data().NormalUpgradeLevel, byHand.NormalUpgradeLevel) << exponent;
            EXPECT_EQ(data().FlaskUniqueUpgradeLevel, byHand.FlaskUniqueUpgradeLevel) << exponent;
            EXPECT_EQ(data().TubesUniqueUpgradeLevel, byHand.TubesUniqueUpgradeLevel) << exponent;
        }
    }
}

TEST_F(FireTest, BuyMaxEndsForAnyAmount)
{
    // None of these amounts may buy anything. The largest finite amount, further down, can pay for
    // level after level, and there MaxSavedLevel is what ends the buying.
    for (const LargeNumber amount : {LargeNumber::Infinity(), LargeNumber::NaN(), LargeNumber(-1)}) {
        data().Fire = amount;
        fire.BuyMax();
        EXPECT_EQ(fire.Level(FireUpgradeId::GeneratorShare), 0);
    }
    data().Fire = LargeNumber::Scientific(1, LargeNumber::MaxExponent);
    fire.BuyMax();
    EXPECT_EQ(fire.Level(FireUpgradeId::GeneratorShare), MaxSavedLevel);
}

} // namespace
} // namespace zendrik
