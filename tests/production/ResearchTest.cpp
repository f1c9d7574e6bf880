/*
 * Follows research from its start condition through completion to automatic repetition, setting
 * the counters by hand before each step.
 */
#include "production/Research.h"

#include "layers/FireUpgradeIds.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

using ResearchTest = GameTest;

TEST_F(ResearchTest, TheRequirementIsTestedButNotPaid)
{
    data().CurrentResearch = data().HighestResearch = 1;
    // The total ever made decides, not the stock: 99 refuses the start, 100 allows it, and the 99
    // in stock stay untouched.
    data().Items[ItemTier::Red] = data().ItemsTotal[ItemTier::Red] = 99;
    game.research.StartResearch();
    EXPECT_FALSE(data().Researching);

    data().ItemsTotal[ItemTier::Red] = 100;
    game.research.StartResearch();
    EXPECT_TRUE(data().Researching);
    EXPECT_EQ(data().Items[ItemTier::Red], 99);
}

TEST_F(ResearchTest, CompletionGivesAnItemAndFuelAndIsAnnouncedOnlyOnce)
{
    for (int run = 1; run <= 2; ++run) {
        data().CurrentResearch = 0;
        data().ResearchTime = 9.9;
        game.research.StartResearch();
        // 9.9 + 0.3 passes the 10 that red needs, and the surplus 0.2 is dropped because
        // ResearchTime returns to 0.
        game.GameDeltaTime = 0.3;
        game.research.Update();
        EXPECT_EQ(data().CurrentResearch, 1);
        EXPECT_EQ(data().ResearchTime, 0);
        EXPECT_EQ(data().ItemsTotal[ItemTier::Red], run);
        EXPECT_EQ(data().Fuel, run);
    }
    // CurrentResearch is put back for the second run but HighestResearch is not, so the repeat
    // pays without another banner.
    EXPECT_THAT(BannerTexts(), testing::ElementsAre(R"(You just unlocked <sprite="FlaskSheet" index=0>)"));
}

TEST_F(ResearchTest, AutoResearchStopsAtItsLimit)
{
    data().NormalUpgradeLevel[FireUpgradeId::AutoResearch] = 2;
    // Ample totals leave the upgrade level as the limit, and CanStart stays true for a start by
    // hand.
    data().ItemsTotal.fill(1e6);
    Wait(60);
    EXPECT_EQ(data().CurrentResearch, 2);
    EXPECT_FALSE(data().Researching);
    EXPECT_TRUE(game.research.CanStart());
}

} // namespace
} // namespace zendrik
