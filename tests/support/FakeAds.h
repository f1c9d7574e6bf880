#pragma once

#include "platform/Advertising.h"

#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zendrik {

/// An advertising service that starts and loads at once unless it is told to fail or to hold its answers back.
/// A shown ad stays until the test ends it.
struct FakeAds final : Advertising {
    struct Ad final : RewardedAd {
        Ad(FakeAds& service, std::string unit) : service(service), unit(std::move(unit)) {}
        ~Ad() override
        {
            if (service.showing == this)
                service.showing = nullptr;
        }
        void Show(Event earned) override
        {
            onEarned = std::move(earned);
            service.showing = this;
        }

        FakeAds& service;
        std::string unit;
        Event onEarned;
    };

    void Initialize(std::function<void()> onComplete) override
    {
        if (failsToStart)
            throw std::runtime_error("No advertising service");
        Answer(std::move(onComplete));
    }

    void Load(const std::string& unitId, OnLoaded onLoaded) override
    {
        requests.push_back(unitId);
        Answer([=, this] { onLoaded(failingUnits.contains(unitId) ? nullptr : std::make_unique<Ad>(*this, unitId)); });
    }

    void SendHeldAnswers()
    {
        for (const auto& answer : std::exchange(heldAnswers, {}))
            answer();
    }

    void WatchToTheEnd()
    {
        showing->onEarned();
        Close();
    }
    void Close() { std::exchange(showing, nullptr)->onClosed(); }
    void FailToShow() { std::exchange(showing, nullptr)->onFailedToShow(); }

    bool failsToStart = false;
    bool holdsAnswers = false;
    std::set<std::string> failingUnits;
    /// The unit of every load so far.
    std::vector<std::string> requests;
    Ad* showing = nullptr;

private:
    void Answer(std::function<void()> answer)
    {
        if (holdsAnswers)
            heldAnswers.push_back(std::move(answer));
        else
            answer();
    }

    std::vector<std::function<void()>> heldAnswers;
};

} // namespace zendrik
