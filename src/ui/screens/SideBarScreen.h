#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The tree of entries that leads to every screen.
class SideBarScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit SideBarScreen(Game& game);
    void Refresh() override;

    WIDGET(Rows, Entries)
    WIDGET(Label, VersionText)
};

} // namespace zendrik
