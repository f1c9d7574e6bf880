#pragma once

#include "platform/Advertising.h"

namespace zendrik {

/// One ad slot: it keeps an ad of its unit loaded, and backs off while that fails.
/// Held by a shared pointer, because a load may be answered after the slot is gone.
class RewardedAdWrapper : public std::enable_shared_from_this<RewardedAdWrapper> {
public:
    /// `power` is the slot's rank, and also the seconds that it waits longer before each reload.
    RewardedAdWrapper(Advertising& service, std::string adUnitId, double power);

    void LoadAd();
    void OnUpdate(double realStep);

    bool Loaded() const { return loaded; }
    /// Only while `Loaded`.
    void Show(RewardedAd::Event onEarned) { ad->Show(std::move(onEarned)); }

private:
    void OnAdLoaded(std::unique_ptr<RewardedAd> result);
    void HandleLoadFailure();
    void OnAdClosed();
    void ReloadAfter(double seconds);

    Advertising& service;
    const std::string adUnitId;
    const double power;

    std::unique_ptr<RewardedAd> ad;
    bool loaded = false;
    bool isReloading = false;
    int reloadFails = 0;
    double reloadTimer = 0;
};

} // namespace zendrik
