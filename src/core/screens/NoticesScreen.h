#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The two pop-ups that are shown once, and the question before the daily card game.
class NoticesScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit NoticesScreen(Game& game);
    void Refresh() override;

    WIDGET(Image, FireFlasksPopUp)
    WIDGET(Button, CloseFireFlasksButton)
    WIDGET(Group, AcceleratorGeneratorsPopUp)
    WIDGET(Button, CloseGeneratorsButton)
    WIDGET(Group, SolitiarePopUp)
    WIDGET(Button, GoToSolitaireButton)
    WIDGET(Button, StayButton)
};

} // namespace zendrik
