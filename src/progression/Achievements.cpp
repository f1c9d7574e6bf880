#include "progression/Achievements.h"

#include "layers/FireUpgradeIds.h"

#include <algorithm>

namespace zendrik {
namespace {

constexpr auto BoostPerAchievement = Table<double>({1.1, 1.025, 1});

} // namespace

int Achievements::CompletedCount() const
{
    const auto count = [](const auto& completed) { return static_cast<int>(std::ranges::count(completed, true)); };
    return layer() == ContentLayer::Flasks ? count(globalData().FlaskAchievementsCompleted)
                                           : count(globalData().TubeAchievementsCompleted);
}

LargeNumber Achievements::AchievementBoost() const
{
    if (data().NormalUpgradeLevel[FireUpgradeId::AchievementBoost] != 1)
        return 1;
    return Pow(BoostPerAchievement[layer()], CompletedCount());
}

} // namespace zendrik
