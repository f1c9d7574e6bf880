/*
 * Draws the crafters of the grid and the choices of the change-all panel. CraftingFrame::Advance
 * has to run before the platforms refresh, because they take their recipe and pulse from that
 * shared frame instead of working them out one by one.
 */
#include "production/screens/CraftingRows.h"

#include "core/Maths.h"
#include "core/Pictures.h"

#include <cmath>

namespace zendrik {
namespace {

constexpr double PulseRadiansPerSecond = 4;

} // namespace

void CraftingFrame::Advance(const Game& game)
{
    recipes = game.crafting.Recipes();
    gameClock += game.GameDeltaTime;
    // The negative half of the sine is cut to 0. One cycle lasts 2π/4, about 1.57 seconds, and for
    // half of it the colour stays undarkened.
    pulse = static_cast<float>(std::max(std::sin(PulseRadiansPerSecond * gameClock), 0.0));
}

// The frame is kept by reference, so it must outlive the platform.
CraftingPlatform::CraftingPlatform(Game& game, const CraftingFrame& frame, int id)
    : FeatureScreen(game), frame(frame), id(id)
{
    SlotNumber.SetText(std::to_string(id + 1));
    PlatformImage.OnPress([&game, id] { game.crafting.StartCrafting(id); });
    PlatformImage.OnHold([&game, id] { game.crafting.Hold(id); }, [&game] { game.crafting.Release(); });
}

void CraftingPlatform::Refresh()
{
    const Crafting& crafting = game.crafting;
    const int tier = ShownTier(crafting.SlotItem(id));
    const CraftingRecipe& recipe = frame.recipes[tier];

    Item.SetPicture(ItemIcon(layer(), tier));
    Glow.SetTint(ItemColors[tier]);
    ItemName.SetText(ItemNames[tier]);
    SlotNumber.SetColor(recipe.count / recipe.seconds < 0 ? Colors::Red : Colors::Green);
    // Asks about the stored item, not the capped tier, so a slot set past the last item still
    // shows as idle.
    Idle.SetShown(!crafting.IsResearched(crafting.SlotItem(id)));

    Starved.SetShown(!crafting.CanPay(tier, recipe.cost));
    // Reads the state set on the line above, so the two must stay in this order.
    PlatformImage.SetTint(Starved.IsShown() ? Colors::Red : Colors::Amber);
    PlatformImage.SetSelected(id == crafting.SlotSelected());

    const bool fast = frame.IsFast(tier);
    const float flash = fast && globalData().CraftingFlashing ? frame.pulse : 0;
    Fill.SetFill(fast ? 1 : Methods::ProgressBarByFill(data().CraftingTime[id], recipe.seconds));
    // At a pulse of 1 the tint is black with alpha 0.75; at 0 it is plain white.
    Fill.SetTint({1 - flash, 1 - flash, 1 - flash, 1 - flash / 4});
}

ChangeAllChoice::ChangeAllChoice(Game& game, int tier) : FeatureScreen(game), tier(tier)
{
    ChoiceButton.SetText(ItemNames[tier]);
    ChoiceButton.SetPicture(ItemIcon(layer(), tier));
    ChoiceButton.OnPress([&game, tier] { game.crafting.ChangeAll(tier); });
    Glow.SetTint(ItemColors[tier]);
}

void ChangeAllChoice::Refresh()
{
    // Selected only when each slot crafts this item: 4 of 5 is not enough.
    ChoiceButton.SetSelected(game.crafting.ItemsCrafting(tier) == data().CraftingSlots);
}

} // namespace zendrik

#include "moc_CraftingRows.cpp"
