/*
 * Decides when the running game offers ads, and shows a banner after each outcome that the service
 * reports. `AdService` does the loading and rewarding; its callbacks only queue a follow-up here,
 * and `Update` later takes them off the queue one at a time. `StartAdManager` must run for each
 * game that boots.
 */
#include "premium/AdManager.h"

#include "app/Application.h"
#include "platform/HouseAds.h"
#include "platform/Logger.h"
#include "premium/DiamondUpgrades.h"
#include "premium/IAPManager.h"
#include "ui/Notifications.h"

namespace zendrik {
namespace {

constexpr double SecondsBetweenOffers = 180;
constexpr double SecondsBetweenFollowUps = 1;

} // namespace

AdManager::AdManager(Application& app) : service(app), app(app)
{
    // Both callbacks capture `this`, so the manager must stay at one address.
    service.OnAdFinished = [this] { notificationDispatcher.push_back(&AdManager::OnAdFinished); };
    service.OnAdFailure = [this] { notificationDispatcher.push_back(&AdManager::OnAdFailure); };
}

void AdManager::StartAdManager()
{
    service.Build();
    // Banners still queued for the previous game must not appear in the new one.
    notificationDispatcher.clear();
    watchAdPopUpShown = false;
}

void AdManager::Update()
{
    const double realStep = app.game->RealDeltaTime;
    service.OnUpdate();
    if (HouseAds* house = app.platform.ads.House())
        house->Advance(realStep);
    // Runs last, so that a follow-up queued by the two steps above can go out in the same update.
    DispatchFollowUp(realStep);
}

void AdManager::DispatchFollowUp(double realStep)
{
    notificationDispatchTimer += realStep;
    if (notificationDispatchTimer <= SecondsBetweenFollowUps)
        return;
    // Restarts even when the queue is empty, so a new follow-up may wait about a second, and two
    // in a row stay over a second apart.
    notificationDispatchTimer = 0;
    if (notificationDispatcher.empty())
        return;
    (this->*notificationDispatcher.front())();
    notificationDispatcher.pop_front();
}

void AdManager::OnAdFinished()
{
    app.platform.log.Line("AdNotificationDispatcher :: OnAdFinished");
    app.game->notifications.AddNotification(BannerColor::Blue, "Ad Rewarded!");
}

void AdManager::OnAdFailure()
{
    app.platform.log.Line("AdNotificationDispatcher :: OnAdFailure");
    app.game->notifications.AddNotification(BannerColor::Red, "Ad Failed to Play... Try again later.");
}

bool AdManager::OffersAds() const
{
    return app.game->controller.globalData.DiamondShopUnlocked && service.AnyAdLoaded();
}

bool AdManager::IsAdPanelShown() const
{
    // The timer starts at 150, so the first offer comes after some 30 seconds.
    return OffersAds() && service.AdRewardTimer > SecondsBetweenOffers;
}

bool AdManager::OffersDoublePrestige() const
{
    return OffersAds() && !app.game->controller.data->DoublePrestigeAd;
}

bool AdManager::OffersDoubleIce() const
{
    const Data& data = *app.game->controller.data;
    return OffersAds() && data.FreezeMode && !data.DoubleIceAd;
}

void AdManager::WatchRewardedAd(AdReward reward)
{
    watchAdPopUpShown = false;
    if (service.AnyAdLoaded())
        service.WatchAd(reward);
}

double AdManager::DiamondItems() const
{
    const ContentLayer layer = app.game->controller.data->ItemPromotion;
    // The check is needed because `PoolOf` would answer with the Tubes for a layer that has no
    // pool.
    return HasPool(layer) ? app.game->shop.CurrentDiamonds(layer) : 0;
}

} // namespace zendrik
