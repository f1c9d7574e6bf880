/*
 * Follows simulation fragments from being fetched, through purifying, to being converted into
 * singularity shards, and checks what is bought with them on the way. Fragments also pay for
 * reward levels, and singularity shards for the upgrades that speed up or enlarge the earlier
 * steps. Tests set the amounts in the save data and either call the simulations directly or let
 * whole frames pass. The border cases are stage limits, timers, level caps and infinite amounts.
 */
#include "adventure/Simulations.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Skills.h"
#include "layers/IceUpgradeIds.h"
#include "support/GameTest.h"

#include <climits>
#include <cmath>

namespace zendrik {
namespace {

using enum SimulationUpgradeId;
using ZoneId::HydroPlant;
using ZoneId::LavaFactory;

class SimulationsTest : public GameTest {
protected:
    SimulationsTest() { Enter(ContentLayer::Tubes); }

    // An ice upgrade counts as active here only when it is both bought and toggled on.
    void SwitchOn(TubeIceUpgrade upgrade)
    {
        data().IceTubesUniqueUpgradeBought[upgrade] = data().IceTubesUniqueUpgradeToggled[upgrade] = true;
    }

    Simulations& simulations = game.simulations;
};

TEST_F(SimulationsTest, TheFetchRewardCountsTheTiersFromFiftyToFiveHundred)
{
    data().SimulationRewardLevels[LavaFactory] = 2;
    data().SimulationUpgradeLevels[FetchGains] = 1;
    SwitchOn(TubeIceUpgrade::SimulationFragments);
    for (const auto& [stage, tiers] : {std::pair{1, 0}, {49, 0}, {50, 1}, {500, 451}, {501, 451}}) {
        data().HighestStage[LavaFactory] = stage;
        // Stage 50 counts as the first tier, so 500 gives 451 and nothing is added beyond. The
        // exponent 3 joins two reward levels and one upgrade level, and the 10 comes from the ice
        // upgrade.
        EXPECT_THAT(simulations.FetchReward(LavaFactory), IsAbout(tiers * std::pow(1.25, 3) * 10));
    }
}

TEST_F(SimulationsTest, ASimulatorFetchesOncePerStrikeAndAtMostOnceAFrame)
{
    data().HighestStage[LavaFactory] = 50;
    // The extra half strike keeps the count clear of the rounding at a strike's boundary.
    Wait(game.adventure.army.AttackTime() * 3.5);
    EXPECT_EQ(data().SimulationFragments[LavaFactory], 3);

    data().SimulationUpgradeLevels[AttackSpeed] = 100;
    // At this attack speed many strikes fit into a quarter second, yet one fetch is all the frame
    // gives.
    Frame(0.25);
    EXPECT_EQ(data().SimulationFragments[LavaFactory], 4);
}

TEST_F(SimulationsTest, RewardLevelsArePaidInFragmentsUnlessTheIceUpgradeGivesThem)
{
    data().SimulationFragments[HydroPlant] = 1'300;
    EXPECT_TRUE(simulations.CanSimulate());
    simulations.BuyMaxSimulatorUpgrades();
    // The level cost 250, and the 1'050 left do not reach the next price.
    EXPECT_EQ(data().SimulationRewardLevels[HydroPlant], 1);

    SwitchOn(TubeIceUpgrade::AutoUpgradeSimulators);
    Frame();
    EXPECT_EQ(data().SimulationRewardLevels[HydroPlant], 2);
    // The free levels come once a second, the first of them at once; the fragments stay at 1'050.
    Wait(1);
    EXPECT_EQ(data().SimulationRewardLevels[HydroPlant], 3);
    EXPECT_EQ(data().SimulationFragments[HydroPlant], 1'050);
    EXPECT_FALSE(simulations.CanSimulate());
}

TEST_F(SimulationsTest, PurifyingEmptiesTheZoneEveryTenSecondsOrEverySecond)
{
    simulations.ToggleAllAutoPurify();
    int purified = 0;
    for (const auto& [level, seconds] : {std::pair{0, 10}, {1, 1}}) {
        data().SimulationUpgradeLevels[FasterPurify] = level;
        data().SimulationFragments[HydroPlant] = 5'000;
        // Stops one frame short of the interval, so the next frame has to be the one that
        // purifies.
        Wait(seconds - 0.25, 0.25);
        EXPECT_EQ(data().SimulationFragments[HydroPlant], 5'000);
        Frame(0.25);
        EXPECT_EQ(data().SimulationFragments[HydroPlant], 0);
        EXPECT_EQ(data().SimulationPurifiedFragments[HydroPlant], ++purified);
    }

    simulations.ToggleAutoPurify(HydroPlant);
    // With one zone off and the rest on, this switches everything off. Flipping each zone
    // separately would have turned the first one back on.
    simulations.ToggleAllAutoPurify();
    for (int zone = 0; zone < ZoneCount; ++zone)
        EXPECT_FALSE(simulations.IsPurifying(zone));
}

TEST_F(SimulationsTest, ConversionMultipliesTheZonesAndTheBoost)
{
    data().SimulationPurifiedFragments[LavaFactory] = 1;
    simulations.ConvertPurifiedFragments();
    // One purified fragment gives (1 + 1) - 1 = 1.
    EXPECT_EQ(data().SingularityShards, 1);

    data().SimulationUpgradeLevels[SingularityShards] = 1;
    data().Potions[Potion::SingularityShards] = 200;
    data().SkillUnlocked[SkillId::SkillMutation] = true;
    data().SkillLevel[SkillId::SkillMutation] = 1;
    // The boosts alone would make 5 * 2 * 1.02 - 1 = 9.2, so having nothing purified needs its own
    // answer of zero. It also shows that the conversion above used up the fragment.
    EXPECT_EQ(simulations.SingularityShardConversion(), 0) << "nothing is purified";

    data().SimulationPurifiedFragments[LavaFactory] = 2;
    data().SimulationPurifiedFragments[HydroPlant] = 3;
    // Each zone contributes one plus its fragments, 3 * 4 = 12, and the boosts multiply that
    // before the 1 is taken off.
    EXPECT_THAT(simulations.SingularityShardConversion(), IsAbout(3 * 4 * 5 * 2 * 1.02 - 1));
}

TEST_F(SimulationsTest, TheCostGrowthDoublesEveryTenLevels)
{
    // Below level 10 the price is 20 * 2^level. At 10 the base becomes 4 for all levels, 20 * 4^10
    // = 20 * 2^20, which makes the jump from 10'240 to 20'971'520.
    for (const auto& [level, cost] : {std::pair{0, 20}, {1, 40}, {9, 20 << 9}, {10, 20 << 20}}) {
        data().SimulationUpgradeLevels[FetchGains] = level;
        EXPECT_EQ(simulations.UpgradeCost(FetchGains), cost);
    }
    EXPECT_EQ(simulations.UpgradeCost(FasterPurify), 1e25);

    data().SimulationUpgradeLevels[FetchGains] = 0;
    data().SingularityShards = 70;
    simulations.BuyMaxUpgrades();
    EXPECT_EQ(simulations.UpgradeEffect(FetchGains), 1.25 * 1.25);
    // Two levels cost 20 + 40 of the 70.
    EXPECT_EQ(data().SingularityShards, 10);
    EXPECT_FALSE(simulations.CanBuyUpgrade());
}

TEST_F(SimulationsTest, BuyMaxStopsAtTwentyLevelsOrTheCap)
{
    data().SingularityShards = 1e300;
    simulations.BuyMaxUpgrades();
    // The amount could pay for far more, so the limit of 20 levels per call is what stops this, or
    // a lower cap as in the last check.
    EXPECT_EQ(simulations.Level(SkillXP), 20);
    EXPECT_EQ(simulations.Level(Protection), 20);
    EXPECT_EQ(simulations.UpgradeEffect(MasterySlot), 8);
    EXPECT_EQ(simulations.Level(FasterPurify), 1);
}

TEST_F(SimulationsTest, EndlessAmountsOverflowNoLevel)
{
    data().SingularityShards = data().SimulationFragments[LavaFactory] = LargeNumber::Infinity();
    // One more level would overflow a signed int, which is undefined behaviour, and infinite funds
    // mean that price cannot prevent it.
    data().SimulationUpgradeLevels[SkillXP] = data().SimulationRewardLevels[LavaFactory] = INT_MAX;
    simulations.BuyUpgrade(SkillXP);
    simulations.UpgradeReward(LavaFactory);
    EXPECT_EQ(simulations.Level(SkillXP), INT_MAX);
    EXPECT_EQ(data().SimulationRewardLevels[LavaFactory], INT_MAX);
}

} // namespace
} // namespace zendrik
