/*
 * Runs the crafting screen: the header, the grid of slots, the details of the selected slot, the
 * item statistics and two panels that open over them. Presses go straight to game.crafting, and
 * the screen picks up the outcome at its next Refresh. Refresh advances the shared frame first,
 * since the platforms, RefreshSelected and RefreshProgress all read recipes from it. Lists are
 * resized to the current counts before they are refreshed.
 */
#include "production/screens/CraftingScreen.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Words.h"
#include "premium/screens/BoostedTitle.h"
#include "production/screens/CraftingPreset.h"
#include "progression/screens/CraftingStats.h"
#include "ui/KeybindManager.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

constexpr Color LightRed{1, 0.5F, 0.5F, 0.29F};
constexpr Color LightGreen{0.5F, 1, 0.5F};
constexpr float BarAlpha = 0.75F;

} // namespace

CraftingScreen::CraftingScreen(Game& game) : FeatureScreen(game)
{
    Background.SetPicture(ItemIcon(layer(), ItemTier::Red));
    RedRequired.SetText("Research " + ItemTag(ItemTier::Red) + " first, and your crafter will get to work.");
    PresetsButton.SetPicture(SheetPicture("presets", static_cast<int>(layer())));
    ChangeAllButton.SetPicture(SheetPicture("changeall", static_cast<int>(layer())));

    // The handlers capture this local reference, which binds them to game.crafting itself. They
    // stay valid after the constructor returns, for as long as the game lives.
    Crafting& crafting = game.crafting;
    BuyCraftingSlotButton.OnPress([&crafting] { crafting.BuyCraftingSlots(); });
    BuyCraftingSlotButton.OnHold([&crafting] { crafting.buyHold.Hold(); }, [&crafting] { crafting.buyHold.Release(); });
    AutobuyCraftingSlotsButton.OnPress([&crafting] { crafting.ToggleAutobuyCraftingSlot(); });
    BackButton.OnPress([&crafting] { crafting.Back(); });
    NextButton.OnPress([&crafting] { crafting.Next(); });
    // The opening and the closing button share one toggle, so the open state is kept in Crafting
    // alone.
    for (Button* button : {&ChangeAllButton, &CloseChangeAllButton})
        button->OnPress([&crafting] { crafting.ChangeAllToggle(); });
    for (Button* button : {&PresetsButton, &ClosePresetsButton})
        button->OnPress([&crafting] { crafting.PresetsToggle(); });
}

void CraftingScreen::SetGridWidth(double width)
{
    // The column count is worked out by the keybinds, so the grid on screen and the key handling
    // use the same number.
    game.keybinds.SetGridWidth(width);
    Columns.SetValue(game.keybinds.Columns());
}

void CraftingScreen::Refresh()
{
    // Must come first: until it has run, the recipes and the pulse are those of the previous
    // refresh.
    frame.Advance(game);
    RefreshHeader();

    RedRequired.SetShown(data().CurrentResearch == 0);
    // Each platform keeps a reference to the frame member, so it sees later changes without being
    // built again.
    Slots.Resize<CraftingPlatform>(data().CraftingSlots, game, frame);
    Slots.Refresh();
    SlotSelected.SetValue(game.crafting.SlotSelected());
    SlotChosen.Follow(game.crafting.Selections());
    RefreshSelected();

    CraftingStatsList.Resize<CraftingStats>(data().CurrentResearch, game);
    CraftingStatsList.Refresh();
    RefreshPanels();
}

void CraftingScreen::RefreshHeader()
{
    const Crafting& crafting = game.crafting;
    TitleText.SetText(BoostedTitle("Crafting", data().CraftingResearchAdTimer));

    // The cost is asked for only while there is still a slot to buy.
    const std::string price =
        crafting.HasAllSlots() ? "MAX" : Notate(crafting.CraftingSlotCosts(), {.normalDigits = 0}) + EnergyTag();
    BuyCraftingSlotButton.SetText("Buy Crafter\n" + price);
    BuyCraftingSlotButton.SetAffordable(crafting.CanBuySlot());

    AutobuyCraftingSlotsButton.SetShown(crafting.AutobuyUnlocked());
    AutobuyCraftingSlotsButton.SetText("Autobuy: " + Methods::YesNo(data().AutobuyCraftingSlotsToggled));
    AutobuyCraftingSlotsButton.SetSelected(data().AutobuyCraftingSlotsToggled);
    ChangeAllButton.SetShown(crafting.ChangeAllUnlocked());
    PresetsButton.SetShown(crafting.PresetsUnlocked());
}

void CraftingScreen::RefreshSelected()
{
    // Capped, because the stored slot item may lie past the last tier and would then index beyond
    // the recipes and names.
    const int tier = ShownTier(game.crafting.CurrentCraftingSlotID());
    const CraftingRecipe& recipe = frame.recipes[tier];

    CurrentCraftIcon.SetPicture(ItemIcon(layer(), tier));
    // Red has no tier below it, so the picture for tier - 1 is looked up only when the button is
    // shown. CanGoNext guards tier + 1 in the same way.
    if (BackButton.SetShown(tier > ItemTier::Red))
        BackButton.SetPicture(ItemIcon(layer(), tier - 1));
    if (NextButton.SetShown(game.crafting.CanGoNext()))
        NextButton.SetPicture(ItemIcon(layer(), tier + 1));

    CurrentlyCraftingAmountText.SetText(fmt::format("+{}{} Per Craft!", Notate(recipe.count), KnownItemTag(tier)));
    CurrentlyCraftingAmountText.SetColor(ItemColors[tier]);
    // Red is paid for in Energy, and every other tier in the item just below it.
    Cost.SetText("Crafting!\n-" + Notate(recipe.cost) + (tier == ItemTier::Red ? EnergyTag() : KnownItemTag(tier - 1)));
    CostBox.SetTint(game.crafting.CanPay(tier, recipe.cost) ? LightGreen : LightRed);
    RefreshProgress(tier);
}

void CraftingScreen::RefreshProgress(int tier)
{
    const int slot = game.crafting.SlotSelected();
    const CraftingRecipe& recipe = frame.recipes[tier];
    const Color color = ItemColors[tier];

    // Below half a second per craft the bar stays full and pulses, and the text gives a rate: 3
    // items every 0.25 seconds read as 12/s. A pulse of 0.25 scales the colour to 75% and leaves
    // the alpha alone.
    if (frame.IsFast(tier)) {
        const float light = 1 - frame.pulse;
        CraftingFill.SetFill(game.crafting.IsCrafting(slot) ? 1 : 0);
        CraftingFill.SetTint({color.r * light, color.g * light, color.b * light, BarAlpha});
        CraftingTimeText.SetText(
            fmt::format("Crafting: +{}{}/s", Notate(recipe.count / recipe.seconds), KnownItemTag(tier)));
        return;
    }
    const LargeNumber elapsed = data().CraftingTime[slot];
    CraftingFill.SetFill(Methods::ProgressBarByFill(elapsed, recipe.seconds));
    CraftingFill.SetTint(color.WithAlpha(BarAlpha));
    // Elapsed time is rounded down and the total up, so a craft does not look finished early:
    // 1.239 of 1.501 seconds becomes 1.23 of 1.51.
    CraftingTimeText.SetText(fmt::format("{}/{}s", Methods::Grouped(elapsed.ToDouble(), 2, Rounding::Down),
                                         Methods::Grouped(recipe.seconds.ToDouble(), 2, Rounding::Up)));
}

void CraftingScreen::RefreshPanels()
{
    // The rows are built and refreshed only while the panel is open.
    if (ChangeAllPanel.SetShown(game.crafting.ChangeAllShown())) {
        ChangeAllSlots.Resize<ChangeAllChoice>(data().CurrentResearch, game);
        ChangeAllSlots.Refresh();
    }
    // A HighestResearch of 5 gives four rows, starting at Orange. At 0 the subtraction would give
    // -1, which max lifts to an empty list.
    if (PresetsPanel.SetShown(game.crafting.PresetsShown())) {
        // Red has nothing to share its slots with, and so no row.
        CraftingPresets.Resize<CraftingPreset>(std::max(data().HighestResearch - 1, 0), game);
        CraftingPresets.Refresh();
    }
}

} // namespace zendrik

#include "moc_CraftingScreen.cpp"
