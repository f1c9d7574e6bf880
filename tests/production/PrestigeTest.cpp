/*
 * Plays runs up to a prestige and checks what it pays and what it resets. PrestigeEnergy sets the
 * gains and Runtime the cooldown; a prestige adds the gains to the Golden Items and then starts
 * the run over, with fire upgrades and the layer deciding what stays. It can be confirmed by the
 * player, chosen directly, or triggered by a frame when automatic. Each layer has its own formulas
 * and data, so entering one means setting up a new run.
 */
#include "production/Prestige.h"

#include "layers/FireUpgradeIds.h"
#include "layers/Ice.h"
#include "production/AcceleratorCatalogue.h"
#include "support/GameTest.h"

#include <cmath>

namespace zendrik {
namespace {

struct PrestigeTest : GameTest {
    /// A run that is ready to end, with something in all that a prestige may reset.
    void PlayRun()
    {
        // 1e20 Energy is well past the needed gains, and 60 seconds is exactly the normal
        // cooldown, so the prestige is possible at once.
        data().PrestigeEnergy = data().Energy = 1e20;
        data().Runtime = 60;
        data().CurrentResearch = data().HighestResearch = 3;
        data().Items.fill(7);
        data().CraftingSlots = 4;
        data().CraftingSlotID[0] = ItemTier::Orange;
        const Data::Accelerator fed{.Energy = 1e4, .Unlocked = true, .GeneratorUnlocked = true};
        data().Normal.front() = data().Booster.front() = data().Item.front() = fed;
    }

    Prestige& prestige = game.prestige;
};

TEST_F(PrestigeTest, EachLayerHasItsOwnGainsAndEffects)
{
    // On Flasks the gains are log(energy / 1e13 + 1) / log(1.35), so 1e13 gives log(2) /
    // log(1.35), about 2.31.
    EXPECT_THAT(prestige.PrestigeGains(ContentLayer::Flasks, 1e13), IsAbout(2.3097, 1e-4));
    EXPECT_EQ(prestige.PrestigeGains(ContentLayer::Tubes, 1e13), 1);
    EXPECT_EQ(prestige.CraftingSpeed(), 1);
    data().GoldenItems = 3200;
    EXPECT_THAT(prestige.PrestigeEffect(), IsAbout(241));
    EXPECT_THAT(prestige.CraftingSpeed(), IsAbout(13));

    Enter(ContentLayer::Tubes);
    data().GoldenItems = 1280;
    data().DoublePrestigeAd = true;
    data().NormalUpgradeLevel[FireUpgradeId::GoldenGains] = 2;
    // The ad doubles the gains, and the two GoldenGains levels make them 2.25 times as large.
    EXPECT_THAT(prestige.PrestigeGains(ContentLayer::Tubes, 1e8), IsAbout(2 * 2.25 * std::log(2) / std::log(1.25)));
    // On Tubes the Golden Items speed up crafting but leave this effect at 1.
    EXPECT_EQ(prestige.PrestigeEffect(), 1);
    EXPECT_THAT(prestige.CraftingSpeed(), IsAbout(9));

    data().ItemPromotion = ContentLayer::Cylinders;
    data().GoldenItems = 300;
    EXPECT_THAT(prestige.PrestigeGains(ContentLayer::Cylinders, 2.5e9), IsAbout(20));
    EXPECT_THAT(prestige.PrestigeEffect(), IsAbout(16));
    EXPECT_THAT(prestige.CraftingSpeed(), IsAbout(4));
}

TEST_F(PrestigeTest, NeedsTheGainsAndTheCooldown)
{
    const struct {
        LargeNumber energy;
        double runtime;
        bool shortCooldown;
        bool possible;
    } cases[] = {
        {1.82e16, 60, false, true}, {1.8e16, 60, false, false}, {1e20, 59.9, false, false},
        {1e20, 5, true, true},      {1e20, 4.9, true, false},   {LargeNumber::NaN(), 60, false, false},
    };
    data().IceNormalUpgradeBought[IceUpgradeId::PrestigeCooldown] = true;
    for (const auto& [energy, runtime, shortCooldown, possible] : cases) {
        data().PrestigeEnergy = energy;
        data().Runtime = runtime;
        data().IceNormalUpgradeToggled[IceUpgradeId::PrestigeCooldown] = shortCooldown;
        // An earlier case may have prestiged, so the count starts again at 0 for each.
        data().TimesPrestiged = 0;
        prestige.PrestigeChoose();
        EXPECT_EQ(data().TimesPrestiged == 1, possible) << energy << " after " << runtime;
    }
}

TEST_F(PrestigeTest, AsksFirstUnlessTheLayersSettingIsOff)
{
    PlayRun();
    // This switch belongs to Tubes, so Flasks still ask and nothing is reset until the player
    // answers.
    globalData().TubePrestigeConfirm = false;
    prestige.PrestigeConfirm();
    EXPECT_TRUE(prestige.IsConfirmShown());
    EXPECT_EQ(data().TimesPrestiged, 0);

    Enter(ContentLayer::Tubes);
    PlayRun();
    prestige.PrestigeConfirm();
    EXPECT_FALSE(prestige.IsConfirmShown());
    EXPECT_EQ(data().TimesPrestiged, 1);
}

TEST_F(PrestigeTest, PaysWhatItPromisedAndStartsTheRunOver)
{
    PlayRun();
    data().DoublePrestigeAd = true;
    data().Normal[AcceleratorId::GoldenGains] = {.Energy = 1e300, .Unlocked = true};
    // The promise has to be read first, because the prestige resets the Energy, the ad and the
    // accelerator that it depends on.
    const LargeNumber promised = prestige.PrestigeGains();
    // The factor 2 comes from the ad and 6 from the GoldenGains accelerator; 1e20 / 1e13 gives the
    // 1e7.
    EXPECT_THAT(promised, IsAbout(2 * 6 * std::log(1e7 + 1) / std::log(1.35)));

    prestige.PrestigeChoose();
    EXPECT_EQ(data().GoldenItems, promised);
    EXPECT_EQ(data().GoldenItemsTotal, promised);
    EXPECT_FALSE(data().DoublePrestigeAd);
    EXPECT_EQ(data().Runtime, 0);
    EXPECT_EQ(data().Energy, 50);
    EXPECT_EQ(data().PrestigeEnergy, 50);
    EXPECT_THAT(data().Items, testing::Each(0));
    EXPECT_EQ(data().CurrentResearch, 0);
    EXPECT_EQ(data().HighestResearch, 3);
    EXPECT_EQ(data().CraftingSlots, 1);
    EXPECT_EQ(data().CraftingSlotID[0], ItemTier::Red);
    // Pools and unlocks go, but a bought generator stays. The item accelerators keep their pools
    // as well.
    for (const Data::Accelerator& accelerator : {data().Normal.front(), data().Booster.front()}) {
        EXPECT_EQ(accelerator.Energy, 0);
        EXPECT_FALSE(accelerator.Unlocked);
        EXPECT_TRUE(accelerator.GeneratorUnlocked);
    }
    EXPECT_EQ(data().Item.front().Energy, 1e4);
}

TEST_F(PrestigeTest, FireUpgradesKeepTheUnlocksAndTheSlots)
{
    PlayRun();
    data().NormalUpgradeLevel[FireUpgradeId::KeepAccelerators] = 1;
    data().NormalUpgradeLevel[FireUpgradeId::KeepCraftingSlots] = 1;
    prestige.PrestigeChoose();
    EXPECT_TRUE(data().Normal.front().Unlocked);
    // The upgrade saves the unlock but not the pool.
    EXPECT_EQ(data().Normal.front().Energy, 0);
    EXPECT_EQ(data().CraftingSlots, 4);
    EXPECT_EQ(data().CraftingSlotID[0], ItemTier::Orange);
}

TEST_F(PrestigeTest, OnTubesItResetsTheAdventureAndTheBrewsButKeepsTheirSwitches)
{
    Enter(ContentLayer::Tubes);
    PlayRun();
    data().TubeArmy.fill(9);
    data().CurrentStage.fill(30);
    data().HighestStage.fill(30);
    data().CurrentZone = 2;
    data().Brewing[3] = data().AutoBrewUnlocked[3] = data().AutoBrewToggled[3] = true;
    data().TubesUniqueUpgradeLevel[TubeFireUpgrade::StartingEnergy] = 1;
    // Owning this upgrade spares nothing here, as the prestige is chosen by hand: Items still go
    // to 0.
    data().NormalUpgradeLevel[FireUpgradeId::AutoPrestige] = 1;

    prestige.PrestigeChoose();
    // The reset leaves one unit of the first kind and stage 1 of the first zone, while the highest
    // stages stay as a record.
    EXPECT_THAT(data().TubeArmy, testing::ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(data().CurrentStage, testing::ElementsAre(1, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(data().HighestStage, testing::Each(30));
    EXPECT_EQ(data().CurrentZone, 1);
    EXPECT_FALSE(data().Brewing[3]);
    EXPECT_TRUE(data().AutoBrewToggled[3]);
    EXPECT_THAT(data().Items, testing::Each(0));
    EXPECT_EQ(data().Energy, 10'000);
    // The larger starting Energy does not count toward the next gains, which still start from 50.
    EXPECT_EQ(data().PrestigeEnergy, 50);
}

TEST_F(PrestigeTest, AutoPrestigeWaitsForItsSwitchAndSparesTheAccelerators)
{
    PlayRun();
    data().NormalUpgradeLevel[FireUpgradeId::AutoPrestige] = 1;
    // The upgrade alone triggers nothing; the AutoPrestige switch has to be on too.
    Frame();
    EXPECT_EQ(data().TimesPrestiged, 0);

    data().AutoPrestige = true;
    Frame();
    EXPECT_EQ(data().TimesPrestiged, 1);
    // The pool may be above 1e4, since its generator is unlocked and can feed it in the same
    // frame.
    EXPECT_GE(data().Normal.front().Energy, 1e4);
}

TEST_F(PrestigeTest, TheFireUpgradePaysAShareOfTheGainsEachSecond)
{
    data().PrestigeEnergy = 1e20;
    data().NormalUpgradeLevel[FireUpgradeId::GoldenPerSecond] = 3;
    Frame(0.25);
    // Three levels pay 3% of the gains each second, and the frame lasts a quarter of one.
    EXPECT_THAT(data().GoldenItems, IsAbout(prestige.PrestigeGains() * 0.03 * 0.25));
    EXPECT_EQ(data().GoldenItemsTotal, data().GoldenItems);
}

TEST_F(PrestigeTest, AQueuedFreezeStartsWithoutTheGainsOfTheRunThatEnded)
{
    PlayRun();
    data().IceUnlocked = true;
    // The run is worth about 53.7 Golden Items, and none of them may be carried into the freeze
    // that the prestige starts.
    game.ice.QueueFreeze = true;
    prestige.PrestigeChoose();
    EXPECT_TRUE(data().FreezeMode);
    EXPECT_LT(data().GoldenItems, 1e-6);
}

} // namespace
} // namespace zendrik
