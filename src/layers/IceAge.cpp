#include "layers/Dark.h"
#include "layers/Fire.h"
#include "layers/Ice.h"
#include "production/Prestige.h"
#include "ui/Notifications.h"

#include <cmath>

namespace zendrik {
namespace {

/// An S-shaped rise from `height` / (1 + `delay`) towards `height`.
struct Thaw {
    double height;
    double delay;
    double ratePerSecond;

    double At(double seconds) const { return height / (1 + delay * std::exp(-ratePerSecond * seconds)); }
};

constexpr Thaw FirstDay{.height = 0.1, .delay = 999, .ratePerSecond = 0.0001};
constexpr Thaw LaterDays{.height = 0.9, .delay = 9999, .ratePerSecond = 0.00005};

/// What a dropped run counts as having earned, so that the prestige of the new entry is allowed.
constexpr LargeNumber GrantedPrestigeEnergy = 1e25;

} // namespace

bool Dark::IceAgeTimerRuns(ContentLayer type) const
{
    return InIceAge(type) || game.fire.Level(FireUpgradeId::IceAgeTimer) == 1;
}

LargeNumber Dark::IceAgeEnergyProduction(ContentLayer type) const
{
    if (!InIceAge(type))
        return 1;
    const double time = Record(type).DarkIceAgeTime;
    return FirstDay.At(time) + LaterDays.At(time);
}

LargeNumber Dark::DarkMatterPerSecond(ContentLayer type) const
{
    return std::sqrt(Log10(data().Energy + 1)) * (IceAgeEnergyProduction(type) * 1000 + 1);
}

void Dark::AdvanceIceAge()
{
    DarkData& record = Record(layer());
    if (IceAgeTimerRuns(layer()))
        record.DarkIceAgeTime = std::min(record.DarkIceAgeTime + game.GameDeltaTime, LongestIceAge);
    if (record.DarkIceAge)
        record.DarkMatter += DarkMatterPerSecond(layer()) * game.GameDeltaTime;
}

void Dark::ToggleDarkConfirmation()
{
    if (IceAge())
        ToggleExitDarkConfirmation();
    else
        ToggleEnterDarkConfirmation();
}

void Dark::ToggleIceAge()
{
    IceEnterAgeConfirm = IceExitAgeConfirm = false;
    if (shownPanel.value_or(ContentLayer::Flasks) != layer())
        return;

    bool& inIceAge = Record(layer()).DarkIceAge;
    if (inIceAge) {
        inIceAge = false;
        return;
    }
    if (data().FreezeMode)
        DropFreezeRun();
    game.ice.ToggleFreeze();
    inIceAge = data().FreezeMode;
}

void Dark::DropFreezeRun()
{
    // The parked state must come back first, or the new entry would park the dropped run over it.
    game.ice.AbandonFreeze();
    data().Runtime = game.prestige.PrestigeCooldown();
    data().PrestigeEnergy = GrantedPrestigeEnergy;
    if (!game.ice.CanEnter())
        game.notifications.AddNotification(BannerColor::Red, "Failed to enter Ice Age. Prestige requirements not met.");
}

} // namespace zendrik
