/*
 * Swaps long-term progress between a layer's live fields and its stash. One field list serves both
 * directions: parking passes it a callable that empties the live field into the stash, restoring
 * one that copies back. Parking then hands a few upgrade levels back to the run and, for Tubes,
 * sets up the run's starting state. Highest stages and skill unlocks have their own rules, because
 * switches decide whether the run's progress in them counts. Restoring does not clear the parked
 * fields, so they hold their values until the next parking.
 */
#include "layers/FreezeStash.h"

#include "layers/FireUpgradeIds.h"
#include "layers/IceUpgradeIds.h"

#include <algorithm>
#include <utility>

namespace zendrik::FreezeStash {
namespace {

/// The fire upgrades whose levels a run starts with.
constexpr std::array CarriedUpgrades{FireUpgradeId::KeepCraftingSlots, FireUpgradeId::KeepMastery,
                                     FireUpgradeId::IceAgeTimer};
// These levels stay in the stash as well; the run gets a copy of them after the live array has
// been emptied.
constexpr std::array CarriedTubeUpgrades{TubeFireUpgrade::MakersByFreezeTime, TubeFireUpgrade::MakersByRuntime,
                                         TubeFireUpgrade::MakersByPlaytime, TubeFireUpgrade::KeepSimulators};
constexpr int StartingSkillLevel = 25;

bool IsOn(const Data& layer, TubeIceUpgrade id)
{
    return layer.IceTubesUniqueUpgradeBought[id] && layer.IceTubesUniqueUpgradeToggled[id];
}

bool IsParked(const auto& levels, auto upgrade)
{
    // An empty optional counts as level zero, so a stash that was never filled keeps nothing.
    return levels && (*levels)[upgrade] > 0;
}

/// Calls `move(live, parked)` for every field that goes into the stash and comes back, bar the highest stages.
/// The keep upgrades are read from the stash, so one that is bought during a run changes nothing.
void ForEachParkedField(Data& layer, auto move)
{
    Data::FreezeModeData& stash = layer.FreezeData;

    move(layer.Normal, stash.Normal);
    move(layer.Booster, stash.Booster);
    move(layer.Item, stash.Item);
    move(layer.GoldenItems, stash.GoldenItems);
    move(layer.GoldenItemsTotal, stash.GoldenItemsTotal);
    move(layer.Fire, stash.Fire);
    move(layer.FireTotal, stash.FireTotal);
    move(layer.Fuel, stash.Fuel);
    move(layer.FuelTotal, stash.FuelTotal);
    move(layer.NormalUpgradeLevel, stash.NormalUpgradeLevel);
    move(layer.FlaskUniqueUpgradeLevel, stash.FlaskUniqueUpgradeLevel);
    move(layer.TubesUniqueUpgradeLevel, stash.TubesUniqueUpgradeLevel);
    move(layer.CylindersUniqueUpgradeLevel, stash.CylindersUniqueUpgradeLevel);

    // Must come after the upgrade levels have moved. When parking, the stash holds this run's
    // entry levels only from then on; a test further up would read those of an earlier run. If the
    // upgrade is owned, the four mastery fields are left out in both directions and simply stay
    // live.
    if (!IsParked(stash.NormalUpgradeLevel, FireUpgradeId::KeepMastery)) {
        move(layer.MasteryTiers, stash.MasteryTiers);
        move(layer.MasteryXP, stash.MasteryXP);
        move(layer.Mastering, stash.Mastering);
        move(layer.AutoMastering, stash.AutoMastering);
    }

    if (layer.ItemPromotion == ContentLayer::Flasks) {
        move(layer.AssemblyJuice, stash.AssemblyJuice);
        move(layer.AssemblyJuiceMystical, stash.AssemblyJuiceMystical);
        move(layer.AssemblyJuiceMysticalCap, stash.AssemblyJuiceMysticalCap);
        move(layer.AssemblySamples, stash.AssemblySamples);
        move(layer.AssemblySamplesAutomatingUnlocked, stash.AssemblySamplesAutomatingUnlocked);
        move(layer.AssemblySamplesAutomatingToggled, stash.AssemblySamplesAutomatingToggled);
    }

    if (layer.ItemPromotion != ContentLayer::Tubes)
        return;
    move(layer.TubeArmy, stash.TubeArmy);
    move(layer.CurrentStage, stash.CurrentStage);
    move(layer.CurrentZone, stash.CurrentZone);
    move(layer.SkillXP, stash.SkillXP);
    move(layer.SkillTubes, stash.SkillTubes);
    move(layer.SkillLevel, stash.SkillLevel);
    move(layer.SkillUnlocked, stash.SkillUnlocked);
    move(layer.SkillShards, stash.SkillShards);
    move(layer.BrewTimes, stash.BrewTimes);
    move(layer.Potions, stash.Potions);
    move(layer.Brewing, stash.Brewing);
    move(layer.BrewPaid, stash.BrewPaid);

    // Relies on the tube upgrade levels moved above, in the same way as the mastery test. At level
    // 1 the simulation fields are neither emptied on entry nor overwritten on return.
    if (!IsParked(stash.TubesUniqueUpgradeLevel, TubeFireUpgrade::KeepSimulators)) {
        move(layer.SingularityShards, stash.SingularityShards);
        move(layer.SimulationFragments, stash.SimulationFragments);
        move(layer.SimulationUpgradeLevels, stash.SimulationUpgradeLevels);
        move(layer.SimulationRewardLevels, stash.SimulationRewardLevels);
        move(layer.SimulationPurifiedFragments, stash.SimulationPurifiedFragments);
    }
}

/// Stages that are kept empty their place in the stash, so that an earlier run's can never come back.
void ParkHighestStages(Data& layer)
{
    // An empty optional is the signal for RestoreHighestStages to leave the live stages alone.
    if (IsOn(layer, TubeIceUpgrade::KeepHighestStages))
        layer.FreezeData.HighestStage.reset();
    else
        layer.FreezeData.HighestStage = std::exchange(layer.HighestStage, {});
}

/// Whatever the switch did during the run, no zone ends below the stage it had on entry.
void RestoreHighestStages(Data& layer)
{
    const auto& parked = layer.FreezeData.HighestStage;
    if (!parked)
        return;
    // The switch is read at the end of the run. If a zone had stage 40 parked and the run reached
    // 55, it ends at 55 with the switch on and at 40 with it off.
    const bool runCounts = IsOn(layer, TubeIceUpgrade::KeepHighestStages);
    for (int zone = 0; zone < ZoneCount; ++zone)
        layer.HighestStage[zone] = std::max((*parked)[zone], runCounts ? layer.HighestStage[zone] : 0);
}

void StartTubesRun(Data& layer)
{
    Data::FreezeModeData& stash = layer.FreezeData;
    // The moves have just reset the zone to its default, so the starting zone has to be set after
    // them.
    layer.CurrentZone = 1;
    // These values have no place in the stash: they are reset here and not given back by Restore.
    layer.YouCurrentHP = layer.YouCurrentShield = layer.EnemyCurrentHP = 0;

    // The choice is stored on entry, so flipping the switch during the run does not change how the
    // unlocks are treated when it ends.
    stash.followsSkillUnlocks = IsOn(layer, TubeIceUpgrade::KeepSkillsUnlocked);
    // Reading the optional is valid because the Tubes moves in Park have filled it just before
    // this call.
    if (stash.followsSkillUnlocks)
        layer.SkillUnlocked = *stash.SkillUnlocked;
    if (IsOn(layer, TubeIceUpgrade::StartingSkillLevels))
        layer.SkillLevel.fill(StartingSkillLevel);
}

} // namespace

void Park(Data& layer)
{
    // Each live field gives its value to the stash and is left at its default.
    ForEachParkedField(layer, [](auto& live, auto& parked) { parked = std::exchange(live, {}); });

    // The moves have emptied the whole level array, so the carried levels are read back from the
    // stash. A level of 1 in KeepMastery becomes 0 in the move and 1 again here, while the other
    // upgrades stay at 0.
    for (const FireUpgradeId id : CarriedUpgrades)
        layer.NormalUpgradeLevel[id] = (*layer.FreezeData.NormalUpgradeLevel)[id];
    for (const TubeFireUpgrade id : CarriedTubeUpgrades)
        layer.TubesUniqueUpgradeLevel[id] = (*layer.FreezeData.TubesUniqueUpgradeLevel)[id];

    if (layer.ItemPromotion == ContentLayer::Tubes) {
        ParkHighestStages(layer);
        StartTubesRun(layer);
    }
}

void Restore(Data& layer)
{
    // Has to run before the fields are copied back; otherwise the unlocks parked on entry would
    // overwrite those gained in the run. Clearing the flag afterwards turns later calls of
    // FollowSkillUnlocks into no-ops until a new run sets it.
    FollowSkillUnlocks(layer);
    layer.FreezeData.followsSkillUnlocks = false;

    // Only an edited save lacks an array here.
    ForEachParkedField(layer,
                       []<typename T>(T& live, const auto& parked) { live = std::optional<T>(parked).value_or(T{}); });
    if (layer.ItemPromotion == ContentLayer::Tubes)
        RestoreHighestStages(layer);
}

void FollowSkillUnlocks(Data& layer)
{
    // Copies the whole array, so repeated calls during a run just refresh the stash.
    if (layer.FreezeData.followsSkillUnlocks)
        layer.FreezeData.SkillUnlocked = layer.SkillUnlocked;
}

} // namespace zendrik::FreezeStash
