#pragma once

#include "core/screens/FeatureScreen.h"
#include "ui/NavigationTree.h"

#include <optional>

namespace zendrik {

/// The tree of entries that leads to every screen.
class SideBarScreen : public FeatureScreen {
    Q_OBJECT
    /// The object name of an entry that the tutorial brings into view, or nothing.
    Q_PROPERTY(QString Revealed MEMBER revealed NOTIFY revealedChanged)

public:
    explicit SideBarScreen(Game& game);
    void Refresh() override;

    WIDGET(Rows, Entries)
    WIDGET(Label, VersionText)

signals:
    void revealedChanged();

private:
    std::optional<NavEntry> revealedEntry;
    QString revealed;
};

} // namespace zendrik
