/*
 * Checks which achievements the player data completes, what a completion pays and announces, and
 * what the tiles say. The tests write amounts into the active layer's data, and Update turns
 * reached goals into lasting completion flags in the global data. Name, Progress, Share and
 * Picture are then read by id. An id has a meaning only together with a layer, since Flasks and
 * Tubes number their own lists. Text that depends on completion needs an Update first, while
 * progress follows the data at once.
 */
#include "progression/Achievements.h"

#include "core/Strings.h"
#include "layers/FireUpgradeIds.h"
#include "support/GameTest.h"
#include "support/ProjectFiles.h"
#include "ui/Notifications.h"

namespace zendrik {
namespace {

using enum ContentLayer;
using testing::ElementsAre;

class AchievementsTest : public GameTest {
protected:
    AchievementsTest() { globalData().Monospace = false; }

    // Runs Update before reading the flags, so a test can change data and call this directly. The
    // ids come back in ascending order, which the exact list comparisons rely on.
    std::vector<int> Completed()
    {
        achievements.Update();
        std::vector<int> ids;
        for (int id = 0; id < achievements.AchievementCount(); ++id) {
            if (achievements.IsCompleted(id))
                ids.push_back(id);
        }
        return ids;
    }

    Achievements& achievements = game.achievements;
};

TEST_F(AchievementsTest, EachSeriesCompletesItsOwnTilesUpToTheAmountReached)
{
    struct Case {
        ContentLayer layer;
        void (*reach)(Data&);
        std::vector<int> ids;
    };
    // A row lists everything its change completes, so a neighbouring series that reacts by mistake
    // fails too. Several rows sit just around a goal: 1.9 black items complete the research tile 8
    // but no crafting tile, whereas 2 orange ones complete both 1 and 10. Id 54 appears for
    // crafting slots on Flasks and for kills on Tubes.
    const Case cases[] = {
        {Flasks, [](Data& d) { d.Items[ItemTier::Black] = 1.9; }, {8}},
        {Tubes, [](Data& d) { d.Items[ItemTier::Orange] = 2; }, {1, 10}},
        {Flasks, [](Data& d) { d.Energy = LargeNumber::Scientific(9, 9'999); }, {18, 19, 20, 21}},
        {Flasks, [](Data& d) { d.TimesPrestiged = 100; }, {23, 24, 25}},
        {Flasks, [](Data& d) { d.GoldenItems = 1e5; }, {27, 28}},
        {Flasks, [](Data& d) { d.Fuel = 1e5; }, {31, 32, 33}},
        {Tubes, [](Data& d) { d.Fire = 1e10; }, {34, 35, 36}},
        {Tubes, [](Data& d) { d.MasteryTiers.fill(112); }, {38, 39}},
        {Flasks, [](Data& d) { d.Ice = 1e20; }, {41, 42, 43, 44}},
        {Flasks, [](Data& d) { d.IceMakerUnlocked[ItemTier::Black] = true; }, {53}},
        {Flasks, [](Data& d) { d.CraftingSlots = 10; }, {54}},
        {Flasks, [](Data& d) { d.CraftingSlots = 11; }, {54, 55}},
        {Flasks, [](Data& d) { d.AssemblyJuice.fill(12'000); }, {56, 57}},
        {Flasks, [](Data& d) { d.AssemblySamples.fill(12); }, {59}},
        {Flasks, [](Data& d) { d.SkillShards = 1e30; }, {}},
        {Tubes, [](Data& d) { d.TotalKills.fill(150); }, {54, 55, 56}},
        {Tubes, [](Data& d) { d.ZonesUnlocked.back() = true; }, {65}},
        {Tubes, [](Data& d) { d.SkillShards = 1e10; }, {66, 67, 68}},
        {Tubes, [](Data& d) { std::fill_n(d.SkillUnlocked.begin(), SkillCount - 1, true); }, {}},
        {Tubes, [](Data& d) { d.SkillUnlocked.fill(true); }, {70}},
        {Tubes, [](Data& d) { d.Potions.fill(100); }, {71, 72}},
        {Tubes,
         [](Data& d) {
             // The goal is stage 50 and the ids run from 75 in zone order: 49 in the first zone
             // misses, 50 in the second gives 76, and 501 in the seventh gives 81.
             d.HighestStage = {{49, 50, 0, 0, 0, 0, 501}};
         },
         {76, 81}},
        {Tubes, [](Data& d) { d.SingularityShards = 1e100; }, {82, 83, 84, 85, 86, 87}},
    };
    for (const Case& each : cases) {
        // Completions outlast the data that earned them, so without this reset the ids of earlier
        // rows would show up in later ones.
        globalData() = {};
        data() = {.ItemPromotion = each.layer};
        each.reach(data());
        EXPECT_EQ(Completed(), each.ids);
    }
}

TEST_F(AchievementsTest, ACompletionIsAnnouncedOncePaysADiamondAndLasts)
{
    EXPECT_EQ(achievements.Name(0), "Research ???");
    data().Items[ItemTier::Red] = 1;
    achievements.Update();
    data().Items[ItemTier::Red] = 0;
    // A deliberately wrong count: the next Update replaces it with the number of completed
    // achievements, 1, instead of adding to it.
    premiumData().DiamondFlasksAchievements = 40;

    // The red item is gone again by now, yet the achievement stays completed, and this second
    // Update adds no banner.
    EXPECT_THAT(Completed(), ElementsAre(0));
    EXPECT_THAT(BannerTexts(),
                ElementsAre("<color=green>Achievement Unlocked!</color>\nResearch " + Strings::Flask(0) + "!"));
    EXPECT_EQ(game.notifications.Banners().at(0).picture, "completedflaskachievements/0");
    EXPECT_EQ(premiumData().DiamondFlasksAchievements, 1);
    EXPECT_EQ(premiumData().DiamondTubesAchievements, 0);
}

TEST_F(AchievementsTest, TheBoostTakesItsFireUpgrade)
{
    std::fill_n(globalData().FlaskAchievementsCompleted.begin(), 10, true);
    std::fill_n(globalData().TubeAchievementsCompleted.begin(), 2, true);
    EXPECT_EQ(achievements.AchievementBoost(), 1);
    data().NormalUpgradeLevel[FireUpgradeId::AchievementBoost] = 1;
    // Ten completions at a tenth each compound to 1.1^10. The two Tubes flags play no part here,
    // just as the ten Flasks flags are left out of the Tubes result below, 1.025^2 = 1.050625.
    EXPECT_THAT(achievements.AchievementBoost(), IsAbout(2.5937424601));
    Enter(Tubes);
    data().NormalUpgradeLevel[FireUpgradeId::AchievementBoost] = 1;
    EXPECT_THAT(achievements.AchievementBoost(), IsAbout(1.050625));
}

TEST_F(AchievementsTest, TextsNameTheGoalAndTheWayToIt)
{
    const auto told = [this](int id) { return achievements.Name(id) + " | " + achievements.Progress(id); };
    data().TimesPrestiged = 1'234;
    // The first item of a tier comes from research; only a second one is crafted.
    data().Items[ItemTier::Orange] = 1;
    EXPECT_EQ(told(10), "Craft your first ??? | 0/1");
    EXPECT_EQ(achievements.Share(10), 0);
    // Progress counts from the researched item, so 1.5 items read as 0.5 of the one to be crafted.
    data().Items[ItemTier::Orange] = 1.5;
    EXPECT_EQ(told(10), "Craft your first ??? | 0.5/1");
    data().Items[ItemTier::Orange] = 2;
    // The flask's name replaces the question marks only once Update has recorded the completion.
    achievements.Update();
    EXPECT_EQ(told(10), "Craft your first " + Strings::Flask(1) + "! | 1/1");
    // The amount is not capped at the goal, so 1,234 prestiges are shown in full against 1 and 10.
    EXPECT_EQ(told(23), "Flask Prestige 1.00 Time | 1,234/1.00");
    EXPECT_EQ(told(24), "Flask Prestige 10.00 Times | 1,234/10.00");
    EXPECT_EQ(told(46), "Unlock Orange Ice Flask! | Unlocked: False");
    EXPECT_EQ(told(62), "Secret... | ???");
    globalData().MapUnlocked = true;
    achievements.Update();
    EXPECT_EQ(told(62), "Secret... | Unlock the Map! Thanks for playing so far :)");

    Enter(Tubes);
    data().ZonesUnlocked[1] = true;
    EXPECT_EQ(told(60), "Unlock Soda Factory Zone | Soda Factory Unlocked: True");
    EXPECT_EQ(told(70), "Unlock 70 Skills in Skilling | Skills Unlocked:\n0/70");
    EXPECT_EQ(told(75), "Reach Stage 50 in Lava Factory | Adventure Stage: 1/50");
}

TEST_F(AchievementsTest, ProgressReadsTheGoalAndLooksFullOnlyOnceItIsReached)
{
    constexpr int FirstOrangeCraft = 10;
    constexpr int ThousandEnergy = 18;
    constexpr int TrillionEnergy = 19;
    const std::string energy = Strings::Energy(Flasks);
    const struct {
        int id;
        // A member pointer lets a row name the field it sets, so one loop can serve different
        // amounts.
        LargeNumber Data::*amount;
        LargeNumber value;
        std::string progress;
        bool reached;
    } cases[] = {
        {ThousandEnergy, &Data::Energy, 999.999, "999.99/1,000.00" + energy, false},
        {ThousandEnergy, &Data::Energy, 1e3, "1,000.00/1,000.00" + energy, true},
        {TrillionEnergy, &Data::Energy, 9.9995e11, "999.950B/1.000T" + energy, false},
        {TrillionEnergy, &Data::Energy, 1e12, "1.000T/1.000T" + energy, true},
    };
    for (const auto& [id, amount, value, progress, reached] : cases) {
        data().*amount = value;
        EXPECT_EQ(achievements.Progress(id), progress) << value;
        EXPECT_EQ(achievements.Share(id) == 1, reached) << value;
    }

    // Research gives the first; a count a hair short of the second has not crafted one.
    data().Items[ItemTier::Orange] = 1.9999995;
    EXPECT_EQ(achievements.Progress(FirstOrangeCraft), "0.999999/1");
    EXPECT_LT(achievements.Share(FirstOrangeCraft), 1);
}

// The Cylinders layer has none of its own: it completes nothing, and shows the grid of the record it borrows.
TEST_F(AchievementsTest, TheCylindersLayerKeepsTheGridOfTheLayerBeforeIt)
{
    for (const ContentLayer before : {Flasks, Tubes}) {
        Enter(before);
        const int count = achievements.AchievementCount();
        const std::string picture = achievements.Picture(0);
        Enter(Cylinders);
        // These amounts would complete many tiles on the other layers, so the empty result shows
        // that Cylinders ignores them.
        data().Items.fill(1e6);
        data().Energy = 1e100;
        EXPECT_EQ(achievements.AchievementCount(), count);
        EXPECT_EQ(achievements.Picture(0), picture);
        EXPECT_EQ(achievements.Name(0), "Research ???");
        EXPECT_THAT(Completed(), testing::IsEmpty());
    }
}

TEST_F(AchievementsTest, EveryAchievementHasItsTextsAndPictures)
{
    for (const ContentLayer layer : {Flasks, Tubes}) {
        Enter(layer);
        // Both states are tried because a completed tile can have another name and picture than an
        // open one.
        for (const bool completed : {false, true}) {
            globalData().FlaskAchievementsCompleted.fill(completed);
            globalData().TubeAchievementsCompleted.fill(completed);
            for (int id = 0; id < achievements.AchievementCount(); ++id) {
                EXPECT_NO_THROW(achievements.Name(id) + achievements.Progress(id)) << id;
                EXPECT_TRUE(ReadProjectFile("assets/sprites/" + achievements.Picture(id) + ".svg")) << id;
            }
        }
    }
}

} // namespace
} // namespace zendrik
