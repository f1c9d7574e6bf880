#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The way into Freeze Mode and out of it, beside the nine ice makers.
class IceScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit IceScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, IceText)
    WIDGET(Label, IceEnergyText)
    WIDGET(Label, IceGainsText)
    WIDGET(Label, FireGainsText)
    WIDGET(Image, Golden)
    /// Shown during a run; its text is the time that the run has lasted.
    WIDGET(Label, RunTimeText)
    WIDGET(Button, FreezeModeButton)
    WIDGET(Button, QueueFreezeButton)
    WIDGET(Button, DoubleIceButton)

    WIDGET(Button, BuyMaxButton)
    WIDGET(Rows, IceMakers)

    WIDGET(Group, FreezeModeConfirmPopup)
    WIDGET(Label, ConfirmText)
    WIDGET(Button, ConfirmButton)
    WIDGET(Button, CancelButton)

    WIDGET(Button, ExplainButton)
    WIDGET(Label, IceExplain)
    WIDGET(Button, AutoOnButton)
    WIDGET(Label, AutoOnPopup)

private:
    void RefreshGains();
    void RefreshButtons();
    std::string EntryLabel() const;
    std::string ParkedThings() const;
    std::string Explanation() const;
};

} // namespace zendrik
