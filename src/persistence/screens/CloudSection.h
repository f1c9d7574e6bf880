#pragma once

#include "kit/Widgets.h"

namespace zendrik {

class MainMenu;

/// The title menu's cloud panel: the login form, or the account's save.
class CloudSection : public Widget {
    Q_OBJECT

public:
    using Widget::Widget;

    /// `onPlay` runs after the press that starts the game.
    void Connect(MainMenu& titleMenu, Action onPlay);
    void Refresh();

    WIDGET(Group, LoginCloudPanel)
    WIDGET(Input, UsernameField)
    WIDGET(Input, EmailField)
    WIDGET(Input, PasswordField)
    WIDGET(Button, LoginButton)

    WIDGET(Group, LoadCloudPanel)
    WIDGET(Label, PlayfabProgressText)
    WIDGET(Group, PlayfabRecommended)
    WIDGET(Button, PlayPlayfabButton)
    WIDGET(Button, FetchAgainButton)
    WIDGET(Button, LogoutButton)

private:
    void RefreshForm();
    void RefreshAccount();

    MainMenu* menu = nullptr;
    /// The moves of the keyboard between the fields that the form has followed.
    int selectionMoves = 0;
};

} // namespace zendrik
