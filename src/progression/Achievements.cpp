/*
 * Tests the active layer's achievements against their goals, marks and announces those newly met,
 * and answers what the grid shows of each. Update is what completes them; the count, the diamonds,
 * the boost, the texts and the pictures all follow from the saved flags that it sets. Update tests
 * the active layer, while the tiles go through GridLayer, which may name another one. An id is a
 * position in AchievementsOf, in the flags and in the picture sheets alike, so the three must keep
 * the same order.
 */
#include "progression/Achievements.h"

#include "adventure/ShardTags.h"
#include "adventure/Zones.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/Words.h"
#include "layers/FireUpgradeIds.h"
#include "progression/AchievementTable.h"
#include "progression/UnlockEngine.h"
#include "ui/Notifications.h"

#include <fmt/format.h>

#include <algorithm>

namespace zendrik {
namespace {

// Indexed by layer. The 1 leaves a layer unboosted even when CompletedCount answers for a grid
// that it borrows.
constexpr auto Boosts = Table<double>({1.1, 1.025, 1});

struct Sheets {
    const char* completed;
    const char* uncompleted;
};

constexpr auto LayerSheets = Table<Sheets>({
    {.completed = "completedflaskachievements", .uncompleted = "uncompletedflaskachievements"},
    {.completed = "completedtubeachievements", .uncompleted = "uncompletedtubeachievements"},
});

} // namespace

void Achievements::Update()
{
    const auto all = AchievementsOf(layer());
    if (all.empty())
        return;
    // Counted anew from the flags, so repeated calls add nothing twice. As this runs before the
    // loop, an achievement completed below enters the diamonds at the next call.
    SavedDiamonds() = CompletedCount();
    const auto completed = Flags();
    for (int id = 0; id < std::ssize(all); ++id) {
        // A completed one is not measured again, so it stays completed even if its amount falls
        // back below the goal.
        if (!completed[id] && all[id].Amount(game) >= all[id].Goal())
            Complete(id);
    }
}

void Achievements::Complete(int id)
{
    // Set first, because Name and Picture look at the flag: otherwise the notice would carry the
    // secret name and the picture of the uncompleted sheet.
    Flags()[id] = true;
    game.notifications.NotifyAchievement("<color=green>Achievement Unlocked!</color>\n" + Name(id), Picture(id));
}

ContentLayer Achievements::GridLayer() const
{
    return AchievementsOf(layer()).empty() ? game.controller.RecordLayer() : layer();
}

const Achievement& Achievements::At(int id) const
{
    return AchievementsOf(GridLayer())[id];
}

std::span<bool> Achievements::Flags() const
{
    if (GridLayer() == ContentLayer::Flasks)
        return globalData().FlaskAchievementsCompleted;
    return globalData().TubeAchievementsCompleted;
}

LargeNumber& Achievements::SavedDiamonds() const
{
    return GridLayer() == ContentLayer::Flasks ? premiumData().DiamondFlasksAchievements
                                               : premiumData().DiamondTubesAchievements;
}

int Achievements::AchievementCount() const
{
    return static_cast<int>(AchievementsOf(GridLayer()).size());
}

int Achievements::CompletedCount() const
{
    return static_cast<int>(std::ranges::count(Flags(), true));
}

bool Achievements::IsBoosting() const
{
    return data().NormalUpgradeLevel[FireUpgradeId::AchievementBoost] == 1;
}

LargeNumber Achievements::AchievementBoost() const
{
    // The base is the active layer's and the count is the grid's. Ten completed at 1.1 give
    // 1.1^10, about 2.59.
    return IsBoosting() ? Pow(BoostPerAchievement(layer()), CompletedCount()) : 1;
}

double Achievements::BoostPerAchievement(ContentLayer layer)
{
    return Boosts[layer];
}

bool Achievements::HasTile(int id) const
{
    const auto flag = At(id).series->shownWith;
    return !flag || data().*flag;
}

bool Achievements::IsUnreached(int id) const
{
    // Ranks start at 0: with a HighestResearch of 3, ranks 0 to 2 are reached and rank 3 is not.
    return At(id).series->ofItems && At(id).rank >= data().HighestResearch;
}

float Achievements::Share(int id) const
{
    return GoalProgress{.Current = At(id).Amount(game), .Goal = At(id).Goal(), .Completed = IsCompleted(id)}.Share();
}

std::string Achievements::Name(int id) const
{
    const AchievementSeries& series = *At(id).series;
    return Worded(series.secretName && !IsCompleted(id) ? series.secretName : series.name, At(id));
}

std::string Achievements::Progress(int id) const
{
    const AchievementSeries& series = *At(id).series;
    return Worded(series.secretProgress && !IsCompleted(id) ? series.secretProgress : series.progress, At(id));
}

std::string Achievements::Picture(int id) const
{
    const Sheets& sheets = LayerSheets[GridLayer()];
    return SheetPicture(IsCompleted(id) ? sheets.completed : sheets.uncompleted, id);
}

namespace {

/// A count toward one, to six decimals at most, and "1" only once it is reached.
std::string UpToOne(LargeNumber count)
{
    constexpr int Decimals = 6;
    // Rounding down is what keeps 0.9999999 at 0.999999 instead of showing a 1 too early.
    std::string text = ToFixedDown(Min(Max(count, 0), 1), Decimals);
    // Drops the trailing zeros and then a bare point: 0.250000 becomes 0.25, and 1.000000 becomes
    // "1." and then "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

} // namespace

// All fields are worked out on each call, as fmt ignores named arguments that the text leaves out.
// The text is only known at run time, so a misspelt field does not fail the build but throws
// fmt::format_error when the text is asked for. A rank without a zone gives an empty zone name.
std::string Achievements::Worded(const char* text, const Achievement& achievement) const
{
    using fmt::arg;
    const LargeNumber amount = achievement.Amount(game);
    const LargeNumber goal = achievement.Goal();
    const int rank = achievement.rank;
    // clang-format off
    return fmt::format(fmt::runtime(text),
        arg("amount", NotateHeld(amount, goal)),
        arg("whole", Methods::Grouped(amount.ToInt())),
        arg("upToOne", UpToOne(amount)),
        arg("flag", amount > 0 ? "True" : "False"),
        arg("goal", Notate(goal, {.roundUp = true})),
        arg("wholeGoal", goal.ToInt()),
        arg("times", Methods::Plural("Time", goal)),
        arg("item", ItemTag(rank)),
        arg("color", ItemNames[rank]),
        arg("zone", ZoneNames.Has(rank) ? ZoneNames[rank] : ""),
        arg("vessel", Strings::LayerNameSingular(layer())),
        arg("energy", EnergyTag()),
        arg("golden", ItemTag(ItemPicture::Golden)),
        arg("fuel", ItemTag(ItemPicture::Fuel)),
        arg("fire", ItemTag(ItemPicture::Fire)),
        arg("mystical", ItemTag(ItemPicture::Mystical)),
        arg("ice", ItemTag(ItemPicture::Ice)),
        arg("skillShard", Strings::SkillShard),
        arg("singularityShard", SingularityShardTag()));
    // clang-format on
}

} // namespace zendrik
