/*
 * Carries a Freeze Mode run from entry to payout and computes the Ice, Fire and Energy figures
 * around it. Entering parks the long-term progress and then prestiges; leaving pays the Ice,
 * restores the progress and then prestiges. That order matters, because the pay is worked out from
 * run values that restoring replaces. Each update runs the automations first, then the current
 * run, then the ice makers.
 */
#include "layers/Ice.h"

#include "adventure/Adventure.h"
#include "adventure/Skilling.h"
#include "layers/Fire.h"
#include "layers/FreezeStash.h"
#include "premium/IAPManager.h"
#include "production/Prestige.h"

namespace zendrik {
namespace {

struct Climate {
    /// The total Ice that adds one Fire a second: in a run, and as promised before one.
    double icePerFire;
    double icePerFireShown;
    /// Of the golden items, above `SoftCap`.
    double latePower;
};

constexpr auto Climates = Table<Climate>({
    {.icePerFire = 100, .icePerFireShown = 100, .latePower = 0.1}, // Flasks
    {.icePerFire = 25, .icePerFireShown = 25, .latePower = 0.15},  // Tubes
    {.icePerFire = 100, .icePerFireShown = 10, .latePower = 0.1},  // Cylinders
});

/// A run of this length pays its golden items' worth once.
constexpr float PaySeconds = 600;
constexpr double EarlyPower = 0.75;
constexpr LargeNumber SoftCap = 1e11;
constexpr double LateFactor = 3e9;

/// Of the pay, each second, under the permanent boost.
constexpr double PassiveShare = 0.01;
constexpr double UpgradedStartingEnergy = 5'000;
constexpr int TubeFireBoost = 10;

} // namespace

void Ice::StartIce()
{
    QueueFreeze = false;
    FreezeModeConfirmPopup = false;
    autoDeployRowHidden = false;
}

void Ice::Update()
{
    // A run cannot go on while Ice is locked. It ends by the normal way out, pay included, and
    // CanEnter prevents a new entry.
    if (data().FreezeMode && !data().IceUnlocked)
        ToggleFreeze();
    Automate();
    if (data().FreezeMode)
        AdvanceRun();
    RunIceMakers(game.GameDeltaTime);
}

void Ice::AdvanceRun()
{
    // Taken once, before any Ice is earned below: FireGains depends on the Ice total, and both
    // Fire counters must rise by the same amount.
    const LargeNumber fire = FireGains() * game.GameDeltaTime;
    data().Fire += fire;
    data().FireTotal += fire;
    data().FreezeModeTime += game.GameDeltaTime;
    // If leaving now would pay 1,000 Ice, this adds 10 a second; the payout on leaving is not
    // reduced by it.
    if (game.shop.PermanentBoostOn(PermanentBoost::Ice))
        Earn(IceGains() * PassiveShare * game.GameDeltaTime);
}

void Ice::Earn(LargeNumber ice)
{
    data().Ice += ice;
    data().IceTotal += ice;
}

bool Ice::CanEnter() const
{
    return data().IceUnlocked && game.prestige.CanPrestige();
}

void Ice::ToggleFreezeConfirm()
{
    if (data().FreezeMode)
        ToggleFreeze();
    else
        FreezeModeConfirmPopup = !FreezeModeConfirmPopup;
}

void Ice::ToggleFreeze()
{
    // The queued entry is dropped in every case, even when entering is refused.
    QueueFreeze = false;
    if (data().FreezeMode)
        LeaveFreeze();
    else if (CanEnter())
        EnterFreeze();
}

void Ice::EnterFreeze()
{
    data().FreezeMode = true;
    FreezeModeConfirmPopup = false;
    FreezeStash::Park(data());
    game.fire.CurrentBurnTime = 0;
    if (layer() == ContentLayer::Tubes)
        game.adventure.army.TubeSelected = ItemTier::Red;

    game.prestige.PrestigeChoose();
    // Parking has emptied these already; this second reset discards anything the prestige may have
    // added.
    data().GoldenItems = data().GoldenItemsTotal = 0;
    game.skilling.GoToSkill(ItemTier::Red);
    if (IsOn(TubeIceUpgrade::StartingEnergy))
        data().Energy = data().PrestigeEnergy = UpgradedStartingEnergy;
}

void Ice::LeaveFreeze()
{
    // Pay comes first: IceGains reads the run's time, its golden items and the advert flag, and
    // the next two statements reset or replace all three.
    Earn(IceGains());
    data().DoubleIceAd = false;
    AbandonFreeze();
    game.prestige.PrestigeChoose();
}

void Ice::AbandonFreeze()
{
    // Without this guard a call outside a run would copy old stash contents over live progress.
    if (!data().FreezeMode)
        return;
    data().FreezeMode = false;
    data().FreezeModeTime = 0;
    FreezeStash::Restore(data());
    game.controller.TryCatches();
}

LargeNumber Ice::IceGains() const
{
    // A run of 1,200 seconds counts as 2, or 4 with the advert. With 1e8 golden items the worth is
    // 1e6, so the pay is 2e6 before the shop multiplier.
    const float time = static_cast<float>(data().FreezeModeTime) / PaySeconds * (data().DoubleIceAd ? 2.F : 1.F);
    const LargeNumber golden = data().GoldenItems;
    const LargeNumber worth =
        golden <= SoftCap ? Pow(golden, EarlyPower) : LateFactor * Pow(golden, Climates[layer()].latePower);
    return Min(time * worth * game.shop.DiamondUpgradeEffect(DiamondGroup::Ice), MostIceGains);
}

LargeNumber Ice::FireGains() const
{
    return FireFromIce(Climates[layer()].icePerFire) * game.fire.EarnedBoost();
}

LargeNumber Ice::BaseFireGains() const
{
    return FireFromIce(Climates[layer()].icePerFireShown);
}

LargeNumber Ice::FireFromIce(double icePerFire) const
{
    const bool boosted = layer() == ContentLayer::Tubes && IsOn(TubeIceUpgrade::FireGains);
    // The 1 gives Fire even with no Ice earned. In Tubes, a total of 50 gives 50 / 25 + 1 = 3, and
    // 30 with the upgrade on, before the premium boost.
    return (data().IceTotal / icePerFire + 1) * (boosted ? TubeFireBoost : 1) * game.fire.PremiumBoost();
}

LargeNumber Ice::IceEnergyNonFreezeMode() const
{
    const LargeNumber total = data().IceTotal;
    // A total of 10 gives 1,001; a total of zero gives a neutral 1.
    return total * total * total + 1;
}

LargeNumber Ice::EnergyBoost() const
{
    return !data().FreezeMode || IsOn(IceUpgradeId::EnergyBoostInFreezeMode) ? IceEnergyNonFreezeMode() : 1;
}

} // namespace zendrik
