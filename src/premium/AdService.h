#pragma once

#include "core/Feature.h"

#include <functional>
#include <memory>
#include <vector>

namespace zendrik {

class RewardedAdWrapper;

enum class AdReward { Diamond, CraftingResearch, FireBurning, DoublePrestige = 4, DoubleIce };

/// Keeps the ad slots loaded, shows the best of them, and grants the rewards to whichever game is running.
class AdService {
public:
    explicit AdService(Application& app) : app(app) {}

    /// Starts over with empty slots.
    void Build();
    void OnUpdate();

    bool AnyAdLoaded() const { return BestLoadedSlot() != nullptr; }
    void WatchAd(AdReward reward);
    void GetAdReward(AdReward reward);
    /// What a timed reward adds to its timer.
    double RewardSeconds() const;

    /// Seconds since the last reward; they count double with the perk for it.
    double AdRewardTimer = 0;
    std::function<void()> OnAdFinished;
    std::function<void()> OnAdFailure;

private:
    void FillSlots();
    RewardedAdWrapper* BestLoadedSlot() const;
    void OnAdComplete(AdReward reward);

    Application& app;
    bool isOk = false;
    /// Highest power first.
    std::vector<std::shared_ptr<RewardedAdWrapper>> rewardedAds;
};

} // namespace zendrik
