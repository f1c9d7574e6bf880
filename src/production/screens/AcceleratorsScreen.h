#pragma once

#include "production/screens/AcceleratorPart.h"

namespace zendrik {

/// The page of one family: its list, the spending slider, and the information panel of the selected accelerator.
class AcceleratorsScreen : public AcceleratorPart {
    Q_OBJECT

public:
    AcceleratorsScreen(Game& game, AcceleratorFamily family);
    void Refresh() override;

    WIDGET(Label, TitleText)
    WIDGET(Label, RateText)
    WIDGET(Slider, RateSlider)
    WIDGET(Rows, List)

    /// Stands in for the information panel while nothing is selected.
    WIDGET(Label, HintText)
    WIDGET(Group, InformationPanel)
    WIDGET(Label, NameText)
    WIDGET(Label, ToSpendText)

    WIDGET(Group, GeneratorSection)
    WIDGET(Button, BuyGeneratorButton)
    WIDGET(Label, GeneratorOwnedText)
    WIDGET(Label, GeneratorRateText)

private:
    /// A press that does `operation` to whichever accelerator is selected then.
    Action OnSelected(void (NewAccelerators::*operation)(AcceleratorRow)) const;
    void RefreshInformation(AcceleratorRow row);
    void RefreshGenerator(AcceleratorRow row);
    std::string SpendOffer(AcceleratorRow row) const;

    const AcceleratorFamily family;
};

} // namespace zendrik
