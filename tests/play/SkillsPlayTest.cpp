/*
 * Plays the adventure pages, which are skills, potions and simulations, from one save in which
 * they are open. Tests press the buttons by their full text, so a tap also checks the price or
 * state written on the button. Where a situation would take long to reach, a test writes it into
 * data() and waits briefly for the screen to follow. One test stands apart and compares the skill
 * descriptions with the factors in the skill table, with no game running.
 */
#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "adventure/Zones.h"
#include "adventure/screens/SkillDescs.h"
#include "core/Maths.h"
#include "drive/ItemSearch.h"
#include "layers/IceUpgradeIds.h"
#include "support/PlayTest.h"

#include <QQuickItem>

namespace zendrik {
namespace {

using testing::HasSubstr;
using testing::Not;

class SkillsPlay : public PlayTest {
protected:
    SkillsPlay()
    {
        // Has to come first, as globalData() belongs to the running game.
        Start("first-skills");
        // With this on, numbers are wrapped in spacing tags, and the plain texts these tests look
        // for would not match.
        globalData().Monospace = false;
    }
};

TEST(SkillDescs, EachNamesTheTrueFactor)
{
    for (SkillId skill : AllSkills) {
        const SkillKind& kind = SkillKinds[skill];
        // An additive skill has no factor to look for.
        if (kind.IsAdditive())
            continue;
        std::string factor = ToFixed(kind.base, 3);
        // Drops one zero at most: 1.010 is looked for as 1.01 and 1.100 as 1.10, while 1.005 stays
        // whole. The space before it keeps 1.01 from being found inside 11.01.
        if (factor.ends_with('0'))
            factor.pop_back();
        EXPECT_THAT(SkillDescs[skill], HasSubstr(" " + factor + "x "));
    }
}

TEST_F(SkillsPlay, ASkillIsUnlockedFedAndTrained)
{
    driver->Go("Skilling");
    EXPECT_THAT(driver->Texts(), Not(Shows("Assign Shards To Skill")));
    EXPECT_THROW(driver->Tap("Yellow"), DriverError);

    driver->Tap("Unlock Attack Skill");
    driver->Tap("Assign Shards To Skill\n-10.00");
    // At 10 XP a second this brings about 15 XP, more than the 10 that the first level takes.
    driver->Wait(1.5);
    EXPECT_EQ(data().SkillShards, 10);
    EXPECT_THAT(driver->Texts(), Shows("Level 1\n10.00<sprite=\"skillshard\" index=0>\n(10.00 XP/s)"));
    EXPECT_THAT(driver->Texts(), Shows("1.01x Attack"));

    const QRect slider = driver->PlaceOf("ChangeAllSlider");
    driver->Drag(slider.center(), {slider.right(), slider.center().y()});
    EXPECT_THAT(driver->Texts(), Shows("Change All Sliders: 100%"));
    driver->Tap("All Skills");
    EXPECT_EQ(data().SkillTubes[SkillId::Rage], 20);

    driver->Tap("Orange");
    EXPECT_THAT(driver->Texts(), Shows("Unlock Protection Skill\n-1,000.00"));
}

TEST_F(SkillsPlay, XPAHairShortOfTheNextLevelNeitherReadsNorLooksReached)
{
    driver->Go("Skilling");
    driver->Tap("Unlock Attack Skill");
    const QQuickItem* bar = ItemNamed(*driver->window.rootObject(), "SkillFill");
    ASSERT_TRUE(bar);
    // The cap of level 3 is 19.53125: it reads raised, as the XP beside it reads it only once it is there.
    const struct {
        int level;
        std::string shortText;
        std::string reachedText;
    } levels[] = {{0, "9.99 / 10.00", "10.00 / 10.00"}, {3, "19.53 / 19.54", "19.53 / 19.53"}};
    for (const auto& [level, shortText, reachedText] : levels) {
        data().SkillLevel[SkillId::Rage] = level;
        // Short of the cap by one part in a hundred million. At level 0 that is 9.9999999, which
        // plain rounding would show as 10.00.
        data().SkillXP[SkillId::Rage] = game().skilling.XPCap(SkillId::Rage) * (1 - 1e-8);
        driver->Wait(0.1);
        EXPECT_THAT(driver->Texts(), Shows(shortText)) << level;
        EXPECT_THAT(driver->Texts(), Not(Shows(reachedText))) << level;
        EXPECT_LE(bar->property("fill").toFloat(), Methods::AlmostFull) << level;
    }
}

TEST_F(SkillsPlay, ATabThatClosesStaysShownUntilAnotherIsPressed)
{
    data().IceTubesUniqueUpgradeBought[TubeIceUpgrade::KeepSkillsUnlocked] = true;
    data().IceTubesUniqueUpgradeToggled[TubeIceUpgrade::KeepSkillsUnlocked] = true;
    driver->Go("Skilling");
    driver->Tap("Yellow");
    // Ten times the price of 10M, so it is the closed tab and not a lack of shards that disables
    // the button.
    data().SkillShards = 1e8;
    // Takes away what kept the Yellow tab open while the player is looking at it.
    data().IceTubesUniqueUpgradeToggled[TubeIceUpgrade::KeepSkillsUnlocked] = false;
    driver->Wait(1);
    EXPECT_THAT(driver->Texts(), Shows("Unlock Max HP Skill\n-10.000M"));
    EXPECT_THAT(driver->Texts(), Shows("Distribute To\nYellow Skills"));
    EXPECT_THROW(driver->Tap("Unlock Max HP Skill"), DriverError) << "disabled";
    EXPECT_FALSE(data().SkillUnlocked[SkillId::Sunblock]);
    EXPECT_EQ(data().SkillShards, 1e8);

    // Moving to an open tab ends the exception, and unlocking works there as usual.
    driver->Tap("Red");
    EXPECT_THAT(driver->Texts(), Shows("Distribute To\nRed Skills"));
    driver->Tap("Unlock Attack Skill");
    EXPECT_TRUE(data().SkillUnlocked[SkillId::Rage]);
}

TEST_F(SkillsPlay, APotionIsBrewedAndBuysItsCauldronsAutoBrew)
{
    driver->Go("Potions");
    EXPECT_THAT(driver->Texts(),
                Shows("Brew\n<color=red>-2,000<sprite=\"TubeSheet\" index=0>\n-20<sprite=\"TubeSheet\" index=1>"));
    driver->Tap("Brew\n<color=green>-200<");
    driver->Tap("Cancel");
    // A cancelled brew gives its tubes back in full, so no part of the 200 may be missing.
    EXPECT_EQ(data().Items[ItemTier::Red], 2'500);

    driver->Tap("Brew\n<color=green>-200<");
    driver->Wait(10.5);
    EXPECT_THAT(driver->Texts(), Shows("1.05x Attack"));

    // The first press pays 5 potions for the auto brew, which starts switched off, and the next
    // press turns it on.
    driver->Tap("Auto:\n5<sprite=\"PotionSheet\" index=0>");
    driver->Tap("Auto:\nOff");
    // The 200 tubes of a brew that takes 10 seconds, spread out as 20 a second.
    EXPECT_THAT(driver->Texts(), Shows("Auto Brewing\n-20.0<sprite=\"TubeSheet\" index=0>/s"));
    EXPECT_THAT(driver->Texts(), Shows("\n<color=red>-20.00/s"));
}

TEST_F(SkillsPlay, CancellingACauldronThatBrewsByTheSecondGivesNothingBack)
{
    // With no Red tubes at the start, even a small refund would show at the end.
    data().Items[ItemTier::Red] = 0;
    data().AutoBrewUnlocked.front() = true;
    data().SimulationUpgradeLevels[SimulationUpgradeId::BrewSpeed] = 50;
    driver->Go("Potions");
    for (int round = 0; round < 3; ++round) {
        // Each round looks for "Off" again, so cancelling must also switch the auto brew off.
        // Repeating it would add up anything given back.
        driver->Tap("Auto:\nOff");
        driver->Wait(0.1);
        EXPECT_TRUE(data().Brewing.front());
        driver->Tap("Cancel");
    }
    driver->Wait(1);
    EXPECT_EQ(data().Items[ItemTier::Red], 0);
    EXPECT_EQ(data().Potions[Potion::Attack], 4);
    EXPECT_FALSE(data().Brewing.front());
}

TEST_F(SkillsPlay, FragmentsAreFetchedPurifiedConvertedAndSpent)
{
    driver->Go("Simulations/Simulators");
    EXPECT_THAT(driver->Texts(), Shows("Locked!\nStage 50 Soda Factory Required..."));
    driver->Tap("1.25x Fetch Reward:\n-250.00");
    driver->Wait(4);
    // Of 30,240 fragments 250 pay for the upgrade, and a fetch of 11 then brings 13.75, which
    // leaves 30,003.75.
    EXPECT_EQ(data().SimulationFragments[ZoneId::LavaFactory], 30'240 - 250 + 11 * 1.25);

    driver->Tap("Soda Factory");
    driver->Tap("Go To Zone");
    // The current zone is kept as one more than the zone's id.
    EXPECT_EQ(data().CurrentZone, ZoneId::SodaFactory + 1);

    driver->Go("Simulations/Purification");
    driver->Tap("Auto Purify Fragments: Off");
    driver->Wait(10.5);
    driver->Tap("Convert");
    EXPECT_THAT(data().SingularityShards, IsAbout(30, 0.01));

    driver->Go("Simulations/Upgrades");
    driver->Tap("1.25x All Fetch Gains");
    EXPECT_THAT(driver->Texts(), Shows("<color=grey>Currently: 1.25x"));
}

TEST_F(SkillsPlay, AMaxedUpgradeIsHiddenUntilAskedFor)
{
    // One level is all this upgrade has, so it counts as bought out and leaves the list.
    data().SimulationUpgradeLevels[SimulationUpgradeId::FasterPurify] = 1;
    driver->Go("Simulations/Upgrades");
    EXPECT_THAT(driver->Texts(), Not(Shows("Auto Purify is 10x Faster")));
    driver->Tap("View Bought Upgrades");
    EXPECT_THAT(driver->Texts(), Shows("Auto Purify is 10x Faster\n<color=grey>Currently: +1"));
}

} // namespace
} // namespace zendrik
