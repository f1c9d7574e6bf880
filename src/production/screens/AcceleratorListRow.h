#pragma once

#include "production/screens/AcceleratorPart.h"

namespace zendrik {

/// One accelerator in its family's list: its price while locked, then its effect and a spend button.
class AcceleratorListRow : public AcceleratorPart {
    Q_OBJECT

public:
    AcceleratorListRow(Game& game, AcceleratorFamily family, int id);
    void Refresh() override;

    WIDGET(Button, Frame)
    WIDGET(Group, UnlockedPanel)
    WIDGET(Label, EffectText)
    WIDGET(Group, LockedPanel)
    WIDGET(Label, UnlockText)
    WIDGET(Label, UnlockCostText)

private:
    std::string Effect() const;
    std::string ItemEffect() const;
    std::string SpendOffer() const;
    std::string UnlockOffer() const;

    const AcceleratorRow row;
};

} // namespace zendrik
