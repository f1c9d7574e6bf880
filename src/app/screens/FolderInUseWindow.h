#pragma once

#include "kit/Screen.h"

#include <QQuickView>

namespace zendrik {

class FolderInUse;

/// What the window says: the folder, and the one way on.
class FolderInUseScreen : public Screen {
    Q_OBJECT

public:
    explicit FolderInUseScreen(const FolderInUse& refusal);
    void Refresh() override {}

    WIDGET(Label, Message)
    WIDGET(Button, CloseButton)
};

/// Tells the player that another copy of the game holds the data folder. Closing it ends the program.
class FolderInUseWindow : public QQuickView {
    Q_OBJECT

public:
    explicit FolderInUseWindow(const FolderInUse& refusal);
    /// The view goes before the screen that it shows.
    ~FolderInUseWindow() override;

private:
    FolderInUseScreen screen;
};

} // namespace zendrik
