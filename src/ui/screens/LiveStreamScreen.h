#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The strip that is offered while the makers are streaming.
class LiveStreamScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit LiveStreamScreen(Game& game);
    void Refresh() override {}

    WIDGET(Button, LiveButton)
    WIDGET(Button, CloseLiveButton)
};

} // namespace zendrik
