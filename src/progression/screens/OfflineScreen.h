#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The report of what the time away has paid.
class OfflineScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit OfflineScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, OfflineTimeText)
    /// The report's groups of lines.
    WIDGET(Rows, OfflineProgresText)
    WIDGET(Label, Note)
    WIDGET(Image, Sleeper)
    WIDGET(Button, CloseOfflineButton)

private:
    std::string shownReport;
};

} // namespace zendrik
