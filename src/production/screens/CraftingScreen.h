/*
 * Declares the screen that ties the crafter grid to its shared CraftingFrame. Refresh is the
 * single entry point for updates and calls the private helpers, each of which covers one region of
 * the screen.
 */
#pragma once

#include "production/screens/CraftingRows.h"

namespace zendrik {

/// The grid of crafters, the selected one's details, and the stock and rate of each item.
class CraftingScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit CraftingScreen(Game& game);
    void Refresh() override;

    /// The view's report, which decides `Columns`.
    Q_INVOKABLE void SetGridWidth(double width);

    WIDGET(Label, TitleText)
    WIDGET(Label, RedRequired)
    WIDGET(Image, Background)
    WIDGET(Button, BuyCraftingSlotButton)
    WIDGET(Button, AutobuyCraftingSlotsButton)

    WIDGET(Rows, Slots)
    WIDGET(Number, Columns)
    WIDGET(Number, SlotSelected)
    WIDGET(Cue, SlotChosen)
    WIDGET(Rows, CraftingStatsList)

    WIDGET(Image, CurrentCraftIcon)
    WIDGET(Button, BackButton)
    WIDGET(Button, NextButton)
    WIDGET(Label, CurrentlyCraftingAmountText)
    WIDGET(Label, Cost)
    WIDGET(Image, CostBox)
    WIDGET(Image, CraftingFill)
    WIDGET(Label, CraftingTimeText)

    WIDGET(Button, ChangeAllButton)
    WIDGET(Button, CloseChangeAllButton)
    WIDGET(Group, ChangeAllPanel)
    WIDGET(Rows, ChangeAllSlots)

    WIDGET(Button, PresetsButton)
    WIDGET(Button, ClosePresetsButton)
    WIDGET(Group, PresetsPanel)
    WIDGET(Rows, CraftingPresets)

private:
    void RefreshHeader();
    void RefreshSelected();
    // Expects a tier already capped by ShownTier, as it indexes the recipes and colours directly.
    void RefreshProgress(int tier);
    void RefreshPanels();

    // The platforms in Slots hold references to this member, so it must not be replaced by a
    // temporary or moved while they exist. Its clock runs on between refreshes, which keeps the
    // pulse smooth.
    CraftingFrame frame;
};

} // namespace zendrik
