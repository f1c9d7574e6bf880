#include "core/Repair.h"

#include "adventure/AutoDeploy.h"
#include "core/Notation.h"
#include "core/PlayerData.h"
#include "core/PremiumData.h"
#include "platform/Device.h"
#include "premium/solitaire/Solitaire.h"
#include "progression/TutorialSteps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

namespace zendrik::Repair {
namespace {

constexpr float MaxFpsTarget = 1'000;
/// A highest stage above this is taken for damage, not for progress.
constexpr int AbsurdStage = 10'000'000;
constexpr int MaxPrestiges = 2'000'000'000;

/// Applies `repair` to a value, or to each element of an array that may be absent.
void ForEach(auto& field, auto repair)
{
    if constexpr (requires { field.has_value(); }) {
        if (field)
            ForEach(*field, repair);
    } else if constexpr (requires { field.begin(); }) {
        std::for_each(field.begin(), field.end(), repair);
    } else {
        repair(field);
    }
}

template <typename T>
void Clamp(auto& field, T lowest, T highest)
{
    ForEach(field, [=](T& value) { value = std::isnan(value) ? lowest : std::clamp(value, lowest, highest); });
}

void ClampLevels(auto&... fields)
{
    (Clamp(fields, 0, MaxSavedLevel), ...);
}

void ZeroUnlessFinite(auto&... fields)
{
    const auto repair = [](auto& value) {
        if (!std::isfinite(static_cast<double>(value)))
            value = 0;
    };
    (ForEach(fields, repair), ...);
}

/// For times that only count up and for counts: a value that is not a number, infinite or negative is none that the
/// game makes, and adding to it would keep it so for good. (Amounts, and the counts kept as amounts, are mended by
/// `MendAmounts`.)
void ZeroUnlessCount(auto&... fields)
{
    const auto repair = [](auto& value) {
        if (const auto number = static_cast<double>(value); !std::isfinite(number) || number < 0)
            value = 0;
    };
    (ForEach(fields, repair), ...);
}

template <typename T>
concept HasFields = requires
{
    T::FieldNames;
};

template <typename T>
inline constexpr bool IsOptional = false;
template <typename T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <typename T>
inline constexpr bool IsSequence = false;
template <typename T, int N>
inline constexpr bool IsSequence<Array<T, N>> = true;
template <typename T>
inline constexpr bool IsSequence<std::vector<T>> = true;

/// Every amount of a record, and every number of seconds it keeps in floating point, against the same field of a new
/// record. An amount that is not finite (its mantissa, or the mantissa with its exponent, overflowed), and an amount
/// below zero, is none that the game makes: it would show as "Infinity" or "NaN" on every screen that reads it, and
/// stay so, since adding to it keeps it so. It becomes what a new record holds. A time in floating point may run below
/// zero (a cooldown that has run out), so only one that is not finite is mended here.
template <typename T>
void MendAmounts(T& field, const T& fresh)
{
    if constexpr (std::is_same_v<T, LargeNumber>) {
        if (!field.IsFinite() || field < 0)
            field = fresh;
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, Timer>) {
        if (!std::isfinite(static_cast<double>(field)))
            field = fresh;
    } else if constexpr (HasFields<T>) {
        field.VisitFields([&fresh](auto&... fields) {
            fresh.VisitFields([&](const auto&... freshFields) { (MendAmounts(fields, freshFields), ...); });
        });
    } else if constexpr (IsOptional<T>) {
        if (field)
            MendAmounts(*field, fresh.value_or(typename T::value_type{}));
    } else if constexpr (IsSequence<T>) {
        using Element = typename T::value_type;
        if constexpr (!std::is_integral_v<Element>) { // flags and levels
            for (std::size_t i = 0; i < field.size(); ++i)
                MendAmounts(field[i], i < fresh.size() ? fresh[i] : Element{});
        }
    }
}

void ZeroIfNaN(auto&... fields)
{
    const auto repair = [](LargeNumber& value) {
        if (value.IsNaN())
            value = 0;
    };
    (ForEach(fields, repair), ...);
}

void FirstChoiceUnlessKnown(int& choice, int count)
{
    if (choice < 0 || choice >= count)
        choice = 0;
}

/// The fields that a layer and its parked Freeze Mode state have in common.
void RepairLevelsAndStages(auto& record)
{
    ClampLevels(record.NormalUpgradeLevel, record.FlaskUniqueUpgradeLevel, record.TubesUniqueUpgradeLevel,
                record.AssemblyJuiceMystical, record.AssemblyJuiceMysticalCap, record.SimulationUpgradeLevels,
                record.SimulationRewardLevels);
    Clamp(record.CurrentStage, 0, MaxStage);
    ForEach(record.HighestStage,
            [](int& stage) { stage = stage < 0 || stage > AbsurdStage ? 1 : std::min(stage, MaxStage + 1); });
}

void RepairLayer(Data& data, ContentLayer layer)
{
    data.ItemPromotion = layer;
    Clamp(data.tutorial, 0, layer == ContentLayer::Flasks ? int{FlasksStep::Finished} : int{TubesStep::Finished});

    Clamp(data.CurrentResearch, 0, TierCount);
    Clamp(data.HighestResearch, 0, TierCount);
    if (data.CurrentResearch == TierCount)
        data.Researching = false;
    Clamp(data.CraftingSlots, 1, MaxCraftingSlots);
    Clamp(data.CraftingSlotID, -1, TierCount);
    Clamp(data.TimesPrestiged, 0, MaxPrestiges);
    Clamp(data.CurrentZone, 1, ZoneCount);

    RepairLevelsAndStages(data);
    ClampLevels(data.BurnSpeedLevel, data.FuelGainsLevel, data.IceMakerUpgrade);
    Clamp(data.AutoDeploySpeedLevel, 0, AutoDeploy::MaxLevel);

    Clamp(data.AcceleratorSlider, 0.0f, 1.0f);
    Clamp(data.AutoDeployRate, 0.0f, 1.0f);
    ZeroUnlessFinite(data.CraftingResearchAdTimer, data.FireBurningAdTimer, data.AssemblyProcessingChargeTime);
    ZeroUnlessCount(data.FreezeModeTime, data.AssemblyRefundCooldown);
    // As the frame step mends them.
    for (LargeNumber& count : data.Items) {
        if (!count.IsFinite() || count < 0)
            count = 1;
    }

    RepairLevelsAndStages(data.FreezeData);
    Clamp(data.FreezeData.CurrentZone, 0, ZoneCount);
}

void RepairShared(GlobalData& shared)
{
    FirstChoiceUnlessKnown(shared.notation, NotationCount);
    FirstChoiceUnlessKnown(shared.mixedNotation, MixedThresholdCount);
    FirstChoiceUnlessKnown(shared.FullscreenSetting, WindowModeCount);

    ZeroUnlessFinite(shared.fpsTarget, shared.GameSpeed, shared.UIScaleChangeAndroid, shared.SolitaireCooldown);
    for (GlobalData::DarkData* dark : {&shared.DarkFlaskData, &shared.DarkTubeData})
        ZeroUnlessCount(dark->DarkIceAgeTime);
    shared.fpsTarget = shared.fpsTarget >= 1 ? std::min(shared.fpsTarget, MaxFpsTarget) : DefaultFpsTarget;
    shared.GameSpeed = shared.GameSpeed > 0 ? std::clamp(shared.GameSpeed, MinGameSpeed, MaxGameSpeed) : 1;
    // The scale is 1 / (slider + 1).
    if (shared.UIScaleChangeAndroid <= -1)
        shared.UIScaleChangeAndroid = 0;

    Clamp(shared.SolitaireAttempts, 0, Solitaire::DailyAttempts);
    ClampLevels(shared.FireTubeSharedUpgradeLevels);
}

} // namespace

void TryCatches(PlayerData& player)
{
    if (player.CurrentItem != ContentLayer::Tubes)
        player.CurrentItem = ContentLayer::Flasks;
    RepairLayer(player.Flasks, ContentLayer::Flasks);
    RepairLayer(player.Tubes, ContentLayer::Tubes);
    RepairShared(player.Shared);
    static const PlayerData fresh;
    MendAmounts(player, fresh);
}

void TryCatches(PremiumData& premium)
{
    ClampLevels(premium.DiamondFlaskUpgradeLevels, premium.DiamondTubeUpgradeLevels);
    ZeroUnlessFinite(premium.ResetFlaskUpgradesCooldown, premium.ResetTubeUpgradesCooldown);
    ZeroUnlessCount(premium.DiamondFlasksSpent, premium.DiamondTubesSpent, premium.DiamondFlasksEnergySpent,
                    premium.DiamondTubesEnergySpent);
    static const PremiumData fresh;
    MendAmounts(premium, fresh);
}

void CheckData(Data& data)
{
    data.CraftingSlots = std::min(data.CraftingSlots, MaxCraftingSlots);
    for (int& tier : data.CraftingSlotID)
        tier = std::min(tier, TierCount);
    for (int& stage : data.HighestStage) {
        if (stage == 0 || stage > AbsurdStage)
            stage = 1;
    }
    for (LargeNumber& count : data.Items) {
        if (count < 0 || count.IsNaN())
            count = 1;
    }
}

void NaNChecker(Data& data)
{
    ZeroIfNaN(data.Ice, data.IceTotal, data.SkillShards, data.GoldenItems, data.GoldenItemsTotal, data.SkillXP,
              data.SkillTubes);
}

} // namespace zendrik::Repair
