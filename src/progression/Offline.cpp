/*
 * Works out how long the active layer was left alone, moves the stamps on to now, and has
 * OfflineCredit pay for that time and write the report. Layer time drives the production, while
 * shared time drives the cooldowns that all layers have in common.
 */
#include "progression/Offline.h"

#include "platform/Clock.h"
#include "platform/Logger.h"
#include "platform/Preferences.h"
#include "progression/OfflineCredit.h"

#include <fmt/core.h>

#include <utility>

namespace zendrik {
namespace {

constexpr double ShortestReportedSeconds = 5;

} // namespace

void Offline::LoadOfflineProduction()
{
    GlobalData& shared = globalData();
    // The first call just sets the flag: exchange returns the old false, and nothing is credited.
    if (!std::exchange(shared.OfflineProgressCheck, true))
        return;

    currentDate = game.platform.clock.Now();
    const Stamps since = TakeStamps();
    // A stamp ahead of the clock ends the call before anything is credited.
    if (since.layer > currentDate || since.shared > currentDate)
        return;
    // Moved on even when offline progress is switched off, so switching it on later does not pay
    // for this absence.
    data().Offline = shared.Offline = currentDate;

    TimeAway = static_cast<float>(currentDate - since.layer);
    data().Runtime += TimeAway;
    shared.PlaytimeTotal += TimeAway;
    RunCooldowns(static_cast<float>(currentDate - since.shared));
    if (!shared.OfflineProgress)
        return;

    Report = OfflineCredit(game, TimeAway).Pay();
    if (TimeAway >= ShortestReportedSeconds && shared.OfflineProgressPopUp)
        OfflinePanel = true;
}

Offline::Stamps Offline::TakeStamps()
{
    Stamps stamps{.layer = currentDate, .shared = currentDate};
    // Must come before takeOwn, which sets the very flag tested here.
    if (!data().UsesNewOffline) {
        if (const auto old = OldStamp(fmt::format("OfflineTime{}", static_cast<int>(layer()))))
            stamps = {.layer = *old, .shared = OldStamp("OfflineTimeGame").value_or(currentDate)};
    }

    const auto takeOwn = [](auto& record, DateTime& stamp) {
        // A record flagged just now keeps the stamp found above; its own counts from the next call
        // on.
        if (std::exchange(record.UsesNewOffline, true) && record.Offline.IsSet())
            stamp = record.Offline;
    };
    takeOwn(data(), stamps.layer);
    takeOwn(globalData(), stamps.shared);
    return stamps;
}

std::optional<DateTime> Offline::OldStamp(const std::string& key) const
{
    const auto stamp = DateTime::FromSerial(game.platform.preferences.Get(key).value_or(""));
    // An unset time counts as now, which makes the time away zero.
    if (stamp)
        return stamp->IsSet() ? *stamp : currentDate;
    game.platform.log.Line(fmt::format("The preference {} holds no time.", key));
    game.platform.log.Line("prev error ^, ignoring for now");
    return std::nullopt;
}

void Offline::RunCooldowns(double seconds)
{
    for (Timer* cooldown : {&globalData().SolitaireCooldown, &premiumData().ResetFlaskUpgradesCooldown,
                            &premiumData().ResetTubeUpgradesCooldown})
        *cooldown = *cooldown > 0 ? *cooldown - seconds : 0;
}

} // namespace zendrik
