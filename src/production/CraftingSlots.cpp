/*
 * Keeps the slots themselves: how many are owned, which one is selected and what each makes. Items
 * change through SetItem, which also clears the craft time, so progress on one item never counts
 * towards another. The selection is clamped to the owned slots both when it is set and when it is
 * read, because the record can change in between.
 */
#include "production/Crafting.h"

#include "layers/Fire.h"
#include "ui/Navigation.h"

#include <algorithm>

namespace zendrik {

void Crafting::StartCrafting()
{
    // The selection is reset before RebuildSlots selects it again, and the presets are verified
    // before one is laid on.
    slotSelected = 0;
    RebuildSlots();
    VerifyPresets();
    SyncPreset();
}

void Crafting::RebuildSlots()
{
    Select(slotSelected);
    crafting = {};
    slotHold.Release();
}

void Crafting::ResetSlots()
{
    // The count has to drop first, since RebuildSlots clamps the selection to it.
    data().CraftingSlots = 1;
    data().Game_LightResetCrafting();
    RebuildSlots();
}

int Crafting::ItemsCrafting(int tier) const
{
    // Only owned slots are counted, by their stored value: a slot without an item counts for no
    // tier until Update has written Red into it.
    const auto first = data().CraftingSlotID.begin();
    return static_cast<int>(std::count(first, first + data().CraftingSlots, tier));
}

LargeNumber Crafting::CraftingSlotCosts() const
{
    // Each slot costs ten times the one before, and from the ninth on a thousand times.
    constexpr int SteepFrom = 8;
    const int owned = data().CraftingSlots;
    // The exponent is the number of slots owned up to 7, then runs 9, 12, 15 for 8, 9 and 10
    // owned.
    return LargeNumber::Scientific(10, owned < SteepFrom ? owned : 3 * (owned - 5));
}

void Crafting::BuyCraftingSlots()
{
    if (!CanBuySlot())
        return;
    // The price depends on the slots owned, so it is taken before the count goes up.
    data().Energy -= CraftingSlotCosts();
    ++data().CraftingSlots;
    // An active preset is laid on again in full to include the new slot, which restarts the crafts
    // in all the others.
    SyncPreset();
}

bool Crafting::AutobuyUnlocked() const
{
    return game.fire.Owns(FireUpgradeId::CraftingSlotAutobuyer);
}

bool Crafting::ChangeAllUnlocked() const
{
    return game.fire.Owns(FireUpgradeId::ChangeAll);
}

bool Crafting::PresetsUnlocked() const
{
    return game.fire.Owns(FireUpgradeId::CraftingPresets);
}

int Crafting::SlotSelected() const
{
    return std::min(slotSelected, data().CraftingSlots - 1);
}

int Crafting::SlotItem(int slot) const
{
    return std::max<int>(data().CraftingSlotID[slot], ItemTier::Red);
}

void Crafting::Select(int slot)
{
    slotSelected = std::clamp(slot, 0, data().CraftingSlots - 1);
    ++selections;
}

void Crafting::StartCrafting(int slot)
{
    Select(slot);
    // Uses the clamped selection, as `slot` itself may lie outside the owned slots.
    if (IsResearched(data().CraftingSlotID[slotSelected]))
        crafting[slotSelected] = true;
}

void Crafting::Hold(int slot)
{
    heldSlot = slot;
    slotHold.Hold();
}

void Crafting::RepeatHolds()
{
    const bool shown = game.navigation.IsShown(Panel::Crafting);
    if (buyHold.Step(game.GameDeltaTime, shown))
        BuyCraftingSlots();
    // The hold advances only while the held slot is still the selected one, so selecting another
    // slot stops the repeats.
    if (heldSlot == SlotSelected() && slotHold.Step(game.GameDeltaTime, shown))
        StartCrafting(heldSlot);
}

void Crafting::SetItem(int slot, int tier)
{
    data().CraftingSlotID[slot] = tier;
    data().CraftingTime[slot] = 0;
}

void Crafting::Next()
{
    if (CanGoNext())
        GoTo(CurrentCraftingSlotID() + 1);
}

void Crafting::Back()
{
    SetItem(SlotSelected(), std::max<int>(CurrentCraftingSlotID() - 1, ItemTier::Red));
}

void Crafting::GoTo(int tier)
{
    CancelCrafting(SlotSelected());
    SetItem(SlotSelected(), tier);
}

void Crafting::ChangeAll(int tier)
{
    changeAllShown = false;
    // If every slot already makes this item, nothing is touched and unfinished crafts survive.
    if (!IsResearched(tier) || ItemsCrafting(tier) == data().CraftingSlots)
        return;
    for (int slot = 0; slot < data().CraftingSlots; ++slot) {
        CancelCrafting(slot);
        SetItem(slot, tier);
    }
}

} // namespace zendrik
