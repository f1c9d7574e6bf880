/*
 * Sets item counts and reads the energy effect that Lab derives from them. Higher tiers strengthen
 * the lower ones, and ice, Golden Items and the ice age then act on the result. ItemPromotion
 * picks the chain, so it can be changed without entering a layer.
 */
#include "production/Lab.h"

#include "layers/Dark.h"
#include "layers/Ice.h"
#include "production/Prestige.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

using namespace ItemTier;

class LabTest : public GameTest {
protected:
    Lab& lab = game.lab;
};

TEST_F(LabTest, EachTierStrengthensTheOneBelow)
{
    data().Items[Red] = 10;
    EXPECT_EQ(lab.EffectTotal(Red), 10);
    // Five Orange multiply the ten of Red by 1.5.
    data().Items[Orange] = 5;
    EXPECT_EQ(lab.EffectTotal(Red), 15);
    data().Items[Black] = 10;
    EXPECT_EQ(lab.EffectBase(Orange), 3);
    EXPECT_EQ(lab.EffectBaseBase(Red), 3);
    EXPECT_EQ(lab.EffectBaseBase(Orange), 2.2);
    EXPECT_EQ(lab.EffectBaseBase(Black), 1.1);
}

TEST_F(LabTest, TheOtherLayersHaveTheirOwnChains)
{
    data().Items = {{10, 5, 0, 10}};
    data().ItemPromotion = ContentLayer::Cylinders;
    // Five Orange give 1.05 and ten Green 1.1, which makes 11.55. The missing Yellow between them
    // does not break the chain.
    EXPECT_THAT(lab.EffectTotal(Red), IsAbout(10 * 1.05 * 1.1));

    data().ItemPromotion = ContentLayer::Tubes;
    EXPECT_EQ(lab.EffectTotal(Red), 1);
    EXPECT_EQ(lab.EffectTotal(Orange), 3);
    EXPECT_EQ(lab.EffectTotal(Yellow), 1);
}

TEST_F(LabTest, FreezeModeDropsTheIceBoostUnlessItsUpgradeIsOn)
{
    data().Items[Red] = 10;
    data().IceTotal = 1e6;
    const LargeNumber boosted = lab.EffectTotal(Red);
    EXPECT_GT(boosted, 10);
    data().FreezeMode = true;
    EXPECT_EQ(lab.EffectTotal(Red), 10);
    data().IceNormalUpgradeBought[IceUpgradeId::EnergyBoostInFreezeMode] = true;
    data().IceNormalUpgradeToggled[IceUpgradeId::EnergyBoostInFreezeMode] = true;
    // The upgrade brings back the full ice boost, not a part of it.
    EXPECT_EQ(lab.EffectTotal(Red), boosted);
}

TEST_F(LabTest, TheIceAgeRaisesTheWholeProductToItsPower)
{
    data().Items[Red] = 1e20;
    data().GoldenItems = 1e10;
    data().FreezeMode = true;
    globalData().DarkFlaskData.DarkIceAge = true;
    const LargeNumber power = game.dark.IceAgeEnergyProduction(ContentLayer::Flasks);
    // A power of 1 would leave the product unchanged and hide whether the Golden Items' factor is
    // inside it.
    ASSERT_LT(power, 1);
    EXPECT_THAT(lab.EffectTotal(Red), IsAbout(Pow(1e20 * game.prestige.PrestigeEffect(), power)));
}

} // namespace
} // namespace zendrik
