#pragma once

#include "layers/JuiceProducer.h"
#include "layers/SampleProcessor.h"
#include "ui/InputWidgets.h"

namespace zendrik {

/// The pictures of the assembly's sheet; the first two are counted on from by tier.
namespace AssemblyPicture {
enum : int { Juice = 0, Sample = 9, AllSamples = 18 };
}

/// Mystical flasks make juice, juice makes samples, and the samples in the warehouse boost crafting, Fuel and Fire.
class FlasksAssembly : public Feature {
public:
    explicit FlasksAssembly(Game& game);

    /// Cycles that are quicker than this many seconds run as a flow.
    static constexpr LargeNumber ShortestCycle = 0.5;
    /// The share of all samples that boosts Fuel and Fire.
    static constexpr float FireShare = 0.05F;

    void Update();

    // Producers and processors, one of each for every tier

    Array<JuiceProducer, TierCount> JuiceProducers;
    Array<SampleProcessor, TierCount> SampleProcessors;
    int JuiceSelected = ItemTier::Red;
    int SampleSelected = ItemTier::Red;

    bool HasRow(int tier) const { return tier < data().HighestResearch; }
    /// The juice or the samples that one cycle makes.
    LargeNumber CycleReward() const;
    /// Selects a processor and starts it.
    void Process(int tier);
    /// Until `Release`, restarts that processor whenever it is idle.
    void Hold(int tier);
    void Release() { hold.Release(); }

    bool CanBuyJuice() const;
    bool CanBuySample() const;
    bool CanBuy() const { return CanBuyJuice() || CanBuySample(); }

    LargeNumber MysticalFlasksSpent() const;
    LargeNumber SumJuices() const;
    LargeNumber SumSamples() const;

    // The processing charge, which for a while automates every processor at double speed

    static constexpr double ChargeSeconds = 600;
    bool CanActivateCharge() const;
    void ActivateProcessCharge();

    // The warehouse

    LargeNumber GoldBoost() const;
    LargeNumber CraftingSpeedBoost(int tier) const;
    LargeNumber CraftingCountBoost(int tier) const;
    LargeNumber FuelBoost() const;
    LargeNumber FireBoost() const;

private:
    void UpdateCharge();

    ButtonHold hold;
    int heldTier = ItemTier::Red;
};

} // namespace zendrik
