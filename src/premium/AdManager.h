#pragma once

#include "premium/AdService.h"

#include <deque>

namespace zendrik {

/// Where the game offers ads, and the banners that follow them. There is one for the whole program; all that is
/// asked of it concerns the game that is running.
class AdManager {
public:
    explicit AdManager(Application& app);

    /// Starts the service over for a game that boots.
    void StartAdManager();
    void Update();

    bool IsAdPanelShown() const;
    bool IsWatchAdPopUpShown() const { return watchAdPopUpShown; }
    bool OffersDoublePrestige() const;
    bool OffersDoubleIce() const;

    /// Opens or closes the pop-up.
    void WatchAdConfirmation() { watchAdPopUpShown = !watchAdPopUpShown; }
    void WatchRewardedAd(AdReward reward);
    /// The active layer's diamonds.
    double DiamondItems() const;

    AdService service;

private:
    using FollowUp = void (AdManager::*)();

    bool OffersAds() const;
    void DispatchFollowUp(double realStep);
    void OnAdFinished();
    void OnAdFailure();

    Application& app;
    std::deque<FollowUp> notificationDispatcher;
    double notificationDispatchTimer = 0;
    bool watchAdPopUpShown = false;
};

} // namespace zendrik
