#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// An item's stock, net rate and mastery progress, beside the crafters. A press puts the selected crafter on it.
class CraftingStats : public FeatureScreen {
    Q_OBJECT

public:
    CraftingStats(Game& game, int id);
    void Refresh() override;

    WIDGET(Button, CraftButton)
    WIDGET(Image, Item)
    WIDGET(Label, Current)
    WIDGET(Label, Production)
    WIDGET(Image, MasteryFill)

private:
    int id;
};

} // namespace zendrik
