/*
 * Declares the title screen with its widgets, grouped by the panel they belong to. One `SaveText`
 * serves both the import and the export panel, so its boxes are connected once for the two. The
 * screen owns neither the application nor the menu and keeps references to both, which must stay
 * valid as long as it lives.
 */
#pragma once

#include "kit/Screen.h"
#include "persistence/screens/CloudSection.h"
#include "persistence/screens/SaveTextBoxes.h"

namespace zendrik {

class Application;
class MainMenu;

class TitleScreen : public Screen {
    Q_OBJECT

public:
    explicit TitleScreen(Application& app);
    void Refresh() override;

    WIDGET(Image, Centrepiece)
    WIDGET(Image, CentrepieceLight)
    WIDGET(Rows, Items)
    WIDGET(Label, VersionText)
    WIDGET(Button, JoinDiscordButton)
    WIDGET(Rows, Tabs)

    WIDGET(Group, Local)
    WIDGET(Label, LocalGreeting)
    WIDGET(Label, LocalProgressText)
    WIDGET(Group, LocalRecommended)
    WIDGET(Button, PlayLocalButton)
    WIDGET(Label, LoadFailureText)
    WIDGET(Button, RetryButton)

    WIDGET(Group, BackUp)
    WIDGET(Rows, BackupSaves)

    WIDGET(CloudSection, Playfab)

    WIDGET(Group, Import)
    WIDGET(Group, ExportPanel)
    WIDGET(SaveTextBoxes, SaveText)

    WIDGET(Group, Report)
    WIDGET(Button, CopyLogsButton)
    WIDGET(Button, OpenPasteSiteButton)

    WIDGET(Group, ErrorHandlerPanel)
    WIDGET(Rows, PopUps)
    WIDGET(Button, CloseNewestPopUp)
    WIDGET(Group, LoadingScreen)

private:
    void ConnectButtons();
    void CopyLogs();
    void ShowLocalSave();
    void ListBackups();
    /// A press that starts the game calls this itself: the next frame is already the game's.
    void ShowLoading();
    void RefreshPanels();

    Application& app;
    // Bound once to what `app.menu` points at, so that pointer must be set before the screen is
    // made.
    MainMenu& menu;
    // The menu's start count for which the local save and the backups were last drawn.
    int shownStart = 0;
};

} // namespace zendrik
