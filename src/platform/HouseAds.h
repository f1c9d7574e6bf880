#pragma once

#include "platform/Advertising.h"

namespace zendrik {

/// The built-in advertising service: every named unit loads at once, and is a card of the game's own art.
class HouseAds final : public Advertising {
public:
    static constexpr double CardSeconds = 5;

    void Initialize(std::function<void()> onComplete) override { onComplete(); }
    void Load(const std::string& unitId, OnLoaded onLoaded) override;
    HouseAds* House() override { return this; }

    /// A card that has been seen for `CardSeconds` grants its reward and closes.
    void Advance(double realStep);
    /// Closes the card with no reward.
    void Close();

    bool IsShowing() const { return showing != nullptr; }
    /// The unit of the card that is showing.
    const std::string& Unit() const;
    double SecondsLeft() const { return secondsLeft; }

private:
    class Card;

    Card* showing = nullptr;
    double secondsLeft = 0;
};

} // namespace zendrik
