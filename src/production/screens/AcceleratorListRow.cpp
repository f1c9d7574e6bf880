/*
 * Draws one accelerator in the list and passes its presses on to NewAccelerators. Refresh reads
 * the state afresh, hides items not yet researched, and shows either the unlocked panel with
 * effect and spending offer or the locked one with name and price. The text helpers differ by
 * family, since item accelerators are described by crafting speed and the others by a plain
 * multiplier.
 */
#include "production/screens/AcceleratorListRow.h"

#include "core/Pictures.h"
#include "core/Strings.h"
#include "production/NewAccelerators.h"
#include "progression/UnlockEngine.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

constexpr Color Grey{0.7F, 0.7F, 0.7F};

} // namespace

AcceleratorListRow::AcceleratorListRow(Game& game, AcceleratorFamily family, int id)
    : AcceleratorPart(game), row{family, id}
{
    NewAccelerators& accelerators = game.accelerators;
    // The handlers hold on to this row and to the game's accelerators, so the row must not be
    // moved or destroyed while its buttons can still call them.
    Frame.OnPress([&] { accelerators.Action(row); });
    SpendButton.OnPress([&] { accelerators.Spend(row); });
    SpendButton.OnHold([&] { accelerators.Hold(row); }, [&] { accelerators.Release(); });
}

void AcceleratorListRow::Refresh()
{
    // With HighestResearch at 3, the item rows 0 to 2 are shown. Golden rows and the other
    // families do not depend on research. A hidden row skips the rest of the work.
    if (!Frame.SetShown(!row.IsItem() || row.IsGolden() || row.ID < data().HighestResearch))
        return;

    const NewAccelerators& accelerators = game.accelerators;
    const Color color = HasColor(row) ? ColorOf(row) : Grey;
    ShowEmblem(row, color);
    Frame.SetAffordable(accelerators.IsAffordable(row));
    // Selected is empty if nothing is selected or the selection is locked again, and an empty
    // optional never equals a row.
    Frame.SetSelected(accelerators.Selected(row.family) == row);

    const bool unlocked = accelerators.Record(row).Unlocked;
    if (UnlockedPanel.SetShown(unlocked)) {
        EffectText.SetText(Effect());
        EffectText.SetColor(row.ID == ItemTier::Black ? Colors::White : color);
        SpendButton.SetText(SpendOffer());
    }
    if (LockedPanel.SetShown(!unlocked)) {
        UnlockText.SetText(UnlockOffer());
        UnlockCostText.SetText("Cost: " + Notate(accelerators.UnlockCost(row)) + FundsTag(row));
    }
}

std::string AcceleratorListRow::Effect() const
{
    if (row.IsItem())
        return ItemEffect();
    // A copy, so that the extra decimals stay out of the shared setting that the item texts use.
    Digits digits = EffectDigits;
    digits.moreDecimals = true;
    return fmt::format("{}x\n{}{}", Notate(game.accelerators.Effect(row), digits), Name(row),
                       row.family == AcceleratorFamily::Booster ? " Booster" : "");
}

std::string AcceleratorListRow::ItemEffect() const
{
    const LargeNumber effect = game.accelerators.Effect(row);
    if (row.ID == ItemAcceleratorId::GoldenGains)
        return fmt::format("{}x {} Gains", Notate(effect, EffectDigits), PoolTag(row));

    // An effect of 6 reads as (6 - 1) / 5 + 1 = 2x crafting speed.
    const std::string speed =
        fmt::format("{}x {}\nCrafting Speed", Notate(NewAccelerators::CraftingSpeedOf(effect), EffectDigits),
                    row.IsGolden() ? "All" : PoolTag(row));
    // Only Flasks put the raw effect above the crafting speed.
    return layer() == ContentLayer::Flasks ? fmt::format("{}x Effect\n{}", Notate(effect, EffectDigits), speed) : speed;
}

std::string AcceleratorListRow::SpendOffer() const
{
    const Change change = ChangeOf(row);
    // Items quote what the spend adds to the effect, the other families what it multiplies the
    // effect by.
    if (row.IsItem())
        return fmt::format("Spend {}:\n+{}x", FundsTag(row), Notate(change.difference, ChangeDigits));
    return fmt::format("Spend {}: *{}x", FundsTag(row), Notate(change.factor, ChangeDigits));
}

std::string AcceleratorListRow::UnlockOffer() const
{
    const std::string items = Strings::LayerName(layer());
    // Must come before the item case: golden rows are items too, but their IDs are not tiers that
    // name an entry in ItemNames.
    if (row.IsGolden())
        return fmt::format("Unlock Golden {} {} Accelerator", items,
                           row.ID == ItemAcceleratorId::GoldenGains ? "Gain" : "Effect");
    if (row.IsItem())
        return fmt::format("Unlock {} {} Accelerator", ItemNames[row.ID], items);
    // Unlock refuses this row until mastery is unlocked, so the text names the golden items needed
    // for that.
    if (row.family == AcceleratorFamily::Normal && game.accelerators.WaitsForMastery(row))
        return fmt::format("Unlock {}\n({} {} Required)", Name(row),
                           ToFixed(UnlockThreshold(UnlockId::Mastery, layer()), 0), ItemTag(ItemPicture::Golden));
    return "Unlock " + Name(row);
}

} // namespace zendrik

#include "moc_AcceleratorListRow.cpp"
