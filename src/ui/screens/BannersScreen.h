#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The open banners, newest first.
class BannersScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit BannersScreen(Game& game);
    void Refresh() override;

    WIDGET(Rows, Banners)
    WIDGET(Button, CloseAllNotificationsButton)
};

} // namespace zendrik
