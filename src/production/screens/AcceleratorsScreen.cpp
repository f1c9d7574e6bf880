/*
 * Builds the page of one accelerator family and keeps it in step with the game. The constructor
 * sets the fixed texts, fills the list and wires the buttons; Refresh then updates the slider, the
 * list and either the information panel or the hint. The selection lives in game.accelerators, one
 * per family, and both the button handlers and Refresh ask for it anew instead of keeping a copy.
 */
#include "production/screens/AcceleratorsScreen.h"

#include "core/Strings.h"
#include "layers/Fire.h"
#include "production/NewAccelerators.h"
#include "production/screens/AcceleratorListRow.h"

#include <fmt/format.h>

namespace zendrik {
namespace {

/// {0} is the layer's items, {1} its Energy.
struct FamilyPage {
    const char* title;
    const char* hint;
};

// Indexed by the family, so the order of these entries has to follow AcceleratorFamily.
constexpr auto Pages = Table<FamilyPage>({
    {.title = "Normal", .hint = "Accelerators turn the {1} you spend into multipliers."},
    {.title = "Boosters", .hint = "Feed a booster {1} and it multiplies the normal accelerator of the same name."},
    {.title = "{0}", .hint = "These are fed with {0}, and stay through a prestige."},
});

} // namespace

AcceleratorsScreen::AcceleratorsScreen(Game& game, AcceleratorFamily family) : AcceleratorPart(game), family(family)
{
    // Both arguments are passed to each text, which may use either, both or none. The text is
    // chosen at run time, hence fmt::runtime.
    const auto filled = [&](const char* text) {
        return fmt::format(fmt::runtime(text), Strings::LayerName(layer()), EnergyTag());
    };
    TitleText.SetText("Accelerators\n" + filled(Pages[family].title));
    HintText.SetText(filled(Pages[family].hint) + "\n\nPress one to unlock or select it.");
    List.Resize<AcceleratorListRow>(AcceleratorCount(family), game, family);

    RateSlider.OnMove([&game](double position) { game.accelerators.SetRate(static_cast<float>(position)); });
    SpendButton.OnPress(OnSelected(&NewAccelerators::Spend));
    // Letting go calls Release without looking at the selection, so a hold ends even if the
    // selection changed or vanished meanwhile.
    SpendButton.OnHold(OnSelected(&NewAccelerators::Hold), [&game] { game.accelerators.Release(); });
    BuyGeneratorButton.OnPress(OnSelected(&NewAccelerators::BuyGenerator));
}

Action AcceleratorsScreen::OnSelected(void (NewAccelerators::*operation)(AcceleratorRow)) const
{
    // The lookup happens inside the returned action, at the time of the press. With nothing
    // selected the press does nothing.
    return [this, operation] {
        if (const std::optional<AcceleratorRow> row = game.accelerators.Selected(family))
            (game.accelerators.*operation)(*row);
    };
}

void AcceleratorsScreen::Refresh()
{
    RateSlider.SetValue(game.accelerators.GetRate());
    RateText.SetText("Spending Rate: " + Methods::Percent(game.accelerators.SpendingShare(), 2));
    List.Refresh();

    const std::optional<AcceleratorRow> selected = game.accelerators.Selected(family);
    // SetShown hands back the state it was given, so the optional is dereferenced only when it
    // holds a row.
    if (InformationPanel.SetShown(selected.has_value()))
        RefreshInformation(*selected);
    // Without a selection the emblem falls back to the family's ring in white, with the ID left at
    // its default.
    if (HintText.SetShown(!selected))
        ShowEmblem({.family = family}, Colors::White);
}

void AcceleratorsScreen::RefreshInformation(AcceleratorRow row)
{
    const bool blackItem = row.IsItem() && row.ID == ItemTier::Black;
    // White stands in for two cases: an accelerator that has not earned its colour yet, and the
    // Black item, whose own colour is passed over.
    const Color color = HasColor(row) && !blackItem ? ColorOf(row) : Colors::White;
    ShowEmblem(row, color);
    NameText.SetText(Name(row));
    NameText.SetColor(color);

    // Item rates are written with two decimals and Energy rates with none.
    const Digits rateDigits{.normalDigits = row.IsItem() ? 2 : 0};
    ToSpendText.SetText(fmt::format("-{}{} To Spend\nCurrent: {}{}", Notate(game.accelerators.Rate(row), rateDigits),
                                    FundsTag(row), Notate(game.accelerators.Record(row).Energy), PoolTag(row)));
    SpendButton.SetText(SpendOffer(row));
    SpendButton.SetTint(color);

    if (GeneratorSection.SetShown(game.accelerators.AreGeneratorsOffered()))
        RefreshGenerator(row);
}

void AcceleratorsScreen::RefreshGenerator(AcceleratorRow row)
{
    const NewAccelerators& accelerators = game.accelerators;
    const bool owned = accelerators.Record(row).GeneratorUnlocked;
    // The cost is worked out only while the buy button is visible; once the generator is owned,
    // the label takes its place.
    if (BuyGeneratorButton.SetShown(!owned)) {
        const LargeNumber cost = accelerators.GeneratorCost(row);
        BuyGeneratorButton.SetText(fmt::format("{} Generator\n{}{}/{}", PoolTag(row), game.fire.FireItem(),
                                               NotateHeld(data().Fire, cost), Notate(cost, {.roundUp = true})));
        BuyGeneratorButton.SetAffordable(accelerators.CanBuyGenerator(row));
    }
    if (GeneratorOwnedText.SetShown(owned))
        GeneratorOwnedText.SetText(fmt::format("Free {} Generator!", PoolTag(row)));
    GeneratorRateText.SetText(fmt::format("+{} Free {}/s", Notate(accelerators.GeneratorRate(row)), PoolTag(row)));
}

std::string AcceleratorsScreen::SpendOffer(AcceleratorRow row) const
{
    const Change change = ChangeOf(row);
    const std::string difference = Notate(change.difference, ChangeDigits);
    if (row.IsItem())
        return fmt::format("Spend {}!\n+{}x", Strings::LayerName(layer()), difference);
    // Crafting cost gets no plus sign, so a difference of -0.5 reads "-0.5x" and not "+-0.5x". The
    // second line gives the same change as a factor.
    return fmt::format("Spend Energy!\n{}{}x\n({}x)", row.Is(AcceleratorId::CraftingCost) ? "" : "+", difference,
                       Notate(change.factor, ChangeDigits));
}

} // namespace zendrik

#include "moc_AcceleratorsScreen.cpp"
