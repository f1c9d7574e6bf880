#pragma once

#include "core/Feature.h"
#include "core/PerLevel.h"

namespace zendrik {

/// Makes juice of one colour, the faster the more mystical flasks it holds.
class JuiceProducer : public Feature {
public:
    JuiceProducer(Game& game, int id) : Feature(game), id(id) {}

    void Update();

    LargeNumber Juice() const { return data().AssemblyJuice[id]; }
    int Flasks() const { return data().AssemblyJuiceMystical[id]; }
    int FlasksPerAllocation() const { return id + 1; }
    /// The most flasks that it may hold.
    int Cap() const { return data().AssemblyJuiceMysticalCap[id] * FlasksPerAllocation(); }
    bool IsFull() const { return Flasks() >= Cap(); }
    /// The Energy that the next cap level costs.
    LargeNumber Cost() const;

    LargeNumber ProduceSpeed() const;
    LargeNumber ProduceSpeedNext() const;
    /// The seconds of one cycle.
    LargeNumber ProduceTimeCap() const;
    LargeNumber ProduceTime() const { return produceTime; }
    /// The juice of one cycle.
    LargeNumber Reward() const;
    LargeNumber PerSecond() const { return Reward() / ProduceTimeCap(); }
    /// The cycles are too short to count, and the juice flows at its rate.
    bool IsContinuous() const;

    bool CanAllocate() const;
    void AllocateJuice();
    void MaxAllocateJuice();

    bool CanUpgradeCap() const { return data().Energy >= Cost(); }
    void UpgradeCapJuice();

    /// Game seconds; 0 once a refund is allowed.
    double RefundCooldownLeft() const;
    bool CanRefund() const { return RefundCooldownLeft() <= 0 && Flasks() > 0; }
    void RefundMystical();

    /// The tier.
    const int id;

private:
    double produceTime = 0;
    PerLevel<int> cost;
    PerLevel<int> speed;
};

} // namespace zendrik
