/*
 * Stores slot layouts as text, one number of slots per tier separated by commas, and lays them
 * onto the slots. CopyFromCrafting turns the current slots into such a text, and SyncPreset goes
 * the other way.
 */
#include "production/Crafting.h"

#include "production/PresetText.h"

#include <algorithm>

namespace zendrik {

void Crafting::VerifyPresets()
{
    for (std::optional<std::string>& preset : data().Presets) {
        if (!preset || !PresetText::IsSound(*preset))
            preset = PresetText::AllOnRed;
    }
}

void Crafting::PresetsToggle()
{
    VerifyPresets();
    presetsShown = !presetsShown;
}

std::string_view Crafting::Preset(int preset) const
{
    // The view points into the record, so it must not be kept past a change to this preset.
    const std::optional<std::string>& stored = data().Presets[preset];
    return stored ? std::string_view(*stored) : PresetText::AllOnRed;
}

int Crafting::ParsePreset(int preset, int tier) const
{
    return PresetText::Entry(Preset(preset), tier);
}

void Crafting::SyncPreset()
{
    const int newest = data().CurrentResearch - 1;
    // With only Red researched there is nothing to share out, so that case is left alone.
    if (newest > ItemTier::Red && PresetsUnlocked() && data().PresetsActive[newest])
        SyncPreset(newest);
}

void Crafting::SyncPreset(int preset)
{
    const int owned = data().CraftingSlots;
    // Every owned slot goes to Red first, so slots the preset leaves over make Red. All unfinished
    // crafts are lost, even where the item stays the same.
    for (int slot = 0; slot < owned; ++slot) {
        CancelCrafting(slot);
        SetItem(slot, ItemTier::Red);
    }
    int slot = 0;
    for (int tier = ItemTier::Red; tier <= preset && IsResearched(tier); ++tier) {
        // The clamp keeps the preset within the slots owned: with 5 slots and entries 3 and 4, Red
        // gets 3 and the next item the remaining 2.
        const int end = slot + std::clamp(ParsePreset(preset, tier), 0, owned - slot);
        for (; slot < end; ++slot)
            SetItem(slot, tier);
    }
}

void Crafting::CopyFromCrafting(int preset)
{
    std::string text = std::to_string(ItemsCrafting(ItemTier::Red));
    for (int tier = ItemTier::Orange; tier < TierCount; ++tier)
        text += ',' + std::to_string(ItemsCrafting(tier));
    data().Presets[preset] = text;
}

void Crafting::TogglePreset(int preset)
{
    data().PresetsActive[preset] = !data().PresetsActive[preset];
    SyncPreset();
}

void Crafting::SetCustomPreset(int preset, std::string_view typed)
{
    data().Presets[preset] = PresetText::CleanPreset(typed, preset);
}

} // namespace zendrik
