#pragma once

#include "core/Feature.h"
#include "core/Pictures.h"

namespace zendrik {

/// A zone's index. Zones open one after another, so they are counted with. `Data::CurrentZone` alone counts from 1.
namespace ZoneId {
enum : int { LavaFactory, SodaFactory, CheeseFactory, AcidFactory, HydroPlant, DNALab, BubbleFactory };
}

inline constexpr auto ZoneNames = Table<const char*>({
    "Lava Factory",
    "Soda Factory",
    "Cheese Factory",
    "Acid Factory",
    "Hydro Plant",
    "DNA Lab",
    "Bubble Factory",
});

/// The zone's square emblem.
inline std::string ZoneSprite(int zone)
{
    return SheetPicture("zones", zone);
}

/// The zone's scenery, 640 by 320, to be cropped to its box.
inline std::string ZoneBackground(int zone)
{
    return SheetPicture("zonebackgrounds", zone);
}

/// The seven zones, their stages and their enemies. A `shift` looks that many stages past the one being fought.
class Zones : public Feature {
public:
    using Feature::Feature;

    static constexpr int RestStage = 0;
    static constexpr int StagesPerBoss = 10;

    /// The stage of the zone before that has to be beaten.
    static int ZoneRequirement(int zone);
    bool IsOpen(int zone) const;
    bool BubbleFactoryUnlocked() const { return IsOpen(ZoneId::BubbleFactory); }
    /// A zone has opened since the player last pressed an arena tab, or looked at the list of zones.
    bool HasNewZone() const { return newZone; }
    void ClearNewZone() { newZone = false; }

    int CurrentZoneIndex() const { return data().CurrentZone - 1; }
    int CurrentStage() const { return data().CurrentStage[CurrentZoneIndex()]; }
    /// The stage being conquered; one past the last once that is beaten.
    int HighestStage() const { return data().HighestStage[CurrentZoneIndex()]; }
    bool IsResting() const { return CurrentStage() == RestStage; }
    bool IsOnHighestStage() const { return CurrentStage() == HighestStage(); }
    bool IsBoss() const { return !IsResting() && IsBossNext(0); }
    /// Unlike `IsBoss`, this counts the rest stage too.
    bool IsBossNext(int shift) const { return IsBossStage(CurrentStage() + shift); }
    static constexpr bool IsBossStage(int stage) { return stage % StagesPerBoss == 0; }

    LargeNumber EnemyHPMax(int shift = 0) const;
    LargeNumber EnemyAttack(int shift = 0) const;
    LargeNumber EnemyProtection(int shift = 0) const;
    /// Hit points per second.
    LargeNumber EnemyHPRegen(int shift = 0) const;
    /// Drops and critical kills are this many times rarer in the current zone than in the first.
    double ChanceDivisor() const;

    LargeNumber KillRequirement() const;
    /// Over all zones.
    LargeNumber TotalKills() const;
    void CountKills(LargeNumber kills);

    void OpenFirstStages();
    /// Opens the stages and zones that have been earned.
    void Update();

private:
    void RaiseHighestStage();
    void AnnounceOpenZones();

    bool newZone = false;
};

} // namespace zendrik
