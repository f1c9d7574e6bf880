/*
 * Checks how enemies and kill requirements grow, and how stages and zones open. Beating a stage
 * raises the highest stage, and passing a certain one opens the next zone and announces it.
 * Zero-length steps let these rules run without time passing.
 */
#include "adventure/AdventureTest.h"
#include "ui/Navigation.h"

namespace zendrik {
namespace {

using ZonesTest = AdventureTest;

TEST_F(ZonesTest, EnemiesGrowWithStageAndZone)
{
    Reach(ZoneId::LavaFactory, 1);
    EXPECT_THAT(zones.EnemyHPMax(), IsAbout(10));
    EXPECT_THAT(zones.EnemyAttack(), IsAbout(2.6));
    EXPECT_THAT(zones.EnemyProtection(), IsAbout(1.1));
    EXPECT_THAT(zones.EnemyHPRegen(), IsAbout(0.1));

    Reach(ZoneId::AcidFactory, 9);
    const LargeNumber boss = 1e56 * Pow(16.25, 9);
    // The argument looks one stage ahead, from 9 to the boss at 10, without moving there.
    EXPECT_THAT(zones.EnemyHPMax(1), IsAbout(boss));
    EXPECT_THAT(zones.EnemyAttack(1), IsAbout(25 * boss * 1.25 * 1e5));
    EXPECT_THAT(zones.EnemyProtection(1), IsAbout(boss / 2));
}

TEST_F(ZonesTest, KillRequirements)
{
    const struct {
        int zone;
        int stage;
        double kills;
    } cases[] = {
        {ZoneId::LavaFactory, 1, 5},    {ZoneId::LavaFactory, 10, 100}, {ZoneId::SodaFactory, 1, 10},
        {ZoneId::CheeseFactory, 1, 50}, {ZoneId::CheeseFactory, 2, 55}, {ZoneId::BubbleFactory, 500, 1e18},
    };
    // The first zone asks for five kills per stage, and the boss at stage 10 for double: 2 * 50 =
    // 100.
    for (const auto& [zone, stage, kills] : cases) {
        Reach(zone, stage);
        EXPECT_EQ(zones.KillRequirement(), kills) << zone << ' ' << stage;
    }
}

TEST_F(ZonesTest, BeatingTheRequiredStageOpensTheNextZoneOnce)
{
    data().paused = true;
    Reach(ZoneId::LavaFactory, 15);
    // A marker value: a refused selection must not restart the enemy's cooldown.
    combat.EnemySpawnCurrentCooldown = 1;
    // The braces around the zone turn it into an int, since the list needs one common type. Both
    // ends of the range and a zone not yet open are tried.
    for (const int closed : {-1, int{ZoneId::SodaFactory}, ZoneCount})
        combat.SelectZone(closed);
    // This number counts from one, unlike the zone indices.
    EXPECT_EQ(data().CurrentZone, 1);
    EXPECT_EQ(combat.EnemySpawnCurrentCooldown, 1);

    data().Kills[ZoneId::LavaFactory] = 75;
    Step(0);
    // A second update must not advance again or repeat the banner.
    Step(0);
    EXPECT_EQ(zones.HighestStage(), 16);
    EXPECT_EQ(data().Kills[ZoneId::LavaFactory], 0);
    EXPECT_THAT(BannerTexts(),
                testing::ElementsAre("You unlocked Soda Factory in Adventure! Check out the new sick skills!"));
    EXPECT_TRUE(zones.HasNewZone());
    game.navigation.GoAdventure(AdventureTab::Stats);
    EXPECT_FALSE(zones.HasNewZone()) << "Any tab's press paints the others white";

    game.navigation.GoAdventure(AdventureTab::Zone);
    combat.SelectZone(ZoneId::SodaFactory);
    Step(0);
    EXPECT_EQ(data().CurrentZone, 2);
    EXPECT_FALSE(zones.HasNewZone());
}

TEST_F(ZonesTest, TheLastStageIsTheEnd)
{
    data().autoMove = true;
    // 1e5000 is far beyond a double, so the army has to be given as a LargeNumber.
    Muster(LargeNumber::Scientific(1, 5'000));
    Reach(ZoneId::LavaFactory, MaxStage);
    // The second round starts with the last stage already beaten and must not raise the highest
    // stage again.
    for (int round = 0; round < 2; ++round) {
        data().Kills[ZoneId::LavaFactory] = 1e9;
        Exchange();
        combat.Next();
        combat.NextMax();
    }
    EXPECT_EQ(zones.HighestStage(), MaxStage + 1);
    // The highest stage may stand one past the end to mark the last as beaten, but nothing moves
    // the army there.
    EXPECT_EQ(zones.CurrentStage(), MaxStage);
}

} // namespace
} // namespace zendrik
