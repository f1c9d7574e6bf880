/*
 * Runs the ad slots and pays out their rewards. `Build` empties the slots and asks the platform to
 * initialise; its callback fills them and sets `isOk`, and until then `OnUpdate` does nothing and
 * no slot counts as loaded. `WatchAd` shows the best loaded slot, and `OnAdComplete` grants the
 * reward to the game that runs by then.
 */
#include "premium/AdService.h"

#include "app/Application.h"
#include "platform/Config.h"
#include "platform/Logger.h"
#include "premium/AdTimers.h"
#include "premium/DiamondUpgrades.h"
#include "premium/IAPManager.h"
#include "premium/RewardedAdWrapper.h"

#include <algorithm>

namespace zendrik {
namespace {

struct SlotKind {
    // A key in the config, not the unit's id itself.
    const char* unitKey;
    double power;
};

constexpr auto Slots = Table<SlotKind>({
    {.unitKey = "ads/unit0", .power = 200},
    {.unitKey = "ads/unit1", .power = 100},
    {.unitKey = "ads/unit2", .power = 60},
    {.unitKey = "ads/unit3", .power = 30},
    {.unitKey = "ads/unit4", .power = 20},
    {.unitKey = "ads/unit5", .power = 10},
    {.unitKey = "ads/unit6", .power = 0},
});
// `BestLoadedSlot` takes the first loaded slot, which is the strongest only in this order.
static_assert(std::ranges::is_sorted(Slots, std::greater(), &SlotKind::power));

/// The first ad is offered sooner than those that follow a reward.
constexpr double HeadStartSeconds = 150;
constexpr double TimedRewardSeconds = 1800;

} // namespace

void AdService::Build()
{
    isOk = false;
    rewardedAds.clear();
    AdRewardTimer = HeadStartSeconds;
    try {
        app.platform.ads.Initialize([this] { FillSlots(); });
    } catch (const std::exception& error) {
        // After a failure `isOk` stays false, so the game goes on without offering ads.
        app.platform.log.Error(error.what());
    }
}

void AdService::FillSlots()
{
    // Cleared here too, so that a repeated callback replaces the slots rather than doubling them.
    rewardedAds.clear();
    for (const SlotKind& slot : Slots) {
        const std::string unitId = app.platform.config.Value(slot.unitKey);
        rewardedAds.push_back(std::make_shared<RewardedAdWrapper>(app.platform.ads, unitId, slot.power));
        // Loads only once a shared pointer owns the slot, since `LoadAd` takes a weak pointer to
        // itself.
        rewardedAds.back()->LoadAd();
    }
    isOk = true;
}

void AdService::OnUpdate()
{
    if (!isOk)
        return;
    const Game& game = *app.game;
    const double step = game.RealDeltaTime;
    RunAdTimers(*game.controller.data, step);
    // With the perk, the 180 seconds between offers pass in 90.
    AdRewardTimer += game.shop.AdPerkOn(AdPerk::DoubleFrequency) ? 2 * step : step;
    for (const auto& slot : rewardedAds)
        slot->OnUpdate(step);
}

RewardedAdWrapper* AdService::BestLoadedSlot() const
{
    const auto best = std::ranges::find_if(rewardedAds, &RewardedAdWrapper::Loaded);
    return isOk && best != rewardedAds.end() ? best->get() : nullptr;
}

void AdService::WatchAd(AdReward reward)
{
    // With this perk the reward is granted at once: no ad is shown and no callback follows.
    if (app.game->shop.AdPerkOn(AdPerk::FreeRewards))
        GetAdReward(reward);
    else if (RewardedAdWrapper* slot = BestLoadedSlot())
        slot->Show([this, reward] { OnAdComplete(reward); });
    else
        OnAdFailure();
}

void AdService::OnAdComplete(AdReward reward)
{
    // An ad can outlast the game that asked for it.
    if (!app.game)
        return;
    GetAdReward(reward);
    OnAdFinished();
}

double AdService::RewardSeconds() const
{
    // 1800 seconds, or 3600 with the perk.
    return app.game->shop.AdPerkOn(AdPerk::DoubleDuration) ? 2 * TimedRewardSeconds : TimedRewardSeconds;
}

void AdService::GetAdReward(AdReward reward)
{
    Controller& controller = app.game->controller;
    Data& data = *controller.data;
    // Any reward restarts the wait for the next offer, even a diamond on a layer without a pool,
    // which adds nothing below.
    AdRewardTimer = 0;
    switch (reward) {
    case AdReward::Diamond:
        if (HasPool(data.ItemPromotion))
            ++(controller.premiumData.*PoolOf(data.ItemPromotion).ads);
        break;
    case AdReward::CraftingResearch:
        // Adds to what is left: 600 remaining seconds become 2400.
        data.CraftingResearchAdTimer += RewardSeconds();
        break;
    case AdReward::FireBurning:
        data.FireBurningAdTimer += RewardSeconds();
        break;
    case AdReward::DoublePrestige:
        data.DoublePrestigeAd = true;
        break;
    case AdReward::DoubleIce:
        data.DoubleIceAd = true;
        break;
    }
}

} // namespace zendrik
