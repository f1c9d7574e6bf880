#pragma once

#include "core/Feature.h"
#include "core/PerLevel.h"

namespace zendrik {

/// Crafting an item that holds a mastery slot earns XP. XP buys mastery tiers, which speed research.
class Mastery : public Feature {
public:
    using Feature::Feature;

    /// The research speed multiplier of one item.
    LargeNumber MasteryEffect(int item) const;
    /// The XP that the item's next mastery tier costs.
    LargeNumber MasteryCap(int item) const;
    /// The XP of one craft.
    LargeNumber XPGain() const;
    /// One for each mastery tier, less those at work in the assembly.
    LargeNumber MysticalItems() const;
    /// The research speed multiplier of every item.
    LargeNumber MysticalEffect() const;

    int MasterySlotsCap() const;
    int MasterySlotsUsed() const;
    int FreeSlots() const { return MasterySlotsCap() - MasterySlotsUsed(); }
    /// The items after the next one to be reached.
    int MasteryLocked() const { return TierCount - 1 - data().HighestResearch; }
    bool HasSlotToFill() const { return FreeSlots() > 0 && FreeSlots() != MasteryLocked(); }

    void ToggleMastery(int item);
    void AssignAllSlots();
    void Update();

private:
    LargeNumber LayerXPBoost() const;
    void BuyTiers();
    void Assign(int item);
    /// Gives the free slots to the first `items` items, in order.
    void FillSlots(int items);
    void AssignAutomatically();

    Array<PerLevel<LargeNumber>, TierCount> caps{};
};

} // namespace zendrik
