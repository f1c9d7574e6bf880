/*
 * Checks the tutorial scripts, when their steps advance, and what the screen offers at each step.
 * Progress is a single number in the active layer's data, so tests place the player by writing
 * data().tutorial and then call Update or show a panel. Two smaller parts cover the topics listed
 * in the guide and how the tutorial window moves out of the way.
 */
#include "progression/Tutorial.h"

#include "adventure/Zones.h"
#include "progression/Guide.h"
#include "support/GameTest.h"
#include "ui/DraggableWindow.h"
#include "ui/Navigation.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

using testing::ElementsAre;

class TutorialTest : public GameTest {
protected:
    // Walks the script from step 0 with Next and collects the numbers for which the predicate
    // holds. It leaves the player at the end of the tutorial, so a later check must set its own
    // step.
    std::vector<int> StepsWhere(auto holds)
    {
        std::vector<int> steps;
        for (data().tutorial = 0; tutorial.IsRunning(); tutorial.Next()) {
            if (holds(tutorial.Step()))
                steps.push_back(data().tutorial);
        }
        return steps;
    }

    Tutorial& tutorial = game.tutorial;
};

// A step counts as having a slide if it has an entry or if the first element of its slide is set.
bool HasSlide(const TutorialStep& step)
{
    return step.entry || step.slide.front();
}

bool HasNoOk(const TutorialStep& step)
{
    return step.task == TutorialTask::Act;
}

bool HasBar(const TutorialStep& step)
{
    return step.task == TutorialTask::Reach;
}

// Saves hold step numbers, so a row added to a script would move every player along.
TEST_F(TutorialTest, TheStepsKeepTheirNumbers)
{
    EXPECT_THAT(StepsWhere(HasSlide), ElementsAre(4, 10, 15, 18, 20, 22, 25, 28, 29, 35, 36, 37, 40, 41, 42, 43, 44));
    EXPECT_THAT(StepsWhere(HasNoOk), ElementsAre(4, 10, 15, 18, 20, 25, 28, 29, 35));
    EXPECT_THAT(StepsWhere(HasBar), ElementsAre(5, 13, 17, 23, 26, 30, 39));

    Enter(ContentLayer::Tubes);
    EXPECT_THAT(StepsWhere(HasSlide),
                testing::ElementsAreArray({7,  11, 12, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28,
                                           29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 41, 42, 44, 50, 61}));
    EXPECT_THAT(StepsWhere(HasNoOk), ElementsAre(7, 11, 13, 14, 25, 36, 40, 41, 42, 44, 50, 61));
    EXPECT_THAT(StepsWhere(HasBar), ElementsAre(3, 4, 5, 39, 43, 48, 52, 56, 57, 59, 64));
}

TEST_F(TutorialTest, TheTubesTutorialCountsTheSkillsThatThereAre)
{
    Enter(ContentLayer::Tubes);
    // The text is built from the constants, so a changed number of skills or zones must show up in
    // it.
    data().tutorial = 51;
    EXPECT_EQ(tutorial.Step().text, fmt::format("There are {} Skills to unlock with your Skill Shards, {} per zone.",
                                                SkillCount, SkillCount / ZoneCount));
}

TEST_F(TutorialTest, APlayerWhoIsFarAheadSkipsIt)
{
    const struct {
        ContentLayer layer;
        int step, orange, expected;
    } cases[] = {
        {ContentLayer::Flasks, 0, 999, 0}, {ContentLayer::Flasks, 39, 1'000, 52}, {ContentLayer::Flasks, 40, 1'000, 40},
        {ContentLayer::Tubes, 0, 99, 0},   {ContentLayer::Tubes, 68, 100, 69},
    };
    for (const auto& [layer, step, orange, expected] : cases) {
        Enter(layer);
        data().tutorial = step;
        data().Items[ItemTier::Orange] = orange;
        tutorial.Update();
        EXPECT_EQ(data().tutorial, expected) << "from step " << step;
    }
}

TEST_F(TutorialTest, TheScreenShownDecidesOverNagBackdropAndOk)
{
    using enum ContentLayer;
    const struct {
        ContentLayer layer;
        int step;
        Panel panel;
        bool astray, backdrop, ok;
    } cases[] = {
        {Flasks, 0, Panel::Research, false, true, true},
        {Flasks, 0, Panel::SettingsGame, false, false, true},
        {Flasks, 4, Panel::Guide, true, false, false},
        {Flasks, 10, Panel::Research, false, true, false},
        {Flasks, 13, Panel::Crafting, false, false, true},
        {Flasks, 13, Panel::Research, true, true, false},
        {Flasks, 21, Panel::AcceleratorsBooster, false, true, true},
        {Flasks, 26, Panel::Research, false, true, true},
        {Flasks, 26, Panel::Crafting, false, false, true},
        {Flasks, 43, Panel::Research, true, false, false},
        {Tubes, 8, Panel::TubeAdventureAutoDeploy, true, true, false},
        {Tubes, 43, Panel::TheMap, true, false, false},
        {Tubes, 47, Panel::SettingsSaving, true, false, false},
        {Tubes, 48, Panel::Crafting, false, false, true},
    };
    for (const auto& [layer, step, panel, astray, backdrop, ok] : cases) {
        Enter(layer);
        data().tutorial = step;
        game.navigation.Show(panel);
        EXPECT_EQ(std::tuple(tutorial.IsAstray(), tutorial.HasBackdrop(), tutorial.OffersOk()),
                  std::tuple(astray, backdrop, ok))
            << "step " << step << " on panel " << static_cast<int>(panel);
    }
}

// Away from the Adventure, a Tubes step that the player acts on waits; a goal and the Flasks steps do not.
TEST_F(TutorialTest, OnTubesTheStepsToActOnWaitForTheAdventure)
{
    using enum ContentLayer;
    const struct {
        ContentLayer layer;
        int step;
        Panel panel;
        int expected;
    } cases[] = {
        {Tubes, 13, Panel::Research, 13},      {Tubes, 25, Panel::Crafting, 25},
        {Tubes, 40, Panel::Research, 40},      {Tubes, 41, Panel::Research, 41},
        {Tubes, 42, Panel::TubeSkilling, 42},  {Tubes, 44, Panel::Research, 44},
        {Tubes, 13, Panel::TubeAdventure, 14}, {Tubes, 25, Panel::TubeAdventure, 26},
        {Tubes, 40, Panel::TubeAdventure, 44}, {Tubes, 44, Panel::TubeAdventure, 45},
        {Tubes, 43, Panel::Research, 44},      {Flasks, 15, Panel::Research, 16},
        {Flasks, 4, Panel::Crafting, 6},
    };
    for (const auto& [layer, step, panel, expected] : cases) {
        Enter(layer);
        data().tutorial = step;
        data().paused = false;
        // Stage 1 holds the player at step 44, so the row from 40 stops there; rows that begin at
        // 44 get stage 2 and can move on.
        data().CurrentStage[ZoneId::LavaFactory] = step < 44 ? 1 : 2;
        data().Kills[ZoneId::LavaFactory] = 5;
        data().CraftingSlots = 2;
        data().CurrentResearch = 1;
        game.navigation.Show(panel);
        tutorial.Update();
        EXPECT_EQ(data().tutorial, expected) << "from step " << step << " on panel " << static_cast<int>(panel);
    }
}

TEST_F(TutorialTest, TheGuideListsWhatTheActiveLayerHasUnlocked)
{
    const auto listed = [this](GuideTopic topic) { return IsListed(topic, data(), globalData()); };
    EXPECT_TRUE(listed(GuideTopic::TubesEnergy));
    EXPECT_FALSE(listed(GuideTopic::Dark));

    data().AssemblyUnlocked = true;
    // The flag is set for the Tubes while Flasks is active, yet the topic is listed on both
    // layers. Assembly, in contrast, disappears on entering Tubes.
    globalData().DarkTubeData.DarkUnlocked = true;
    EXPECT_TRUE(listed(GuideTopic::Assembly));
    EXPECT_TRUE(listed(GuideTopic::Dark));

    Enter(ContentLayer::Tubes);
    EXPECT_FALSE(listed(GuideTopic::Assembly));
    EXPECT_TRUE(listed(GuideTopic::Dark));
}

TEST(TutorialWindow, StepsAsideByTheShortestWayAndOnlyWhenItMust)
{
    const Region room{.position = {150, 0}, .size = {650, 360}};
    // The window covers 300 to 600 across and 100 to 240 down, so the first region, which begins
    // at 700, does not touch it.
    DraggableWindow window{.position = {300, 100}, .size = {300, 140}, .area = {800, 360}};

    window.StepAside(std::array{Region{.position = {700, 0}, .size = {100, 360}}}, room);
    EXPECT_EQ(window.position, (Vector2{300, 100}));
    // This region overlaps the lower edge from 220 to 240. Moving up by 24 clears it with a gap of
    // 4 and is the shortest way; moving down would leave the room, since 250 + 140 exceeds 360.
    window.StepAside(std::array{Region{.position = {400, 220}, .size = {100, 30}}}, room);
    EXPECT_EQ(window.position, (Vector2{300, 76}));
}

} // namespace
} // namespace zendrik
