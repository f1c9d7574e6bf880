#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// What the mystical items do for research. The research screen tells it too.
std::string MysticalEffectText(const Game& game);

/// The items that can be mastered, and the selected one filling with XP.
class MasteryScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit MasteryScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, MasteryEffectResearchText)
    WIDGET(Label, MasterySlotsText)
    WIDGET(Button, AssignAll)
    WIDGET(Rows, MasterySlots)

    WIDGET(Label, MasterySlotName)
    WIDGET(Image, MasteryIcon)
    WIDGET(Image, MasteryXPFill)
    WIDGET(Label, MasteryXPText)
    WIDGET(Label, MasteryXPPerCraftText)
    WIDGET(Label, MasteryEffectText)
    WIDGET(Button, MasteryToggle)

private:
    void RefreshSelected();

    int masterySlotSelected = ItemTier::Red;
};

} // namespace zendrik
