/*
 * Builds the achievement lists for Flasks and Tubes at compile time. A series joins text patterns,
 * a function that reads the current amount and a list of goals; CommonAnd turns each goal into one
 * achievement that points back to its series and keeps its rank. The common series come first and
 * the layer's own follow, so an achievement's id is its place in the list. The numbers above the
 * series give the id of their first goal. Adding, removing or moving a goal shifts the ids after
 * it, and those numbers must then be updated.
 */
#include "progression/AchievementTable.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "layers/FlasksAssembly.h"
#include "production/Mastery.h"

#include <algorithm>

namespace zendrik {
namespace {

// The same goal for each rank, for series where the rank picks a tier or zone and not a higher
// step.
template <int Count>
constexpr Array<LargeNumber, Count> Each(LargeNumber goal)
{
    Array<LargeNumber, Count> goals{};
    goals.fill(goal);
    return goals;
}

// The last two goals lie beyond the range of a double, which ends near 1.8e308, so they cannot be
// written as plain literals like the others.
constexpr auto EnergyGoals =
    Table<LargeNumber>({1e3, 1e12, 1e100, LargeNumber::Scientific(1, 1'000), LargeNumber::Scientific(1, 10'000)});
constexpr auto PrestigeGoals = Table<LargeNumber>({1, 10, 100, 1000});
constexpr auto GoldenGoals = Table<LargeNumber>({100, 1e5, 1e10, 1e100});
constexpr auto FuelGoals = Table<LargeNumber>({100, 1000, 1e5});
constexpr auto FireGoals = Table<LargeNumber>({100, 1e6, 1e10, 1e25});
constexpr auto MasteryGoals = Table<LargeNumber>({100, 1000, 10'000});
constexpr auto IceGoals = Table<LargeNumber>({1000, 1e5, 1e10, 1e20});
constexpr auto JuiceGoals = Table<LargeNumber>({10'000, 1e5, 1e10});
constexpr auto SampleGoals = Table<LargeNumber>({100, 1e5, 1e10});
// The length of a goal table sets how many ids its series takes. These five fill 54 to 58 in
// TubeSeries, and the next series starts at 59.
constexpr auto KillGoals = Table<LargeNumber>({10, 100, 1000, 1e5, 1e6});
constexpr auto SkillShardGoals = Table<LargeNumber>({100, 1e5, 1e10, 1e25});
constexpr auto TotalPotionGoals = Table<LargeNumber>({50, 1000, 1e5, 1e10});
constexpr auto SingularityGoals = Table<LargeNumber>({1000, 1e5, 1e10, 1e25, 1e50, 1e100});

constexpr auto One = Table<LargeNumber>({1});
constexpr auto Ten = Table<LargeNumber>({10});
// Tied to SkillCount, so the goal moves along when skills are added.
constexpr auto EverySkill = Table<LargeNumber>({SkillCount});
constexpr auto OneOfEachTier = Each<TierCount>(1);
constexpr auto OneOfEachZone = Each<ZoneCount>(1);
constexpr auto StageInEachZone = Each<ZoneCount>(50);

// The rank is ignored: the whole series measures one saved value against its rising goals.
template <auto Field>
LargeNumber Saved(const Game& game, int)
{
    return game.controller.data->*Field;
}

// The rank indexes the saved field as well as the goals, so the field needs at least as many
// entries as the series has goals.
template <auto Field>
LargeNumber CountOfRank(const Game& game, int rank)
{
    return (game.controller.data->*Field)[rank];
}

// Turns a flag into 0 or 1, to be measured against a goal of 1.
template <auto Field>
LargeNumber FlagOfRank(const Game& game, int rank)
{
    return (game.controller.data->*Field)[rank] ? 1 : 0;
}

/// Research gives the first item for nothing, so only those beyond it were crafted.
LargeNumber CraftedOfRank(const Game& game, int rank)
{
    // A goal of 1 is therefore met when Items holds 2 of that tier.
    return game.controller.data->Items[rank] - 1;
}

LargeNumber CraftersBought(const Game& game, int)
{
    // The first slot does not count as bought, so the goal of ten takes eleven slots.
    return game.controller.data->CraftingSlots - 1;
}

LargeNumber SkillsUnlocked(const Game& game, int)
{
    return static_cast<int>(std::ranges::count(game.controller.data->SkillUnlocked, true));
}

// clang-format off
constexpr auto CommonSeries = Table<AchievementSeries>({
    // 0
    {.name = "Research {item}!", .progress = "{upToOne}/1", .amount = CountOfRank<&Data::Items>,
     .goals = OneOfEachTier, .secretName = "Research ???", .ofItems = true},
    // 9
    {.name = "Craft your first {item}!", .progress = "{upToOne}/1", .amount = CraftedOfRank,
     .goals = OneOfEachTier, .secretName = "Craft your first ???", .ofItems = true},
    // 18
    {.name = "Reach {goal} {energy}", .progress = "{amount}/{goal}{energy}", .amount = Saved<&Data::Energy>,
     .goals = EnergyGoals},
    // 23
    {.name = "{vessel} Prestige {goal} {times}", .progress = "{whole}/{goal}", .amount = Saved<&Data::TimesPrestiged>,
     .goals = PrestigeGoals, .shownWith = &Data::PrestigeUnlocked},
    // 27
    {.name = "Reach {goal}{golden}", .progress = "{amount}/{goal}{golden}", .amount = Saved<&Data::GoldenItems>,
     .goals = GoldenGoals, .shownWith = &Data::PrestigeUnlocked},
    // 31
    {.name = "Reach {goal}{fuel}", .progress = "{amount}/{goal}{fuel}", .amount = Saved<&Data::Fuel>,
     .goals = FuelGoals, .shownWith = &Data::FireUnlocked},
    // 34
    {.name = "Reach {goal}{fire}", .progress = "{amount}/{goal}{fire}", .amount = Saved<&Data::Fire>,
     .goals = FireGoals, .shownWith = &Data::FireUnlocked},
    // 38
    {.name = "Reach {goal}{mystical}", .progress = "{amount}/{goal}{mystical}",
     .amount = [](const Game& game, int) { return game.mastery.MysticalItems(); },
     .goals = MasteryGoals, .shownWith = &Data::MasteryUnlocked},
    // 41
    {.name = "Reach {goal}{ice}", .progress = "{amount}/{goal}{ice}", .amount = Saved<&Data::Ice>,
     .goals = IceGoals, .shownWith = &Data::IceUnlocked},
    // 45
    {.name = "Unlock {color} Ice {vessel}!", .progress = "Unlocked: {flag}",
     .amount = FlagOfRank<&Data::IceMakerUnlocked>, .goals = OneOfEachTier, .shownWith = &Data::IceUnlocked},
});

// Goes on from id 54, as the common series fill 0 to 53. The first two series spell their goal out
// in the text, so text and goal table have to be changed together. The last one reads globalData,
// not the layer's own data.
constexpr auto FlaskSeries = Table<AchievementSeries>({
    // 54
    {.name = "Buy the First Crafter", .progress = "{whole}/1", .amount = CraftersBought, .goals = One},
    {.name = "Buy 10 Crafters", .progress = "{whole}/10", .amount = CraftersBought, .goals = Ten},
    // 56
    {.name = "Reach {goal} total Juice in Assembly", .progress = "Total Juice:\n{amount}/{goal}",
     .amount = [](const Game& game, int) { return game.assembly.SumJuices(); },
     .goals = JuiceGoals, .shownWith = &Data::AssemblyUnlocked},
    // 59
    {.name = "Reach {goal} total Samples in Assembly", .progress = "Total Samples:\n{amount}/{goal}",
     .amount = [](const Game& game, int) { return game.assembly.SumSamples(); },
     .goals = SampleGoals, .shownWith = &Data::AssemblyUnlocked},
    // 62
    {.name = "Secret...", .progress = "Unlock the Map! Thanks for playing so far :)",
     .amount = [](const Game& game, int) { return LargeNumber(game.controller.globalData.MapUnlocked ? 1 : 0); },
     .goals = One, .secretProgress = "???"},
});

// Starts at 54 as well, so from there on an id means something only together with its layer. In
// the series by zone the rank is the zone, both for the flag and for SimulationTier.
constexpr auto TubeSeries = Table<AchievementSeries>({
    // 54
    {.name = "Reach {goal} Total Kills in Adventure", .progress = "Total Kills:\n{amount}/{goal}",
     .amount = [](const Game& game, int) { return game.adventure.zones.TotalKills(); },
     .goals = KillGoals, .shownWith = &Data::AdventureUnlocked},
    // 59
    {.name = "Unlock {zone} Zone", .progress = "{zone} Unlocked: {flag}", .amount = FlagOfRank<&Data::ZonesUnlocked>,
     .goals = OneOfEachZone, .shownWith = &Data::AdventureUnlocked},
    // 66
    {.name = "Reach {goal} {skillShard} in Adventure", .progress = "{amount}/{goal}{skillShard}",
     .amount = Saved<&Data::SkillShards>, .goals = SkillShardGoals, .shownWith = &Data::SkillingUnlocked},
    // 70
    {.name = "Unlock {wholeGoal} Skills in Skilling", .progress = "Skills Unlocked:\n{whole}/{wholeGoal}",
     .amount = SkillsUnlocked, .goals = EverySkill, .shownWith = &Data::SkillingUnlocked},
    // 71
    {.name = "Reach {goal} Total Potions", .progress = "{amount}/{goal}",
     .amount = [](const Game& game, int) { return game.potions.SumPotions(); },
     .goals = TotalPotionGoals, .shownWith = &Data::PotionsUnlocked},
    // 75
    {.name = "Reach Stage {wholeGoal} in {zone}", .progress = "Adventure Stage: {whole}/{wholeGoal}",
     .amount = [](const Game& game, int zone) { return LargeNumber(game.simulations.SimulationTier(zone)); },
     .goals = StageInEachZone, .shownWith = &Data::AdventureUnlocked},
    // 82
    {.name = "Reach {goal} Singularity Shards in Simulations", .progress = "{amount}/{goal}{singularityShard}",
     .amount = Saved<&Data::SingularityShards>, .goals = SingularityGoals, .shownWith = &Data::SimulationsUnlocked},
});
// clang-format on

template <int Count>
constexpr Array<Achievement, Count> CommonAnd(std::span<const AchievementSeries> own)
{
    // Count has to equal the number of goals in both tables. With too small a Count the index runs
    // past the array, which is an error in a constant expression; with too large a one the last
    // entries stay at their defaults.
    Array<Achievement, Count> all{};
    int id = 0;
    for (const auto table : {std::span<const AchievementSeries>(CommonSeries), own}) {
        for (const AchievementSeries& series : table) {
            // The achievement keeps the address of its series, so the tables must live as long as
            // the lists. Being constants at namespace scope, they do.
            for (int rank = 0; rank < std::ssize(series.goals); ++rank)
                all[id++] = {.series = &series, .rank = rank};
        }
    }
    return all;
}

constexpr auto FlaskAchievements = CommonAnd<FlaskAchievementCount>(FlaskSeries);
constexpr auto TubeAchievements = CommonAnd<TubeAchievementCount>(TubeSeries);
// Catches a Count that is too large, since the last entry would then belong to no series. Goals
// that change places while the total stays equal pass unnoticed.
static_assert(FlaskAchievements.back().series == &FlaskSeries.back());
static_assert(TubeAchievements.back().series == &TubeSeries.back());

} // namespace

// The span looks into the constant lists, so it stays valid for the whole run of the program and
// its index is the id.
std::span<const Achievement> AchievementsOf(ContentLayer layer)
{
    if (layer == ContentLayer::Flasks)
        return FlaskAchievements;
    if (layer == ContentLayer::Tubes)
        return TubeAchievements;
    // Layers without a list get an empty span, over which a loop simply does nothing.
    return {};
}

} // namespace zendrik
