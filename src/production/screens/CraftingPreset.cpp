/*
 * Shows one preset and passes its buttons on to game.crafting, which owns the preset itself. The
 * text box is the only part with state here: edited records typing that has not been stored, and
 * SetCustomPreset stores it and clears the flag.
 */
#include "production/screens/CraftingPreset.h"

#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/Words.h"
#include "production/Crafting.h"
#include "production/Lab.h"
#include "production/PresetText.h"

#include <fmt/core.h>

namespace zendrik {

// Position 0 becomes Orange, 1 the tier after it, and so on.
CraftingPreset::CraftingPreset(Game& game, int position) : FeatureScreen(game), id(ItemTier::Orange + position)
{
    Icon.SetPicture(ItemIcon(layer(), id));
    Glow.SetTint(NormalInformationColors[id]);

    ActiveButton.OnPress([this] { this->game.crafting.TogglePreset(id); });
    CopyToCraftingButton.OnPress([this] { this->game.crafting.SyncPreset(id); });
    CopyFromCraftingButton.OnPress([this] {
        // Drops a pending edit, so that leaving the box later does not store the typed text over
        // the copied preset.
        edited = false;
        this->game.crafting.CopyFromCrafting(id);
    });
    SetCustomPresetButton.OnPress([this] { SetCustomPreset(); });
    CustomPresetInput.OnEdit([this](const std::string&) { edited = true; });
    CustomPresetInput.OnFinish([this] {
        if (edited)
            SetCustomPreset();
    });
}

void CraftingPreset::SetCustomPreset()
{
    game.crafting.SetCustomPreset(id, CustomPresetInput.Text());
    // Reads the preset back, so the box shows what was stored and not what was typed. The flag is
    // cleared last, which also covers an edit reported by SetText.
    CustomPresetInput.SetText(game.crafting.Preset(id));
    edited = false;
}

void CraftingPreset::Refresh()
{
    const bool active = data().PresetsActive[id];
    Assign.SetText(fmt::format("Preset on {} {}:\n{}", ItemNames[id], Strings::LayerNameSingular(layer()),
                               PresetText::FormatPreset(game.crafting.Preset(id), id)));
    ActiveButton.SetText("Active Preset: " + Methods::OnOff(active));
    ActiveButton.SetTint(active ? Colors::Green : Colors::White);
}

} // namespace zendrik

#include "moc_CraftingPreset.cpp"
