#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// How far the player is from each of the active layer's big features.
class UnlockablesScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit UnlockablesScreen(Game& game);
    void Refresh() override;

    WIDGET(Rows, UnlockablesList)
    WIDGET(Number, RowsShown)
};

} // namespace zendrik
