#pragma once

#include "core/Feature.h"
#include "ui/InputWidgets.h"

#include <string_view>

namespace zendrik {

/// One craft of an item, with every boost applied.
struct CraftingRecipe {
    LargeNumber cost; ///< In Energy for Red, otherwise in the item below.
    LargeNumber count;
    LargeNumber seconds;
};

using CraftingRecipes = Array<CraftingRecipe, TierCount>;

/// The crafting slots: each makes one item, by itself, from the item below it.
class Crafting : public Feature {
public:
    using Feature::Feature;

    void StartCrafting();
    /// Takes up the record's slots after it has been replaced. The selection stays, within the slots owned.
    void RebuildSlots();
    /// Back to one slot on Red, as after a prestige.
    void ResetSlots();
    void Update();

    // One craft
    LargeNumber BaseCraftingCost(int tier) const;
    LargeNumber CraftingCost(int tier) const;
    LargeNumber CraftingCount(int tier) const;
    /// Seconds; 0 for no item.
    LargeNumber CraftingTime(int tier) const;
    /// The three above for the first `tiers` items, far cheaper than asking one by one.
    CraftingRecipes Recipes(int tiers = TierCount) const;
    /// The stock that pays for `tier`: Energy for Red, otherwise the item below.
    LargeNumber& Input(int tier) const { return tier == ItemTier::Red ? data().Energy : data().Items[tier - 1]; }
    /// Whether a timed craft of `tier` that costs `cost` can be paid.
    bool CanPay(int tier, LargeNumber cost) const;

    // One slot's rates, per second
    LargeNumber CraftingProduction(int tier) const { return CraftingCount(tier) / CraftingTime(tier); }
    LargeNumber UsageProduction(int tier) const { return CraftingCost(tier) / CraftingTime(tier); }
    LargeNumber MasteryProduction(int tier) const;
    /// What `amount` of the input buys in whole crafts: the input used, and the items made by all crafts but one.
    LargeNumber TotalAffordCost(LargeNumber amount, int tier) const;
    LargeNumber TotalAffordCount(LargeNumber amount, int tier) const;
    /// How many slots are set to `tier`.
    int ItemsCrafting(int tier) const;

    // Buying slots
    LargeNumber CraftingSlotCosts() const;
    bool HasAllSlots() const { return data().CraftingSlots >= MaxCraftingSlots; }
    bool CanBuySlot() const { return !HasAllSlots() && data().Energy >= CraftingSlotCosts(); }
    void BuyCraftingSlots();
    /// Buys one slot after another while the button is held.
    ButtonHold buyHold;
    void ToggleAutobuyCraftingSlot() { data().AutobuyCraftingSlotsToggled = !data().AutobuyCraftingSlotsToggled; }

    // What the fire upgrades open
    bool AutobuyUnlocked() const;
    bool ChangeAllUnlocked() const;
    bool PresetsUnlocked() const;

    // The selected slot
    int SlotSelected() const;
    int CurrentCraftingSlotID() const { return SlotItem(SlotSelected()); }
    /// The slot's tier; Red for one that has none.
    int SlotItem(int slot) const;
    /// Raised for every slot each frame; changing a slot's item lowers it until then.
    bool IsCrafting(int slot) const { return crafting[slot]; }
    bool IsResearched(int tier) const { return tier >= 0 && tier < data().CurrentResearch; }
    /// The nearest slot that is owned.
    void Select(int slot);
    /// Counts the selections, also of the slot that was selected already, so that the view can bring it into sight.
    int Selections() const { return selections; }
    /// Selects the slot and lets it craft.
    void StartCrafting(int slot);
    void CancelCrafting(int slot) { crafting[slot] = false; }
    void Hold(int slot);
    void Release() { slotHold.Release(); }

    // Changing a slot's item loses its unfinished craft.
    bool CanGoNext() const { return IsResearched(CurrentCraftingSlotID() + 1); }
    void Next();
    void Back();
    void GoTo(int tier);
    void ChangeAll(int tier);
    void ChangeAllToggle() { changeAllShown = !changeAllShown; }
    bool ChangeAllShown() const { return changeAllShown; }

    // Presets: one for each tier, sharing out the slots among the items up to it.
    void VerifyPresets();
    void PresetsToggle();
    bool PresetsShown() const { return presetsShown; }
    /// Lays on the newest item's preset, if presets are unlocked and that one is switched on.
    void SyncPreset();
    /// Lays the preset on, whatever is unlocked or switched on.
    void SyncPreset(int preset);
    void CopyFromCrafting(int preset);
    void TogglePreset(int preset);
    void SetCustomPreset(int preset, std::string_view typed);
    std::string_view Preset(int preset) const;
    /// How many slots the preset gives to `tier`.
    int ParsePreset(int preset, int tier) const;

private:
    struct Batch;
    struct TierStep;

    Array<TierStep, TierCount> TierSteps() const;
    void CraftTimed(int slot, int tier, const TierStep& step);
    void CraftContinuously(int tier, const TierStep& step);
    void Make(int tier, const Batch& batch);

    LargeNumber CostFactor() const;
    /// Multiplies both the yield and the speed.
    LargeNumber PremiumBoost() const;
    LargeNumber CommonYield() const;
    LargeNumber TierYield(int tier) const;
    LargeNumber CommonSpeed() const;
    LargeNumber TierSpeed(int tier) const;
    LargeNumber ItemAcceleratorSpeed(int id) const;

    void SetItem(int slot, int tier);
    void RepeatHolds();

    int slotSelected = 0;
    int selections = 0;
    Array<bool, MaxCraftingSlots> crafting{};
    ButtonHold slotHold{{.firstRepeat = 0.05, .interval = 0.05}};
    int heldSlot = 0;
    bool changeAllShown = false;
    bool presetsShown = false;
};

} // namespace zendrik
