/*
 * Plays fights in small controlled steps and checks the damage, healing, rewards and stage changes
 * that follow. Most tests set an army and a stage, drive the fight with Step or Exchange, then
 * read the save data and zone figures. The expected numbers build on one another: the first enemy
 * has 10 hit points, 2.6 attack and 1.1 protection, and a mustered tube gives one attack and five
 * hit points. The closing test runs separate headless games to compare random seeds.
 */
#include "adventure/AdventureTest.h"
#include "ui/Navigation.h"

namespace zendrik {
namespace {

using CombatTest = AdventureTest;

TEST_F(CombatTest, ANormalFightTakesTurnsUntilTheEnemyFalls)
{
    Muster(7);
    Reach(ZoneId::LavaFactory, 1);
    for (int second = 0; second < 7; ++second)
        Step(1);
    EXPECT_TRUE(combat.IsEnemyPresent());
    EXPECT_EQ(data().EnemyCurrentHP, 10);

    Step(1);
    // 7 attack less 1.1 protection is 5.9, so 10 falls to 4.1, is cut to 4 and regains 0.1.
    EXPECT_THAT(data().EnemyCurrentHP, IsAbout(4 + 0.1)) << "Rounded down, then healed";
    // The full 5 * 7 = 35 hit points lose one strike of 2.6 and regain 1/120 of the maximum in the
    // second.
    EXPECT_THAT(data().YouCurrentHP, IsAbout(35 - 2.6 + 35 / 120.0));

    Exchange();
    EXPECT_EQ(combat.Events().enemyStrikes, 1) << "The dead do not strike back";
    EXPECT_FALSE(combat.IsEnemyPresent());
    EXPECT_EQ(data().Kills[ZoneId::LavaFactory], 1);
    EXPECT_THAT(data().Energy, IsAbout(56.6));
    EXPECT_THAT(data().PrestigeEnergy, IsAbout(56.6));
    EXPECT_THAT(data().TotalEnergy, IsAbout(6.6));
}

TEST_F(CombatTest, ABossStrikesFirstAndABeatenArmyRests)
{
    Muster(1e7);
    Reach(ZoneId::LavaFactory, 10);
    Exchange();
    EXPECT_EQ(zones.TotalKills(), 0);
    EXPECT_TRUE(zones.IsResting());
    EXPECT_EQ(data().YouCurrentHP, 0);

    Step(12);
    // The maximum is 5e7. Twelve seconds at 1/120 each would restore 5e6, and resting multiplies
    // that by five.
    EXPECT_THAT(data().YouCurrentHP, IsAbout(2.5e7)) << "Five times the usual healing";

    data().autoMove = true;
    Step(0);
    EXPECT_EQ(zones.CurrentStage(), 1);
}

TEST_F(CombatTest, AnArmyWithoutHitPointsLeftStillStands)
{
    Muster(1);
    Reach(ZoneId::LavaFactory, 1);
    // One tube cannot pierce the enemy's 1.1 protection, so the enemy lives to strike for exactly
    // what is left. Reaching zero this way is not a defeat; having no tubes at all is.
    data().YouCurrentHP = zones.EnemyAttack();
    Exchange();
    EXPECT_EQ(data().YouCurrentHP, 0);
    EXPECT_FALSE(zones.IsResting());

    Muster(0);
    Step(0);
    EXPECT_TRUE(zones.IsResting());
}

TEST_F(CombatTest, ShieldAndProtectionSoftenAStrike)
{
    Learn(SkillId::TubeLayering, 39'000);
    Reach(ZoneId::LavaFactory, 1);
    const struct {
        double protection, shield, shieldLeft, loss;
    } cases[] = {
        {.protection = 3, .shield = 2, .shieldLeft = 2, .loss = 0},
        {.protection = 1, .shield = 2, .shieldLeft = 0.7, .loss = 0},
        {.protection = 1, .shield = 0.5, .shieldLeft = 0, .loss = 0.6},
        {.protection = 1, .shield = 1.2, .shieldLeft = 0, .loss = 0},
    };
    // The strike is 2.6. Protection 3 stops it before it touches the shield. Protection 1 lets 1.6
    // through, and each shield point stops 2 of that: 0.5 leaves 1.6 - 1 = 0.6. The shield's own
    // wear ignores protection, 2.6 / 2 = 1.3, so 2 drops to 0.7 and 1.2 is used up.
    for (const auto& [protection, shield, shieldLeft, loss] : cases) {
        Muster(1);
        data().TubeArmy[ItemTier::Orange] = protection / 1000;
        data().YouCurrentShield = shield;
        Exchange();
        EXPECT_THAT(data().YouCurrentShield, IsAbout(shieldLeft));
        EXPECT_THAT(data().YouCurrentHP, IsAbout(5 - loss));
    }
}

TEST_F(CombatTest, TheShieldRechargesOnlyAtFullHealth)
{
    Learn(SkillId::TubeLayering, 0);
    data().TubeArmy[ItemTier::Red] = 2'000;
    Step(30);
    EXPECT_EQ(data().YouCurrentShield, 0);
    Step(30);
    EXPECT_THAT(data().YouCurrentShield, IsAbout(30));
    // Another 100 seconds would make 130, so this also checks the ceiling of 100.
    Step(100);
    EXPECT_THAT(data().YouCurrentShield, IsAbout(100));
}

TEST_F(CombatTest, TheAutomaticAdvanceGoesAsFarAsIsSafe)
{
    // The first boss has 7.9e6 hit points and strikes for 6.9e7; the enemy after it has 2.8e6.
    const struct {
        double red, orange;
        int highest, reached;
    } cases[] = {
        {.red = 1, .orange = 0, .highest = 20, .reached = 1},
        {.red = 200, .orange = 0, .highest = 20, .reached = 3},
        {.red = 1e7, .orange = 0, .highest = 10, .reached = 9},
        {.red = 5e7, .orange = 0, .highest = 10, .reached = 10},
        {.red = 1e7, .orange = 1e6, .highest = 10, .reached = 10},
        {.red = 4e6, .orange = 0, .highest = 11, .reached = 11},
    };
    data().paused = true;
    data().autoMove = true;
    // With 1e7 tubes the army has 5e7 hit points, too few for the boss's 6.9e7, so it waits at
    // stage 9. Five times the tubes, or enough orange ones for protection, let it go on to 10. In
    // the last row 2e7 hit points would not survive the boss either, but with stage 11 open the
    // army gets past it.
    for (const auto& [red, orange, highest, reached] : cases) {
        Muster(red);
        data().TubeArmy[ItemTier::Orange] = orange;
        data().HighestStage[ZoneId::LavaFactory] = highest;
        combat.Reset();
        // Time stands still, so the frames only give the advance enough turns to settle.
        for (int frame = 0; frame < 30; ++frame)
            Step(0);
        EXPECT_EQ(zones.CurrentStage(), reached) << red << ' ' << orange;
    }
}

TEST_F(CombatTest, TheFirstArmyWinsOnlyIfItIsLeftToRest)
{
    const auto fightFor = [this](int seconds) {
        // 1/32 is exact in binary, so the steps add up to whole seconds without drift.
        constexpr int StepsPerSecond = 32;
        for (int step = 0; step < seconds * StepsPerSecond; ++step)
            Step(1.0 / StepsPerSecond);
    };
    Muster(6);
    data().YouCurrentHP = 0;
    data().autoMove = true;
    fightFor(120);
    EXPECT_GT(combat.Events().defeats, 10);
    EXPECT_EQ(zones.TotalKills(), 0);

    combat.AutoMove();
    combat.Reset();
    // A resting army heals 5/120 of its maximum a second, so 24 seconds take it from nothing to
    // full before it is sent out.
    fightFor(24);
    combat.Next();
    fightFor(61);
    // Five kills are what stage 1 requires, which is why stage 2 opens.
    EXPECT_EQ(zones.TotalKills(), 5);
    EXPECT_EQ(zones.HighestStage(), 2);
}

TEST_F(CombatTest, ACriticalKillCountsTenfoldAndDropsOnlyAfterTheTutorialsStep)
{
    Muster(100);
    Reach(ZoneId::LavaFactory, 1);
    data().HighestStage[ZoneId::LavaFactory] = 2;
    data().TubeArmy[ItemTier::Blue] = data().TubeArmy[ItemTier::Black] = 1e30;
    data().tutorial = 46;
    Exchange();
    // Ten times the 6.6 that an ordinary kill pays.
    EXPECT_THAT(data().TotalEnergy, IsAbout(66));
    EXPECT_EQ(zones.TotalKills(), 10);
    EXPECT_EQ(data().Kills[ZoneId::LavaFactory], 0) << "The stage is beaten already";
    EXPECT_EQ(data().SkillShards, 2.25);

    data().tutorial = 47;
    Exchange();
    // The second kill adds 11 * 2.25 where the first added 2.25 alone.
    EXPECT_EQ(data().SkillShards, 2.25 * 12);
}

TEST_F(CombatTest, RewardsGrowWithStageAndZone)
{
    Reach(ZoneId::SodaFactory, 30);
    EXPECT_THAT(rewards.ShardGains(), IsAbout(Pow(1.5, 20) * 100 * 2));
    EXPECT_EQ(rewards.QuestShardGains(ZoneId::LavaFactory), 1);
    // Comparing with the zone's own attack and protection leaves only the reward's factor to be
    // tested here.
    EXPECT_THAT(rewards.Reward(), IsAbout(zones.EnemyAttack() * zones.EnemyProtection() * 1'500));
    Reach(ZoneId::LavaFactory, MaxStage);
    EXPECT_THAT(rewards.Reward(), IsAbout(zones.EnemyAttack() * zones.EnemyProtection() * 1.5e50));
}

TEST_F(CombatTest, TheEnergyEstimateFollowsTheShareOfAnEnemyPerStrike)
{
    Reach(ZoneId::LavaFactory, 1);
    // The share is damage over the enemy's 10 hit points: 1 tube stays under the 1.1 protection,
    // 6.1 deals 5, and 1e9 is held at one whole enemy.
    for (const auto& [tubes, share] : {std::pair{1.0, 0.0}, {6.1, 0.5}, {1e9, 1.0}}) {
        Muster(tubes);
        EXPECT_THAT(game.adventure.BlueEnergyPerSecond(), IsAbout(6.6 * share / 8));
    }
    combat.Pause();
    EXPECT_EQ(game.adventure.BlueEnergyPerSecond(), 0);
}

TEST_F(CombatTest, NumbersFloatOnlyWhileTheArenaIsShown)
{
    using testing::Field;
    const auto& numbers = game.adventure.numbers.DamageList();
    Muster(100);
    Reach(ZoneId::LavaFactory, 1);
    Exchange();
    // Zero capacity is stricter than an empty list: it shows that nothing was added and then
    // removed.
    EXPECT_EQ(numbers.capacity(), 0U);

    game.navigation.Go(NavEntry::Arena);
    Exchange();
    // The damage is 100 less 1.1 protection. The reward starts at age -0.5, so it is still waiting
    // while the damage shows and is the one left half a second later.
    EXPECT_THAT(numbers,
                testing::ElementsAre(Field(&DamageNumber::amount, IsAbout(98.9)), Field(&DamageNumber::age, -0.5)));
    Step(0.5);
    EXPECT_THAT(numbers, testing::ElementsAre(Field(&DamageNumber::kind, NumberKind::Reward)));
    game.navigation.Go(NavEntry::Research);
    Step(0);
    EXPECT_THAT(numbers, testing::IsEmpty());
}

TEST(SeededFight, ReplaysExactly)
{
    const auto shardsWon = [](int seed) {
        HeadlessGame played;
        played.Load("first-army");
        played.fakes.random = Random(seed);
        played.data().TubeArmy.fill(1e5);
        played.game.adventure.combat.Pause();
        played.Wait(900, 0.25);
        return played.data().SkillShards;
    };
    // Without a win the equality below would hold trivially, as zero against zero.
    EXPECT_GT(shardsWon(1), 0);
    EXPECT_EQ(shardsWon(1), shardsWon(1));
    EXPECT_NE(shardsWon(1), shardsWon(2));
}

} // namespace
} // namespace zendrik
