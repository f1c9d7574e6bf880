/*
 * Works out the strength of the enemies and the kills needed from the current zone and stage, and
 * opens further stages and zones. Attack, protection and regeneration are all shares of
 * `EnemyHPMax`, so a change to a zone's health moves them too. `CountKills` fills the counter that
 * `Update` checks against `KillRequirement`; beating a stage raises the highest stage, and that in
 * turn can open the next zone.
 */
#include "adventure/Zones.h"

#include "ui/Navigation.h"
#include "ui/Notifications.h"

#include <fmt/core.h>

#include <numeric>

namespace zendrik {
namespace {

// Health and kills grow as base times a power, with `mult` inside the power. For attack, `mult`
// only steepens a straight line.
struct Growth {
    double base;
    double mult;
};

struct Zone {
    int requirement;
    Growth health;
    Growth attack;
    Growth kills;
    double chanceDivisor;
};

// clang-format off
constexpr auto ZoneTable = Table<Zone>({
    {.requirement = 15, .health = {10, 1.75},    .attack = {1, 1},       .kills = {0, 0},        .chanceDivisor = 1},
    {.requirement = 15, .health = {1e10, 2},     .attack = {1, 1},       .kills = {0, 0},        .chanceDivisor = 5},
    {.requirement = 20, .health = {1e30, 2.5},   .attack = {100, 1},     .kills = {50, 1.1},     .chanceDivisor = 50},
    {.requirement = 25, .health = {1e55, 3.25},  .attack = {1e5, 2.5},   .kills = {250, 1.15},   .chanceDivisor = 500},
    {.requirement = 30, .health = {1e100, 4.25}, .attack = {1e15, 4},    .kills = {10'000, 1.2}, .chanceDivisor = 2'000},
    {.requirement = 35, .health = {1e175, 5.75}, .attack = {1e15, 100},  .kills = {1e7, 1.25},   .chanceDivisor = 1e4},
    {.requirement = 40, .health = {1e250, 7.25}, .attack = {1e18, 1000}, .kills = {1e10, 1.15},  .chanceDivisor = 1e5},
});
// clang-format on

constexpr int BossHealthFactor = 10;
constexpr int BossAttackFactor = 25;
constexpr double MostKillsRequired = 1e18;

} // namespace

int Zones::ZoneRequirement(int zone)
{
    return ZoneTable[zone].requirement;
}

// The highest stage is the one still being conquered, so a requirement of 15 is met at 16, once
// stage 15 is beaten. The first zone must be tested before the lookup, as it has no zone before
// it.
bool Zones::IsOpen(int zone) const
{
    if (!ZoneTable.Has(zone))
        return false;
    return zone == ZoneId::LavaFactory || data().HighestStage[zone - 1] > ZoneRequirement(zone);
}

// The first zone multiplies health by 1.75 * 2 = 3.5 a stage: 10 on stage 1, 35 on stage 2. Bosses
// have ten times the health of the curve.
LargeNumber Zones::EnemyHPMax(int shift) const
{
    const Growth& health = ZoneTable[CurrentZoneIndex()].health;
    const double perStage = health.mult * (data().CurrentZone + 1);
    return (IsBossNext(shift) ? BossHealthFactor : 1) * health.base * Pow(perStage, CurrentStage() + shift - 1);
}

// Stage 1 of the first zone gives 10 * (0.25 + 0.01) = 2.6. A boss gains twice over, through its
// health and through its own factor: 10 * 25 = 250 times.
LargeNumber Zones::EnemyAttack(int shift) const
{
    const Growth& attack = ZoneTable[CurrentZoneIndex()].attack;
    const double shareOfHealth = 0.25 + 0.01 * ((CurrentStage() + shift) * data().CurrentZone) * attack.mult;
    return (IsBossNext(shift) ? BossAttackFactor : 1) * EnemyHPMax(shift) * shareOfHealth * attack.base;
}

LargeNumber Zones::EnemyProtection(int shift) const
{
    return EnemyHPMax(shift) * (0.1 + 0.01 * ((CurrentStage() + shift) * data().CurrentZone));
}

LargeNumber Zones::EnemyHPRegen(int shift) const
{
    // 1 % a second on the first stage, rising towards 11 %.
    const int stage = std::max(CurrentStage() + shift, 1);
    // Stage 11 gives 0.11 - 0.1 / 2 = 0.06. Without the lower limit of 1, the rest stage would
    // come out slightly negative.
    return EnemyHPMax(shift) * (0.11 - 0.1 / (0.1 * stage + 0.9));
}

double Zones::ChanceDivisor() const
{
    return ZoneTable[CurrentZoneIndex()].chanceDivisor;
}

LargeNumber Zones::KillRequirement() const
{
    // The first two zones count in a straight line and double it for bosses: 5 kills on stage 1 of
    // the first zone, (11 * 5 - 5) * 2 = 100 on stage 10.
    if (CurrentZoneIndex() <= ZoneId::SodaFactory)
        return ((data().CurrentZone + CurrentStage()) * 5 - 5) * (IsBossNext(0) ? 2 : 1);
    const Growth& kills = ZoneTable[CurrentZoneIndex()].kills;
    // Bosses need no extra kills here. The fourth zone asks for 250 on stage 1 and 287 on stage 2,
    // rounded down from 287.5.
    return Min(Floor(kills.base * Pow(kills.mult, CurrentStage() - 1)), MostKillsRequired);
}

LargeNumber Zones::TotalKills() const
{
    return std::accumulate(data().TotalKills.begin(), data().TotalKills.end(), LargeNumber());
}

// Kills on a stage already beaten add to the total but bring the next stage no closer.
void Zones::CountKills(LargeNumber kills)
{
    if (IsOnHighestStage())
        data().Kills[CurrentZoneIndex()] += kills;
    data().TotalKills[CurrentZoneIndex()] += kills;
}

// Zero is the rest stage, so a zone needs at least 1 here to have a stage to fight on. Higher
// values stay as they are.
void Zones::OpenFirstStages()
{
    for (int& highest : data().HighestStage)
        highest = std::max(highest, 1);
}

// The stage is raised first, so a zone it opens is announced in the same call. The flag is cleared
// last, because a player already looking at the list needs no hint.
void Zones::Update()
{
    RaiseHighestStage();
    AnnounceOpenZones();
    if (game.navigation.ShownAdventureTab() == AdventureTab::Zone)
        newZone = false;
}

// Kills beyond the requirement are dropped, not carried over. One call raises one stage at most.
void Zones::RaiseHighestStage()
{
    LargeNumber& kills = data().Kills[CurrentZoneIndex()];
    if (!IsResting() && IsOnHighestStage() && kills >= KillRequirement()) {
        kills = 0;
        ++data().HighestStage[CurrentZoneIndex()];
    }
}

// Starts at the second zone, since the first is open from the outset. `ZonesUnlocked` keeps a zone
// from being announced again on later calls.
void Zones::AnnounceOpenZones()
{
    for (int zone = ZoneId::SodaFactory; zone < ZoneCount; ++zone) {
        if (data().ZonesUnlocked[zone] || !IsOpen(zone))
            continue;
        data().ZonesUnlocked[zone] = true;
        newZone = true;
        game.notifications.AddNotification(
            BannerColor::Blue,
            fmt::format("You unlocked {} in Adventure! Check out the new sick skills!", ZoneNames[zone]));
    }
}

} // namespace zendrik
