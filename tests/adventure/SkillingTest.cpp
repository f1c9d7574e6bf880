/*
 * Checks how skills are unlocked, trained and fed with shards, and which tabs are open for it.
 * Shards buy a skill once and can then be invested in it; the invested amount yields experience
 * each frame, and experience buys levels that raise the effect. Whether a tab is open depends on
 * the stage reached or on an ice upgrade, and that decides where shards may go. Tests usually set
 * this state directly and then call the skilling object or run frames.
 */
#include "adventure/Skilling.h"

#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "layers/IceUpgradeIds.h"
#include "support/GameTest.h"

#include <cmath>

namespace zendrik {
namespace {

using enum SkillId;

class SkillingTest : public GameTest {
protected:
    SkillingTest()
    {
        Enter(ContentLayer::Tubes);
        data().SkillingUnlocked = true;
    }

    // Writes the state without paying, so tests of prices call UnlockSkill instead.
    void Learn(SkillId skill, LargeNumber level = 0)
    {
        data().SkillUnlocked[skill] = true;
        data().SkillLevel[skill] = level;
    }

    void SwitchOn(TubeIceUpgrade upgrade)
    {
        data().IceTubesUniqueUpgradeBought[upgrade] = data().IceTubesUniqueUpgradeToggled[upgrade] = true;
    }

    Skilling& skilling = game.skilling;
};

TEST_F(SkillingTest, AnEffectIsOneWhileLockedAndFollowsTheLevelAfterwards)
{
    // The skills have levels but are locked, so an effect that looked at the level alone would
    // fail here.
    data().SkillLevel.fill(25);
    EXPECT_EQ(skilling.SkillEffect(Rage), 1);
    EXPECT_EQ(skilling.SkillEffectAdditive(MultiKill), 1);

    // The levels go down as well as up, so an effect remembered from an earlier level is caught.
    // 1.01^50'000 is about 1e216 and still fits a double.
    for (int level : {0, 10, 3, 50'000}) {
        Learn(Rage, level);
        EXPECT_THAT(skilling.SkillEffect(Rage), IsAbout(std::pow(1.01, level)));
    }
    Learn(MultiKill, 10);
    // The additive kind grows by sums: 1 + 10 * 0.1 = 2.
    EXPECT_EQ(skilling.SkillEffectAdditive(MultiKill), 2);

    Enter(ContentLayer::Flasks);
    // Outside the tubes layer the effect is neutral again although the skill is still learned.
    EXPECT_EQ(skilling.SkillEffect(Rage), 1);
}

TEST_F(SkillingTest, TheExperienceCapGrowsByTab)
{
    const struct {
        SkillId skill;
        int level;
        double cap;
    } cases[] = {
        {Rage, 0, 10},
        {Rage, 1, 12.5},
        {ProtectionSucks, 1, 110 * 1.35000002384185791015625},
        {ThisPotionsSucks, 0, 700},
        {ThisPotionsSucks, 1, 3'500},
    };
    for (const auto& [skill, level, cap] : cases) {
        Learn(skill, level);
        EXPECT_THAT(skilling.XPCap(skill), IsAbout(cap, 1e-12));
    }
}

TEST_F(SkillingTest, EachTabButTheLastHasItsOwnExperienceSkill)
{
    data().Potions[Potion::SkillSpeed] = 100;
    data().SimulationUpgradeLevels[SimulationUpgradeId::SkillXP] = 1;
    Learn(SkillHacks, 1);
    int level = 0;
    // Every skill gets a different level, so a tab that used its neighbour's skill would give a
    // different power of 1.01.
    for (SkillId skill : {CompoundingSkillz, CompoundingSkillzII, CompoundingSkillzIII, CompoundingSkillzIV,
                          CompoundingSkillzV, CompoundingSkillzVI})
        Learn(skill, ++level);

    const double common = 2 * 1.1 * 1.05;
    for (int color = ItemTier::Red; color < ItemTier::Pink; ++color)
        EXPECT_THAT(skilling.XPGain(color), IsAbout(common * std::pow(1.01, color + 1)));
    // The last tab keeps the common factor 2 * 1.1 * 1.05 = 2.31 alone.
    EXPECT_THAT(skilling.XPGain(ItemTier::Pink), IsAbout(common));
}

TEST_F(SkillingTest, UnlockingPaysOnceAndSelectsTheSkill)
{
    data().SkillShards = 9.99;
    skilling.UnlockSkill(BetterDiet);
    EXPECT_FALSE(skilling.IsUnlocked(BetterDiet));

    data().SkillShards = 10;
    skilling.UnlockSkill(BetterDiet);
    EXPECT_TRUE(skilling.IsUnlocked(BetterDiet));
    EXPECT_EQ(skilling.SkillSelected(), BetterDiet);
    EXPECT_EQ(data().SkillShards, 0);

    data().SkillShards = 10;
    // Buying an owned skill again must leave the shards alone.
    skilling.UnlockSkill(BetterDiet);
    EXPECT_EQ(data().SkillShards, 10);
}

TEST_F(SkillingTest, TabsOpenWithTheirZoneOrWithTheIceUpgrade)
{
    // With the first tab bought out, an unlock can only come from another tab, and stage 15 does
    // not open one yet.
    for (SkillId skill : SkillsOfColor(ItemTier::Red))
        Learn(skill);
    data().SkillShards = 1e30;
    data().HighestStage.front() = 15;
    EXPECT_FALSE(skilling.CanUnlock());

    data().HighestStage.front() = 16;
    EXPECT_TRUE(skilling.CanUnlock());
    EXPECT_FALSE(skilling.IsColorOpen(ItemTier::Yellow));

    SwitchOn(TubeIceUpgrade::KeepSkillsUnlocked);
    // The ice upgrade opens the tabs regardless of the stage reached.
    EXPECT_TRUE(skilling.IsColorOpen(ItemTier::Pink));
}

TEST_F(SkillingTest, ATabRemembersItsSelectionAndStaysShownWhenItCloses)
{
    SwitchOn(TubeIceUpgrade::KeepSkillsUnlocked);
    skilling.Select(Haste);
    skilling.GoToSkill(ItemTier::Green);
    EXPECT_EQ(skilling.SkillSelected(), SkillAt(ItemTier::Green, 0));

    data().IceTubesUniqueUpgradeToggled[TubeIceUpgrade::KeepSkillsUnlocked] = false;
    // The frame gives the update a chance to react to the closed tab; the selection has to survive
    // it.
    Frame();
    EXPECT_FALSE(skilling.IsColorOpen(ItemTier::Green));
    EXPECT_EQ(skilling.ColorSelected(), ItemTier::Green);

    // What is shown of a closed tab cannot be bought.
    const SkillId shown = SkillAt(ItemTier::Green, 0);
    data().SkillShards = 1e30;
    EXPECT_FALSE(skilling.CanUnlock(shown));
    skilling.UnlockSkill(shown);
    EXPECT_FALSE(skilling.IsUnlocked(shown));
    EXPECT_EQ(data().SkillShards, 1e30);

    skilling.GoToSkill(ItemTier::Red);
    // Returning brings back the skill chosen earlier, not the tab's first.
    EXPECT_EQ(skilling.SkillSelected(), Haste);
}

TEST_F(SkillingTest, TrainingGainsOneLevelAFrameAndKeepsTheSurplus)
{
    Learn(Rage);
    data().SkillTubes[Rage] = data().SkillTubes[BetterDiet] = 4'000;
    Frame(0.25);
    EXPECT_EQ(data().SkillLevel[Rage], 1);
    // 4'000 tubes for a quarter second give 1'000 experience, and the first level takes 10. The
    // rest is kept although it would pay for more levels.
    EXPECT_EQ(data().SkillXP[Rage], 990);
    EXPECT_EQ(data().SkillXP[BetterDiet], 0) << "locked";

    data().SkillTubes[Rage] = 0;
    Wait(2);
    // With no new experience the surplus is spent one level a frame. Thirteen more levels cost
    // about 860 of the 990, and the 130 left are short of the next cap of about 227.
    EXPECT_EQ(data().SkillLevel[Rage], 14);
    EXPECT_LT(data().SkillXP[Rage], skilling.XPCap(Rage));
}

TEST_F(SkillingTest, TheAutomaticGainFeedsEverySkillOfAReachedZoneForFree)
{
    SwitchOn(TubeIceUpgrade::AutoSkillShards);
    SwitchOn(TubeIceUpgrade::KeepSkillsUnlocked);
    data().HighestStage.front() = 16;
    data().SkillShards = 800;
    Frame(0.25);
    // 2 is one percent of the 800 shards a second, for a quarter second. The skill was never
    // unlocked and is fed all the same.
    EXPECT_EQ(data().SkillTubes[Rage], 2);
    EXPECT_EQ(data().SkillTubes[NotHotEnough], 2);
    // Its tab is open through the ice upgrade, but its zone has not been reached, and the zone
    // decides.
    EXPECT_EQ(data().SkillTubes[Sunblock], 0);
    EXPECT_EQ(data().SkillShards, 800);
}

TEST_F(SkillingTest, ShardsGoToOneSkillOneTabOrEveryOpenTab)
{
    for (SkillId skill : {Rage, Haste, ProtectionSucks, Sunblock})
        Learn(skill);
    data().HighestStage.front() = 16;
    data().SkillShards = 240;
    skilling.TubeSlider = 0.5;

    skilling.AddShards();
    skilling.DistributeAllSkillShardsThisColor();
    skilling.DistributeAllSkillShards();
    // Each call takes half of what is left: 120 for the selected skill, then 60 split between two
    // in the tab, then 30 split among three in the open tabs. That leaves 30.
    EXPECT_EQ(data().SkillTubes[Rage], 120 + 30 + 10);
    EXPECT_EQ(data().SkillTubes[Haste], 30 + 10);
    EXPECT_EQ(data().SkillTubes[ProtectionSucks], 10);
    EXPECT_EQ(data().SkillTubes[Sunblock], 0) << "closed tab";
    EXPECT_EQ(data().SkillShards, 30);

    data().SkillShards = 0.0019;
    skilling.DistributeAllSkillShards();
    // An amount this small is not handed out at all.
    EXPECT_EQ(data().SkillShards, 0.0019);

    data().SkillShards = 2e20;
    skilling.TubeSlider = 1;
    skilling.DistributeAllSkillShards();
    // Three rounded shares of everything may add up to slightly more than there was, and the
    // balance must not go below zero.
    EXPECT_GE(data().SkillShards, 0);
}

TEST_F(SkillingTest, ChangingAllSlidersAlsoSetsTheAutoDeployRates)
{
    skilling.ChangeAllSlider = 0.25;
    skilling.ChangeAllSliders();
    EXPECT_EQ(skilling.TubeSlider, 0.25);
    // 0.25 is exact as a float too, so the rates can be compared without a tolerance.
    EXPECT_THAT(data().AutoDeployRate, testing::Each(0.25F));
}

} // namespace
} // namespace zendrik
