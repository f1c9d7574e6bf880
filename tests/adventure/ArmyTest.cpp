/*
 * Checks the army's stats, its strike speed and deploying by hand, then the automatic deploying
 * with its prices and timing. The cases write the saved data directly, let the fixture run the
 * adventure for a given number of seconds, and compare what is left in stock, army and energy.
 */
#include "adventure/AdventureTest.h"
#include "adventure/Skilling.h"
#include "layers/IceUpgradeIds.h"

#include <cmath>

namespace zendrik {
namespace {

using ArmyTest = AdventureTest;
using enum ArmyStat;

TEST_F(ArmyTest, EachKindFeedsItsStat)
{
    Reach(ZoneId::SodaFactory, 20);
    data().TubeArmy = Table<LargeNumber>({30, 2, 1e10, 500, 9.99999999e15, 9'999, 999, 511, 1e5});
    // The factor shared by Attack, Protection, HP and Regen, which is also expected by itself as
    // StatMult.
    const double mult = 1e6 + 1;
    // Both chances stay below their cap of 1 here: the drop chance comes to 0.504 and the critical
    // chance to about 0.083.
    const std::pair<ArmyStat, double> expected[] = {
        {Attack, 30 * mult},
        {Protection, 2'000 * mult},
        {StatMult, mult},
        {Rewards, 1.5},
        {DropChance, 1.05 * 1.2 * 2 / 5},
        {SkillShards, 3},
        {QuestShards, 1.1},
        {KillCount, 3},
        {CriticalChance, std::log10(1.1) / 2 * 10 * 2 / 5},
        {HP, 150 * mult},
        {Regen, 1.25 * mult},
        {Shield, 0},
    };
    for (const auto& [stat, value] : expected)
        EXPECT_THAT(army.YourArmy(stat), IsAbout(value)) << static_cast<int>(stat);
}

TEST_F(ArmyTest, ChancesAreCappedAndNothingDropsAtRest)
{
    data().TubeArmy.fill(1e300);
    // Asked before Reach starts a stage, so even this huge army has no chance of a drop.
    EXPECT_EQ(army.YourArmy(DropChance), 0);
    Reach(ZoneId::LavaFactory, 1);
    EXPECT_EQ(army.YourArmy(DropChance), 1);
    EXPECT_EQ(army.YourArmy(CriticalChance), 1);
    EXPECT_THAT(army.YourArmy(DropChance, 0), IsAbout(0.0505));
}

TEST_F(ArmyTest, ColdQuickensStrikesUntilTheLastZoneOpens)
{
    EXPECT_EQ(army.AttackTime(), 4);
    SwitchOn(TubeIceUpgrade::AttackSpeed);
    // Stage 40 still lets the upgrade cut the 4 seconds to 1; at 41 the full 4 are back.
    data().HighestStage[ZoneId::DNALab] = 40;
    EXPECT_EQ(army.AttackTime(), 1);
    data().HighestStage[ZoneId::DNALab] = 41;
    EXPECT_EQ(army.AttackTime(), 4);
    Learn(SkillId::Haste, 1'000'000);
    // The level is extreme, to hit the lower limit. The comparison is exact, so the F matters:
    // 0.1F and 0.1 are different numbers.
    EXPECT_EQ(army.AttackTime(), 0.1F);
}

TEST_F(ArmyTest, DeployingMovesTheSlidersShare)
{
    data().Items.fill(10.5);
    army.SelectTube(ItemTier::Orange);
    // Out of range, so it must leave Orange selected.
    army.SelectTube(TierCount);
    army.MoveDeploySlider(0.5);
    // Half of 10.5 is 5.25 tubes, and each Orange one counts for 1,000.
    EXPECT_EQ(army.DeployGain(), 5'250);
    army.Deploy();
    EXPECT_EQ(data().TubeArmy[ItemTier::Orange], 5.25);
    EXPECT_EQ(data().Items[ItemTier::Orange], 5.25);
    EXPECT_EQ(data().TubeArmy[ItemTier::Red], 0);

    // Orange already has 5.25 deployed and gains the other 5.25, so it ends at 10.5 like the kinds
    // that start from 0.
    army.MoveDeploySlider(1);
    army.DeployAll();
    EXPECT_THAT(data().TubeArmy, testing::Each(10.5));
    EXPECT_THAT(data().Items, testing::Each(0));
}

class AutoDeployTest : public AdventureTest {
protected:
    // Puts two kinds, Red and Orange, within reach.
    AutoDeployTest() { data().HighestResearch = 2; }
};

TEST_F(AutoDeployTest, DeploysItsShareAtIntervalsWhileATubeIsInStock)
{
    data().Energy = 1.5e30;
    autoDeploy.UnlockAutoDeploy(ItemTier::Red);
    EXPECT_EQ(data().Energy, 5e29);
    autoDeploy.ToggleAutoDeploy();
    autoDeploy.ChangeAutoDeployRates(0.25);
    Learn(SkillId::GeneralMellowfen, 1);

    // Less than one whole tube, so the timer must not start: these 30 seconds do not count towards
    // the 60 below.
    data().Items[ItemTier::Red] = 0.7;
    Step(30);
    EXPECT_EQ(autoDeploy.Progress(ItemTier::Red), 0);

    data().Items[ItemTier::Red] = 100;
    Step(59);
    EXPECT_EQ(data().TubeArmy[ItemTier::Red], 0);
    Step(1);
    // A quarter of 100 leaves the stock, and the skill adds half a percent to what arrives: 25 ×
    // 1.005 is 25.125.
    EXPECT_THAT(data().TubeArmy[ItemTier::Red], IsAbout(25 * 1.005));
    EXPECT_EQ(data().Items[ItemTier::Red], 75);
}

TEST_F(AutoDeployTest, BuyingStopsAtTheLastLevelAndChargesNoMore)
{
    data().AutoDeployUnlocked[ItemTier::Red] = true;
    data().AutoDeploySpeedLevel[ItemTier::Red] = 98;
    const LargeNumber price = autoDeploy.AutoDeployCost(ItemTier::Red);
    data().Energy = price * 1000;
    autoDeploy.BuyMaxAutoDeploy();
    // Already at the last level, so this must neither raise it nor cost energy.
    autoDeploy.UpgradeAutoDeploy();
    EXPECT_EQ(data().AutoDeploySpeedLevel[ItemTier::Red], 100);
    // Level 99 costs one price and level 100 five times that, so 6 of the 1,000 prices are spent.
    EXPECT_THAT(data().Energy, IsAbout(price * (1000 - 1 - 5)));
    EXPECT_NEAR(autoDeploy.AutoDeployTime(ItemTier::Red), 0.456, 0.001);
}

TEST_F(AutoDeployTest, TheIceUpgradeBuysForTheKindsReached)
{
    data().Energy = 1e70;
    EXPECT_TRUE(autoDeploy.CanBuyAutoDeploy());
    SwitchOn(TubeIceUpgrade::AutoUpgradeAutoDeploy);
    // Stops just short of the 4 seconds at which levels are bought; the unlocks do not wait for
    // that.
    Step(3.9);
    EXPECT_EQ(data().AutoDeployUnlocked, (Array<bool, TierCount>{{true, true}}));
    EXPECT_FALSE(autoDeploy.CanBuyAutoDeploy());
    EXPECT_EQ(data().AutoDeploySpeedLevel[ItemTier::Red], 0);
    Step(0.2);
    // The price starts at 1e30 and grows fivefold per level. 58 levels cost about 8.7e69 together,
    // and the next alone, about 3.5e70, exceeds the energy.
    EXPECT_EQ(data().AutoDeploySpeedLevel[ItemTier::Red], 58);
}

TEST_F(AutoDeployTest, TheIceUpgradeBuysRedsLevelsBeforeOrangesUnlockOnTheDueFrame)
{
    data().AutoDeployUnlocked[ItemTier::Red] = true;
    SwitchOn(TubeIceUpgrade::AutoUpgradeAutoDeploy);
    Step(3.9);
    // Given only after the first step, which could otherwise spend it on Orange's unlock before
    // the levels are due.
    data().Energy = 1.2e40;
    Step(0.2);
    // Fifteen levels of Red cost 1e30 × (5^15 − 1) / 4, which leaves less than Orange's unlock.
    const LargeNumber left = 1.2e40 - 1e30 * (std::pow(5, 15) - 1) / 4;
    EXPECT_EQ(data().AutoDeploySpeedLevel[ItemTier::Red], 15);
    EXPECT_FALSE(data().AutoDeployUnlocked[ItemTier::Orange]);
    EXPECT_THAT(data().Energy, IsAbout(left));
    EXPECT_LT(left, AutoDeploy::AutoDeployUnlockCost(ItemTier::Orange));
}

TEST_F(AutoDeployTest, EverySliderMoveIsStoredAndRedLeadsTheSwitches)
{
    autoDeploy.ChangeAllAutoDeployRates(0.5);
    autoDeploy.Select(ItemTier::Orange);
    // Out of range, so Orange stays selected and the next rate goes to it alone.
    autoDeploy.Select(-1);
    autoDeploy.ChangeAutoDeployRates(0.75);
    EXPECT_EQ(data().AutoDeployRate[ItemTier::Red], 0.5);
    EXPECT_EQ(data().AutoDeployRate[ItemTier::Orange], 0.75);

    autoDeploy.ToggleAutoDeploy();
    EXPECT_FALSE(data().AutoDeployToggled[ItemTier::Orange]) << "It is locked";
    // Black is on while Red is off. If each switch were flipped by itself, Black would end up off;
    // following Red, all of them turn on, locked kinds included.
    data().AutoDeployToggled[ItemTier::Black] = true;
    autoDeploy.ToggleAllAutoDeploy();
    EXPECT_THAT(data().AutoDeployToggled, testing::Each(true));
}

} // namespace
} // namespace zendrik
