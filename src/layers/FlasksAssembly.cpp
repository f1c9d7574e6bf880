/*
 * Drives the flask assembly and turns its stock of samples into boosts. An update first handles a
 * held button, then advances the processing charge, and only then updates the producers and
 * processors, so these run with the charge state of the same update. The stocks, the charge goal
 * and its countdown live in the record behind data(). The boost methods compute from that record
 * on demand and store nothing.
 */
#include "layers/FlasksAssembly.h"

#include "layers/Ice.h"
#include "premium/IAPManager.h"
#include "ui/Navigation.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace zendrik {
namespace {

constexpr LargeNumber LeastChargeGoal = 100;
constexpr int GoalGrowthPerCharge = 10;
constexpr double GoalDecayPerSecond = 0.001;

/// The share of a colour's samples that boosts its crafting.
constexpr float CraftingShare = 0.45F;

// Expands the tier sequence so that element i is built with tier i; the array order is what lets
// Process index a processor by its tier.
template <typename Row, int... tier>
Array<Row, TierCount> RowsOf(Game& game, std::integer_sequence<int, tier...>)
{
    return {{Row(game, tier)...}};
}
constexpr auto Tiers = std::make_integer_sequence<int, TierCount>();

LargeNumber Sum(const auto& amounts)
{
    return std::accumulate(amounts.begin(), amounts.end(), LargeNumber());
}

} // namespace

FlasksAssembly::FlasksAssembly(Game& game)
    : Feature(game), JuiceProducers(RowsOf<JuiceProducer>(game, Tiers)),
      SampleProcessors(RowsOf<SampleProcessor>(game, Tiers))
{
}

void FlasksAssembly::Update()
{
    if (hold.Step(game.RealDeltaTime, game.navigation.IsShown(Panel::FlaskAssemblySamples)))
        Process(heldTier);

    UpdateCharge();
    for (JuiceProducer& producer : JuiceProducers)
        producer.Update();
    for (SampleProcessor& processor : SampleProcessors)
        processor.Update();
}

LargeNumber FlasksAssembly::CycleReward() const
{
    return game.shop.DiamondFlaskUpgradeEffect(FlaskDiamondUpgrade::Assembly);
}

void FlasksAssembly::Process(int tier)
{
    SampleSelected = tier;
    SampleProcessors[tier].StartProcessSample();
}

void FlasksAssembly::Hold(int tier)
{
    heldTier = tier;
    hold.Hold();
}

bool FlasksAssembly::CanBuyJuice() const
{
    return std::ranges::any_of(JuiceProducers, [&](const JuiceProducer& producer) {
        return HasRow(producer.id) && (!producer.IsFull() || producer.CanUpgradeCap());
    });
}

bool FlasksAssembly::CanBuySample() const
{
    return std::ranges::any_of(SampleProcessors, &SampleProcessor::CanBuyAutomation);
}

LargeNumber FlasksAssembly::MysticalFlasksSpent() const
{
    const auto& flasks = data().AssemblyJuiceMystical;
    // The starting value sets the type of the running sum: it is a 64-bit integer here, and
    // becomes a LargeNumber only on return.
    return std::accumulate(flasks.begin(), flasks.end(), std::int64_t{0});
}

LargeNumber FlasksAssembly::SumJuices() const
{
    return Sum(data().AssemblyJuice);
}

LargeNumber FlasksAssembly::SumSamples() const
{
    return Sum(data().AssemblySamples);
}

void FlasksAssembly::UpdateCharge()
{
    LargeNumber& goal = data().AssemblyProcessingChargeGoal;
    // Decay is proportional: a goal of 10,000 loses 10 in one game second. The floor also catches
    // a long step, since 1,000 game seconds or more would take the goal to zero or below. A goal
    // under 100 is lifted to 100.
    goal = goal > LeastChargeGoal ? Max(goal - goal * (GoalDecayPerSecond * game.GameDeltaTime), LeastChargeGoal)
                                  : LeastChargeGoal;

    Timer& timeLeft = data().AssemblyProcessingChargeTime;
    // The countdown runs on real time, unlike the goal's decay. The step that uses up the time
    // leaves the flag set; the next update clears it.
    if (timeLeft > 0) {
        timeLeft -= game.RealDeltaTime;
    } else {
        timeLeft = 0;
        data().AssemblyProcessingChargeActivated = false;
    }

    // Comes after the expiry check, so a charge that has just ended can start again in the same
    // update.
    if (game.ice.IsOn(FlaskIceUpgrade::AutoActivateCharge))
        ActivateProcessCharge();
}

bool FlasksAssembly::CanActivateCharge() const
{
    return !data().AssemblyProcessingChargeActivated
           && data().AssemblyProcessingChargeSamples >= data().AssemblyProcessingChargeGoal;
}

void FlasksAssembly::ActivateProcessCharge()
{
    if (!CanActivateCharge())
        return;
    data().AssemblyProcessingChargeActivated = true;
    // The goal is paid before it grows. With 250 samples and a goal of 100, 150 samples remain and
    // the next goal is 1,000.
    data().AssemblyProcessingChargeSamples -= data().AssemblyProcessingChargeGoal;
    data().AssemblyProcessingChargeGoal *= GoalGrowthPerCharge;
    data().AssemblyProcessingChargeTime = ChargeSeconds;
}

LargeNumber FlasksAssembly::GoldBoost() const
{
    // With 99 golden items the logarithm is 2 and the boost 5; without the upgrade it is a neutral
    // 1.
    return game.ice.IsOn(FlaskIceUpgrade::GoldenWarehouse) ? 2 * Log10(data().GoldenItems + 1) + 1 : 1;
}

LargeNumber FlasksAssembly::CraftingSpeedBoost(int tier) const
{
    // The 1 inside the logarithm makes an empty stock give a boost of 1. About 20 samples give 2
    // when the gold boost is 1.
    return GoldBoost() * Log10(CraftingShare * data().AssemblySamples[tier] + 1) + 1;
}

LargeNumber FlasksAssembly::CraftingCountBoost(int tier) const
{
    return 2 * GoldBoost() * Log(CraftingShare * data().AssemblySamples[tier] + 1, 5) + 1;
}

LargeNumber FlasksAssembly::FuelBoost() const
{
    return 0.2 * GoldBoost() * Log10(FireShare * SumSamples() + 1) + 1;
}

LargeNumber FlasksAssembly::FireBoost() const
{
    // With 1,980 samples in all, the share is about 99, the base-100 logarithm 1, and the boost
    // 1.5 at a gold boost of 1.
    return 0.5 * GoldBoost() * Log(FireShare * SumSamples() + 1, 100) + 1;
}

} // namespace zendrik
