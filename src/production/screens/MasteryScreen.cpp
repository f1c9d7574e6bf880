/*
 * Shows a row for each tier with its mastery progress, and the details of the selected one. The
 * selection is an int in MasteryScreen that the rows change through a reference; the rows and
 * RefreshSelected read it at the next Refresh. Toggling and assigning are left to game.mastery,
 * and the craft buttons go to game.crafting.
 */
#include "production/screens/MasteryScreen.h"

#include "app/Application.h"
#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/Words.h"
#include "production/Crafting.h"
#include "production/Mastery.h"
#include "ui/InputWidgets.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

// Used by both the rows and the details, so the two bars agree for the same item.
float XPShare(const Game& game, int item)
{
    return Methods::ProgressToGoal(game.controller.data->MasteryXP[item], game.mastery.MasteryCap(item));
}

} // namespace

// A free function without the screen's own Notate, so it takes the number style from the global
// data itself.
std::string MysticalEffectText(const Game& game)
{
    return fmt::format("{}x\nResearch Speed from{}",
                       Methods::Notate(NumberStyleOf(game.controller.globalData), game.mastery.MysticalEffect()),
                       Strings::Item(game.controller.data->ItemPromotion, ItemPicture::Mystical));
}

// Declared in a source file with Q_OBJECT, so moc writes its code to MasteryScreen.moc, which has
// to be included at the end of this file.
class MasteryRow : public FeatureScreen {
    Q_OBJECT

public:
    MasteryRow(Game& game, int& selected, int item) : FeatureScreen(game), selected(selected), item(item)
    {
        SlotFlask.SetPicture(ItemIcon(layer(), item));
        SlotFill.SetTint(ItemColors[item]);
        SlotNumber.SetText(ItemNames[item]);

        // The click's result decides whether to toggle as well: a single click only selects, and a
        // double click also switches mastery. The Mastery button does both at once.
        SlotImage.OnPress([this] { Select(doubleClick.Click(this->game.app.realTime)); });
        MasteryButton.OnPress([this] { Select(true); });
        CraftButton.OnPress([&game, item] { game.crafting.GoTo(item); });
        ChangeAllButton.OnPress([&game, item] { game.crafting.ChangeAll(item); });
    }

    void Refresh() override
    {
        // With HighestResearch at 4, rows 0 to 3 are visible. A hidden row skips the rest of its
        // updates.
        if (!SlotImage.SetShown(item < data().HighestResearch))
            return;
        SlotImage.SetSelected(item == selected);
        SlotFill.SetFill(XPShare(game, item));
        MasteryLevel.SetText(Methods::Grouped(data().MasteryTiers[item].ToDouble()));
        MasteryButton.SetText(Methods::OnOff(data().Mastering[item]));
        MasteryButton.SetTint(data().Mastering[item] ? Colors::Green : Colors::White);
        // Visibility goes by the highest research and these buttons by IsResearched, so a row can
        // be visible while its crafting is disabled.
        CraftButton.SetEnabled(game.crafting.IsResearched(item));
        CraftButton.SetSelected(game.crafting.ItemsCrafting(item) > 0);
        ChangeAllButton.SetEnabled(game.crafting.IsResearched(item));
        ChangeAllButton.SetShown(game.crafting.ChangeAllUnlocked());
    }

    WIDGET(Button, SlotImage)
    WIDGET(Image, SlotFlask)
    WIDGET(Image, SlotFill)
    WIDGET(Label, SlotNumber)
    WIDGET(Label, MasteryLevel)
    WIDGET(Button, MasteryButton)
    WIDGET(Button, CraftButton)
    WIDGET(Button, ChangeAllButton)

private:
    void Select(bool alsoToggle)
    {
        selected = item;
        if (alsoToggle)
            game.mastery.ToggleMastery(item);
    }

    // Refers to the screen's masterySlotSelected, so the screen must outlive its rows.
    int& selected;
    const int item;
    DoubleClick doubleClick;
};

MasteryScreen::MasteryScreen(Game& game) : FeatureScreen(game)
{
    // Rows for all tiers exist from the start; each hides itself until its tier has been reached.
    MasterySlots.Resize<MasteryRow>(TierCount, game, masterySlotSelected);
    AssignAll.OnPress([&game] { game.mastery.AssignAllSlots(); });
    // Captures this, not the value, so the press acts on the row selected at that moment.
    MasteryToggle.OnPress([this, &game] { game.mastery.ToggleMastery(masterySlotSelected); });
}

void MasteryScreen::Refresh()
{
    const Mastery& mastery = game.mastery;
    MasteryEffectResearchText.SetText(MysticalEffectText(game));
    MasterySlotsText.SetText(
        fmt::format("Mastery Slots Available: {} / {}", mastery.FreeSlots(), mastery.MasterySlotsCap()));
    // Offered only when there is a slot for every tier, so no choice between items is left to
    // make.
    AssignAll.SetShown(mastery.MasterySlotsCap() == TierCount);
    MasterySlots.Refresh();
    RefreshSelected();
}

void MasteryScreen::RefreshSelected()
{
    const int item = masterySlotSelected;
    const Mastery& mastery = game.mastery;
    const std::string noun = Strings::LayerNameSingular(layer());

    MasterySlotName.SetText(fmt::format("Tier {} {} {}", ToString(data().MasteryTiers[item]), ItemNames[item], noun));
    MasterySlotName.SetColor(ItemColors[item]);
    MasteryIcon.SetPicture(ItemIcon(layer(), item));
    MasteryXPFill.SetTint(ItemColors[item]);
    MasteryXPFill.SetFill(XPShare(game, item));
    const LargeNumber xp = data().MasteryXP[item];
    const LargeNumber cap = mastery.MasteryCap(item);
    // The cap is rounded up, and NotateHeld is given it along with the XP so that the two can be
    // written to match.
    MasteryXPText.SetText(fmt::format("{} / {} XP", NotateHeld(xp, cap), Notate(cap, {.roundUp = true})));
    MasteryXPPerCraftText.SetText("+" + Notate(mastery.XPGain()));
    // Red's mastery also raises Energy gains, so only Red gets the extra line.
    MasteryEffectText.SetText(fmt::format("{}x on:\nResearch Speed (This {}){}", Notate(mastery.MasteryEffect(item)),
                                          noun, item == ItemTier::Red ? "\n& " + EnergyTag() + " Gains" : ""));
    MasteryToggle.SetText(data().Mastering[item] ? "Mastering:\nTrue" : "Mastering:\nFalse");
    MasteryToggle.SetTint(data().Mastering[item] ? Colors::Green : Colors::White);
}

} // namespace zendrik

#include "MasteryScreen.moc"
#include "moc_MasteryScreen.cpp"
