#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The links to the pages where the game and its makers are found.
class SocialsScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit SocialsScreen(Game& game);
    void Refresh() override {}

    WIDGET(Rows, Links)
};

} // namespace zendrik
