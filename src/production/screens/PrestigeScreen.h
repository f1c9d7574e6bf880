#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The golden items, what a prestige would add to them, and the layer's other unique items.
class PrestigeScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit PrestigeScreen(Game& game);
    void Refresh() override;

    WIDGET(Button, AutoPrestigeButton)
    WIDGET(Button, ExplanationButton)
    WIDGET(Button, CloseExplanationButton)
    WIDGET(Group, PrestigeExplanationPanel)
    WIDGET(Label, ExplanationText)

    WIDGET(Image, PrestigeIcon)
    WIDGET(Cue, Prestiged)
    WIDGET(Label, CurrencyText)
    WIDGET(Label, EffectText)
    WIDGET(Label, TotalEnergyText)
    WIDGET(Label, CurrencyGainText)

    WIDGET(Label, RequirementText)
    WIDGET(Image, RequirementFill)
    WIDGET(Label, CooldownText)
    WIDGET(Image, CooldownFill)
    WIDGET(Button, PrestigeButton)
    WIDGET(Button, DoublePrestigeButton)

    WIDGET(Image, PromotionBox)
    WIDGET(Label, PromotionText)
    WIDGET(Rows, UniqueItems)
    WIDGET(Number, UniqueItemsShown)

    WIDGET(Group, PrestigeConfirmPanel)
    WIDGET(Label, PrestigeRuntimeText)
    WIDGET(Label, BeforeText)
    WIDGET(Label, AfterText)
    WIDGET(Button, ConfirmButton)
    WIDGET(Button, CancelButton)

private:
    void RefreshGains(LargeNumber gains);
    void RefreshCooldown();
    void RefreshPromotion();
    void RefreshConfirmation(LargeNumber gains);

    /// A line of its own, or nothing on the Tubes layer.
    std::string EnergyEffectLine(LargeNumber golden) const;
    std::string Speed(LargeNumber golden) const;
};

} // namespace zendrik
