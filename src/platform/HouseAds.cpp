/*
 * Runs one reward card at a time: `Show` makes a card current and starts its countdown, `Advance`
 * runs that down, grants the reward and closes. A card clears `showing` as it dies, so the house
 * keeps no pointer to it.
 */
#include "platform/HouseAds.h"

#include <utility>

namespace zendrik {

class HouseAds::Card final : public RewardedAd {
public:
    Card(HouseAds& house, std::string unit) : unit(std::move(unit)), house(house) {}

    ~Card() override
    {
        if (house.showing == this)
            house.showing = nullptr;
    }

    void Show(Event earned) override
    {
        onEarned = std::move(earned);
        house.showing = this;
        house.secondsLeft = CardSeconds;
    }

    const std::string unit;
    Event onEarned;

private:
    HouseAds& house;
};

void HouseAds::Load(const std::string& unitId, OnLoaded onLoaded)
{
    onLoaded(unitId.empty() ? nullptr : std::make_unique<Card>(*this, unitId));
}

void HouseAds::Advance(double realStep)
{
    if (!showing)
        return;
    secondsLeft -= realStep;
    if (secondsLeft > 0)
        return;
    showing->onEarned();
    Close();
}

void HouseAds::Close()
{
    // Cleared before the call, so a card that the handler shows stays current.
    if (showing)
        std::exchange(showing, nullptr)->onClosed();
}

const std::string& HouseAds::Unit() const
{
    return showing->unit;
}

} // namespace zendrik
