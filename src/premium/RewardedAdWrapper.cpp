/*
 * Loads one ad, hands it out to be shown, and schedules the next load after a failure or a
 * closing. `ReloadAfter` sets a timer that `OnUpdate` counts down before calling `LoadAd` again.
 */
#include "premium/RewardedAdWrapper.h"

#include "core/Array.h"

#include <algorithm>

namespace zendrik {
namespace {

/// After the first failure in a row, the second, the third, and any later one.
constexpr auto BackOffSeconds = Table<double>({30, 60, 120, 180});
constexpr double SecondsAfterClosing = 1;

} // namespace

RewardedAdWrapper::RewardedAdWrapper(Advertising& service, std::string adUnitId, double power)
    : service(service), adUnitId(std::move(adUnitId)), power(power)
{
}

void RewardedAdWrapper::LoadAd()
{
    if (loaded)
        return;
    // The old ad is dropped here rather than in its own callbacks, which would destroy it while it
    // is still calling.
    ad.reset();
    service.Load(adUnitId, [weak = weak_from_this()](std::unique_ptr<RewardedAd> result) {
        if (const auto slot = weak.lock())
            slot->OnAdLoaded(std::move(result));
    });
}

void RewardedAdWrapper::OnUpdate(double realStep)
{
    if (!isReloading)
        return;
    reloadTimer -= realStep;
    if (reloadTimer > 0)
        return;
    // Cleared first: a load that fails at once schedules the next attempt.
    isReloading = false;
    LoadAd();
}

void RewardedAdWrapper::OnAdLoaded(std::unique_ptr<RewardedAd> result)
{
    if (!result) {
        HandleLoadFailure();
        return;
    }
    ad = std::move(result);
    // A plain `this` will do, because the slot owns the ad.
    ad->onFailedToShow = [this] { HandleLoadFailure(); };
    ad->onClosed = [this] { OnAdClosed(); };
    reloadFails = 0;
    loaded = true;
}

void RewardedAdWrapper::HandleLoadFailure()
{
    // The count stops at 4, so it stays a valid index after the subtraction.
    reloadFails = std::min(reloadFails + 1, BackOffSeconds.Length);
    ReloadAfter(BackOffSeconds[reloadFails - 1]);
}

void RewardedAdWrapper::OnAdClosed()
{
    reloadFails = 0;
    ReloadAfter(SecondsAfterClosing);
}

void RewardedAdWrapper::ReloadAfter(double seconds)
{
    loaded = false;
    isReloading = true;
    // At power 200 the first failure waits 230 seconds, at power 0 only 30.
    reloadTimer = seconds + power;
}

} // namespace zendrik
