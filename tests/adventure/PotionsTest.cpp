/*
 * Checks brewing from payment to potion: prices, times, refunds, automation and the rate at which
 * tubes are used. A batch takes its tubes when it starts and yields its potions when its time is
 * up, while a fast automated cauldron pays and yields continuously instead. Much of the file
 * guards the border between these two modes, because a refund must match what was really paid.
 * Tests write tubes and unlocks straight into the save data and then advance the potions alone.
 */
#include "adventure/Potions.h"

#include "adventure/Simulations.h"
#include "adventure/Skills.h"
#include "core/RecordJson.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zendrik {
namespace {

using namespace ItemTier;

constexpr int AttackCauldron = 0;
constexpr int SecondAttackCauldron = 1;
constexpr int MixedCauldron = 2;

class PotionsTest : public GameTest {
protected:
    PotionsTest()
    {
        // All tiers are researched here so that no cauldron is held back; the test of research
        // lowers the value itself.
        Enter(ContentLayer::Tubes);
        data().HighestResearch = TierCount;
    }

    // Both flags are needed: an unlocked cauldron can still be switched off.
    void Automate(int cauldron) { data().AutoBrewUnlocked[cauldron] = data().AutoBrewToggled[cauldron] = true; }
    /// Fast enough for the Attack and the Crafting Speed potions to be brewed by the second.
    void BrewBySecond() { data().SimulationUpgradeLevels[SimulationUpgradeId::BrewSpeed] = 50; }

    // Updates nothing but the potions, so a change in tubes can come only from brewing.
    void Step(double seconds)
    {
        game.GameDeltaTime = seconds;
        potions.Update();
    }

    Potions& potions = game.potions;
};

TEST_F(PotionsTest, SkillsAndUpgradesScaleEffectsTimesYieldsAndCosts)
{
    data().SkillUnlocked.fill(true);
    // Every skill is at level 1, so one that wrongly joined a formula would show up as an extra
    // factor.
    data().SkillLevel.fill(1);
    data().SimulationUpgradeLevels[SimulationUpgradeId::BrewSpeed] = 1;
    EXPECT_THAT(potions.BrewResult(), IsAbout(1.01 * 1.01 * 1.01 * 1.02));
    EXPECT_THAT(potions.BrewTime(Potion::Attack), IsAbout(10 / (1.01 * 1.05 * 1.01 * 1.02 * 1.15)));
    EXPECT_EQ(potions.BrewCost(Potion::Attack).begin()->tubes, 202);

    EXPECT_EQ(potions.PotionEffect(Potion::BlueEnergy), 1);
    data().Potions.fill(2);
    // 1 + 1.5 * 2 * 2.5 = 8.5, while without potions the effect is the neutral 1.
    EXPECT_EQ(potions.PotionEffect(Potion::BlueEnergy), 1 + 1.5 * 2 * 2.5);
    EXPECT_EQ(potions.PotionEffect(Potion::Protection), 2);
    EXPECT_EQ(potions.SumPotions(), 24);
}

TEST_F(PotionsTest, CauldronsComeIntoUseWithResearch)
{
    // The first tier opens two cauldrons, the second four more. Six tiers give 2 + 5 * 4 = 22, the
    // seventh adds the last two, and larger values stay at 24.
    for (const auto& [researched, inUse] : {std::pair{0, 0}, {1, 2}, {2, 6}, {6, 22}, {7, 24}, {9, 24}}) {
        data().HighestResearch = researched;
        EXPECT_EQ(potions.HighestCauldron(), inUse);
    }
}

TEST_F(PotionsTest, AMixedBrewTakesBothTubesOrNeitherAndCancellingReturnsThem)
{
    data().Items[Red] = 2'000;
    // One orange tube short of the 20 needed. The red tubes must stay untouched, or a refused brew
    // would cost something.
    data().Items[Orange] = 19;
    potions.Brew(MixedCauldron);
    EXPECT_FALSE(data().Brewing[MixedCauldron]);
    EXPECT_EQ(data().Items[Red], 2'000);

    data().Items[Orange] = 20;
    Automate(MixedCauldron);
    Step(1);
    // The second step runs while the batch is under way and must not charge for it again.
    Step(1);
    EXPECT_THAT(data().Items, testing::Each(0));

    potions.CancelBrew(MixedCauldron);
    EXPECT_EQ(data().Items[Red], 2'000);
    EXPECT_EQ(data().Items[Orange], 20);
    EXPECT_EQ(data().BrewTimes[MixedCauldron], 0);
    // Cancelling also ends the automation; otherwise the next update would spend the returned
    // tubes on a new batch.
    EXPECT_FALSE(data().Brewing[MixedCauldron] || potions.IsAutomated(MixedCauldron));
}

TEST_F(PotionsTest, CancellingGivesBackWhatTheBatchPaidAndNothingForBrewingByTheSecond)
{
    data().Items[Red] = 200;
    potions.Brew(SecondAttackCauldron);
    data().SkillUnlocked[SkillId::TheAlchemist] = true;
    // Learned between payment and cancelling, so a refund worked out from current values could
    // differ from the 200 paid.
    data().SkillLevel[SkillId::TheAlchemist] = 10;
    potions.CancelBrew(SecondAttackCauldron);
    EXPECT_EQ(data().Items[Red], 200);
    potions.CancelBrew(SecondAttackCauldron);
    EXPECT_EQ(data().Items[Red], 200);

    data().Items[Red] = 0;
    BrewBySecond();
    data().AutoBrewUnlocked[AttackCauldron] = true;
    for (int round = 0; round < 3; ++round) {
        // On a cauldron already unlocked this flips the switch. Each cancel turned it off, so each
        // round turns it on again.
        potions.UnlockAutoBrew(AttackCauldron);
        Step(1);
        EXPECT_TRUE(data().Brewing[AttackCauldron]);
        potions.CancelBrew(AttackCauldron);
    }
    // Switched off, it has no batch to finish either.
    potions.UnlockAutoBrew(AttackCauldron);
    Step(1);
    potions.UnlockAutoBrew(AttackCauldron);
    Step(1);
    EXPECT_FALSE(data().Brewing[AttackCauldron]);
    // The cauldron counted as brewing without tubes to pay with, so any refund would have created
    // tubes from nothing.
    EXPECT_EQ(data().Items[Red], 0);
    EXPECT_EQ(data().Potions[Potion::Attack], 0);
}

TEST_F(PotionsTest, AnOlderSavesBatchesAreTakenAsPaidAndItsBrewingByTheSecondAsNot)
{
    data().Items[Red] = 2'000;
    potions.Brew(AttackCauldron);
    data().Brewing[MixedCauldron] = true;
    Automate(MixedCauldron);
    BrewBySecond();
    nlohmann::json saved = nlohmann::json::parse(ToJson(data()));
    // A save without this field must still load, and each running batch then has to be judged paid
    // or unpaid by how its cauldron brews.
    saved.erase("BrewPaid");
    data() = FromJson<Data>(saved.dump());

    // Kept tiny because the speed upgrade cuts the 10 seconds to about 0.009, and the manual batch
    // must still be running when it is cancelled.
    Step(0.001);
    potions.CancelBrew(AttackCauldron);
    potions.CancelBrew(MixedCauldron);
    // The manual batch returns its 200 to the 1'800 left. A refund for the mixed one would show as
    // 2'000 more red and 20 orange.
    EXPECT_EQ(data().Items[Red], 2'000);
    EXPECT_EQ(data().Items[Orange], 0);
}

TEST_F(PotionsTest, AnOvershootingBatchFinishesOnceAndOnlyAnAutomatedOneRestarts)
{
    data().Items[Red] = 1'000;
    potions.Brew(AttackCauldron);
    // A repeated call on a busy cauldron is ignored and not charged.
    potions.Brew(AttackCauldron);
    potions.Brew(SecondAttackCauldron);
    Automate(SecondAttackCauldron);
    Step(9.9);
    EXPECT_EQ(data().Potions[Potion::Attack], 0);

    // 34.9 seconds would cover three batches, but each cauldron finishes one and the surplus time
    // is dropped.
    Step(25);
    EXPECT_EQ(data().Potions[Potion::Attack], 2);
    EXPECT_FALSE(data().Brewing[AttackCauldron]);
    EXPECT_TRUE(data().Brewing[SecondAttackCauldron]);
    EXPECT_EQ(data().BrewTimes[SecondAttackCauldron], 0);
    // Three payments of 200: two starts and one automatic restart.
    EXPECT_EQ(data().Items[Red], 400);
}

TEST_F(PotionsTest, AFastAutomatedCauldronBrewsByTheSecondWhileItCanPay)
{
    data().SimulationUpgradeLevels[SimulationUpgradeId::BrewSpeed] = 50;
    const double brews = std::pow(1.15, 50) / 50 * 0.25;
    Automate(MixedCauldron);
    data().Items[Red] = 1e6;
    // One step uses 20 * brews, so the second finds only 10 * brews and must make nothing rather
    // than part of a step's output.
    data().Items[Orange] = 30 * brews;
    Step(0.25);
    Step(0.25);
    EXPECT_THAT(data().Potions[Potion::CraftingSpeed], IsAbout(brews));
    EXPECT_THAT(data().Items[Red], IsAbout(1e6 - 2'000 * brews));
    EXPECT_THAT(data().Items[Orange], IsAbout(10 * brews));
    EXPECT_TRUE(data().Brewing[MixedCauldron]);
}

TEST_F(PotionsTest, TheTubeUseSumsEveryAutomatedCauldronOfThatTier)
{
    EXPECT_EQ(potions.TotalPotionCostPerSecond(Red), 0);
    data().AutoBrewUnlocked.fill(true);
    data().AutoBrewToggled.fill(true);
    // Each recipe has two cauldrons, hence the doubling: 2 * (20 + 40) = 120 red tubes a second.
    EXPECT_THAT(potions.TotalPotionCostPerSecond(Red), IsAbout(2 * (200. / 10 + 2'000. / 50)));
    EXPECT_THAT(potions.TotalPotionCostPerSecond(Orange), IsAbout(2 * (20. / 50 + 1e5 / 100 + 1e6 / 500)));
    EXPECT_EQ(potions.TotalPotionCostPerSecond(Pink), 0);
}

TEST_F(PotionsTest, AutoBrewIsBoughtWithPotionsAndStartsSwitchedOff)
{
    data().Potions[Potion::Attack] = 104;
    potions.UnlockAutoBrew(AttackCauldron);
    potions.UnlockAutoBrew(SecondAttackCauldron);
    // The first unlock costs 5. The 99 left are not enough for the second, which is refused
    // without a charge.
    EXPECT_EQ(data().Potions[Potion::Attack], 99);
    EXPECT_FALSE(data().AutoBrewUnlocked[SecondAttackCauldron]);
    EXPECT_FALSE(potions.IsAutomated(AttackCauldron));

    potions.StartPotions();
    EXPECT_TRUE(potions.IsAutomated(AttackCauldron));
    EXPECT_FALSE(data().AutoBrewToggled[SecondAttackCauldron]);
    potions.ToggleAllAutos();
    EXPECT_FALSE(potions.IsAutomated(AttackCauldron));
}

TEST_F(PotionsTest, TheBadgeWantsAnIdleManualCauldronThatCanPay)
{
    EXPECT_FALSE(potions.CanBrew());
    data().Items[Red] = 500;
    potions.Brew(AttackCauldron);
    EXPECT_TRUE(potions.CanBrew());
    Automate(SecondAttackCauldron);
    // 300 red tubes remain, enough for another 200 batch, but that cauldron now brews by itself
    // and the mixed one needs 2'000.
    EXPECT_FALSE(potions.CanBrew());
}

} // namespace
} // namespace zendrik
