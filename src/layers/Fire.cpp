/*
 * Turns Fuel into Fire on a repeating timer and sells the two upgrades that are bought from the
 * burning screen's own currencies. `Update` advances the timer by game time, and each completed
 * burn pays `FireReward`, which is the Fuel held times the earned and premium boosts. Fuel is a
 * factor here and is not spent by burning. Price, burn length and some boosts depend on the active
 * layer.
 */
#include "layers/Fire.h"

#include "adventure/Skilling.h"
#include "core/Maths.h"
#include "layers/FlasksAssembly.h"
#include "premium/IAPManager.h"
#include "production/NewAccelerators.h"

#include <algorithm>
#include <cmath>

namespace zendrik {
namespace {

struct Furnace {
    float burnSeconds;
    double fuelGainsCostMult;
};

// Indexed by layer, so the rows must keep the order of `ContentLayer`.
constexpr auto Furnaces = Table<Furnace>({
    {.burnSeconds = 90, .fuelGainsCostMult = 100},     // Flasks
    {.burnSeconds = 120, .fuelGainsCostMult = 1'000},  // Tubes
    {.burnSeconds = 180, .fuelGainsCostMult = 10'000}, // Cylinders
});

constexpr double FuelGainsBaseCost = 5'000;
constexpr double BurnSpeedBaseCost = 250;
constexpr double BurnSpeedCostMult = 2;
constexpr float BurnSpeedPerLevel = 1.1F;
constexpr int MaxBurnSpeedLevel = 50;

/// The ad makes burns both faster and richer.
constexpr int AdBoost = 2;
constexpr int PermanentFireBoost = 5;
constexpr double EnergyBoostPower = 1.1;

} // namespace

void Fire::Update()
{
    // `Level` reads the active layer's record, so the Tube levels can be copied only while the
    // Tubes are active. The copy stays behind for use from other layers.
    if (layer() == ContentLayer::Tubes)
        ShareTubeUpgrades();
    if (IsBurning())
        Burn();
    else if (data().FreezeMode && CurrentBurnTime >= BurnTime())
        CurrentBurnTime = 0;
}

void Fire::ShareTubeUpgrades()
{
    auto& shared = globalData().FireTubeSharedUpgradeLevels;
    shared[SharedFireUpgrade::MakersByFreezeTime] = Level(TubeFireUpgrade::MakersByFreezeTime);
    shared[SharedFireUpgrade::MakersByRuntime] = Level(TubeFireUpgrade::MakersByRuntime);
    shared[SharedFireUpgrade::MakersByPlaytime] = Level(TubeFireUpgrade::MakersByPlaytime);
}

void Fire::Burn()
{
    const double started = CurrentBurnTime;
    CurrentBurnTime += game.GameDeltaTime;
    if (CurrentBurnTime < BurnTime())
        return;
    const LargeNumber reward = FireReward();
    data().Fire += reward;
    // The total is kept apart from the purse, so that spending Fire does not lower `EnergyBoost`.
    data().FireTotal += reward;
    CurrentBurnTime = Methods::TimePastCycle(started, game.GameDeltaTime, BurnTime());
}

float Fire::BurnTime() const
{
    // Levels beyond the limit shorten nothing further. Ten levels bring the Flasks from 90 to
    // about 34.7 seconds, and the ad halves that to about 17.3.
    const auto levels = static_cast<float>(std::min(data().BurnSpeedLevel, MaxBurnSpeedLevel));
    const float seconds = Furnaces[layer()].burnSeconds / std::pow(BurnSpeedPerLevel, levels);
    return IsAdRunning() ? seconds / AdBoost : seconds;
}

LargeNumber Fire::FireReward() const
{
    return data().Fuel * EarnedBoost() * PremiumBoost();
}

LargeNumber Fire::EarnedBoost() const
{
    const LargeNumber boost =
        PowBoost(FireUpgradeId::FireGains) * game.accelerators.NormalEffectThis(AcceleratorId::FireGains);
    // Double Fire is an upgrade of the Flasks alone and the skill applies to Tubes alone;
    // Cylinders get just the common part.
    if (layer() == ContentLayer::Flasks)
        return boost * PowBoost(FlaskFireUpgrade::DoubleFire) * game.assembly.FireBoost();
    if (layer() == ContentLayer::Tubes)
        return boost * game.skilling.SkillEffect(SkillId::NotHotEnough);
    return boost;
}

LargeNumber Fire::PremiumBoost() const
{
    const bool boosted = game.shop.PermanentBoostOn(PermanentBoost::Fire);
    // Together with the halved burn time, the ad's factor of 2 makes four times the Fire per
    // second.
    return game.shop.DiamondUpgradeEffect(DiamondGroup::Fire) * (IsAdRunning() ? AdBoost : 1)
           * (boosted ? PermanentFireBoost : 1);
}

LargeNumber Fire::FuelGains(int tier) const
{
    // Tier 3 at level 2 gives 2^5 = 32 Fuel before the other factors.
    const LargeNumber fuel = Pow(2, tier + data().FuelGainsLevel) * game.shop.DiamondUpgradeEffect(DiamondGroup::Fire);
    return layer() == ContentLayer::Flasks ? fuel * game.assembly.FuelBoost() : fuel;
}

LargeNumber Fire::EnergyBoost() const
{
    // The added 1 makes the boost neutral while no Fire has been earned. A total of 1,000 gives
    // about 1,996.
    return Pow(data().FireTotal, EnergyBoostPower) + 1;
}

LargeNumber Fire::FuelUpgradeCost(FuelUpgrade id) const
{
    // The Flasks pay 5,000, then 500,000, then 50 million; burn speed costs 250, 500, 1,000 and so
    // on in any layer.
    if (id == FuelUpgrade::FuelGains)
        return FuelGainsBaseCost * Pow(Furnaces[layer()].fuelGainsCostMult, data().FuelGainsLevel);
    return BurnSpeedBaseCost * Pow(BurnSpeedCostMult, data().BurnSpeedLevel);
}

bool Fire::IsOffered(FuelUpgrade id) const
{
    return id == FuelUpgrade::FuelGains ? !data().FreezeMode : data().BurnSpeedLevel < MaxBurnSpeedLevel;
}

void Fire::BuyFuelUpgrade(FuelUpgrade id)
{
    if (!CanBuy(id))
        return;
    // The price follows from the level, so it must be paid before the level rises.
    Purse(id) -= FuelUpgradeCost(id);
    ++(id == FuelUpgrade::FuelGains ? data().FuelGainsLevel : data().BurnSpeedLevel);
}

} // namespace zendrik
