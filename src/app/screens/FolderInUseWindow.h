#pragma once

#include "kit/Screen.h"

#include <QQuickView>

namespace zendrik {

class FolderRefused;

/// What the window says: why the game does not play on the folder, and the way on.
class FolderInUseScreen : public Screen {
    Q_OBJECT

public:
    explicit FolderInUseScreen(const FolderRefused& refusal);
    void Refresh() override {}

    WIDGET(Label, Heading)
    WIDGET(Label, Message)
    WIDGET(Button, CloseButton)
};

/// Tells the player that the game does not play on the data folder, as another copy holds it or another user owns
/// it. Closing it ends the program.
class FolderInUseWindow : public QQuickView {
    Q_OBJECT

public:
    explicit FolderInUseWindow(const FolderRefused& refusal);
    /// The view goes before the screen that it shows.
    ~FolderInUseWindow() override;

private:
    FolderInUseScreen screen;
};

} // namespace zendrik
