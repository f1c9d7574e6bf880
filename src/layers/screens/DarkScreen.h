/*
 * Declares the screen that shows one layer's dark tiers and Ice Age, with its widgets grouped by
 * panel. The public Refresh drives the private helpers, of which the three that return strings
 * only compose text and change nothing.
 */
#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// One layer's dark tiers and its Ice Age.
class DarkScreen : public FeatureScreen {
    Q_OBJECT

public:
    DarkScreen(Game& game, ContentLayer item);
    void Refresh() override;

    WIDGET(Label, TitleText)
    WIDGET(Button, ExitButton)
    WIDGET(Image, Eclipse)
    WIDGET(Image, DarkItem)
    WIDGET(Label, DarkEnergy)
    WIDGET(Label, DarkMatter)
    WIDGET(Rows, DarkCraftingList)

    WIDGET(Group, InIceAge)
    WIDGET(Label, IceAgeProduction)
    WIDGET(Button, IceAgeStart)
    WIDGET(Group, IceEnterAgeConfirm)
    WIDGET(Group, IceExitAgeConfirm)
    WIDGET(Label, EnterWarningText)
    WIDGET(Button, ConfirmButton)
    WIDGET(Button, CancelButton)

    WIDGET(Button, ExplainButton)
    WIDGET(Group, DarkExplain)
    WIDGET(Label, ExplainText)
    WIDGET(Button, CloseExplainButton)

private:
    void RefreshIceAge();
    // Serves both ExplainButton and CloseExplainButton, so it flips the current state instead of
    // setting one.
    void ToggleDarkExplain() { DarkExplain.SetShown(!DarkExplain.IsShown()); }
    std::string IceAgeStatus() const;
    std::string EnterWarning() const;
    std::string Explanation() const;

    // Fixed for the screen's lifetime; it may differ from the active layer().
    const ContentLayer item;
};

} // namespace zendrik
