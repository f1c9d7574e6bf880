#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zendrik {

class HouseAds;

/// A loaded ad, good for one showing. Destroying it takes it off the screen, and none of its events follows.
class RewardedAd {
public:
    using Event = std::function<void()>;

    virtual ~RewardedAd() = default;

    /// Ends in `onClosed` or `onFailedToShow`. `onEarned` comes before that, if the ad was seen to its end.
    virtual void Show(Event onEarned) = 0;

    Event onClosed;
    Event onFailedToShow;
};

/// A service of rewarded ads. Every callback comes on the main thread, and may come from within the call.
class Advertising {
public:
    using OnLoaded = std::function<void(std::unique_ptr<RewardedAd>)>;

    virtual ~Advertising() = default;

    /// Throws if the service cannot be started.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// Answers once; with null if there is no ad to be had.
    virtual void Load(const std::string& unitId, OnLoaded onLoaded) = 0;

    /// The ads that the game itself has to time and draw; null for a service that shows its own.
    virtual HouseAds* House() { return nullptr; }
};

} // namespace zendrik
