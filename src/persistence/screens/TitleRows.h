#pragma once

#include "kit/Screen.h"
#include "persistence/MainMenu.h"

namespace zendrik {

/// The tab that shows one panel of the title menu.
class TitleTabRow : public Screen {
    Q_OBJECT

public:
    TitleTabRow(MainMenu& menu, TitlePanel panel, const char* label, const char* picture);
    void Refresh() override { Tab.SetSelected(menu.ShownPanel() == panel); }

    WIDGET(Button, Tab)

private:
    MainMenu& menu;
    TitlePanel panel;
};

/// One of the nine items around the title's centrepiece.
class TitleItemRow : public Screen {
    Q_OBJECT

public:
    explicit TitleItemRow(int tier) : tier(tier) {}
    void Show(ContentLayer layer);
    void Refresh() override {}

    WIDGET(Image, Item)
    WIDGET(Image, Light)

private:
    int tier;
};

class BackupSaveRow : public Screen {
    Q_OBJECT

public:
    BackupSaveRow(const BackupSave& backup, bool playable, Action load);
    void Refresh() override {}

    WIDGET(Button, LoadButton)
    WIDGET(Image, CurrentResearchFlask)
    WIDGET(Image, CurrentResearchTube)
    WIDGET(Label, FlaskProgress)
    WIDGET(Label, TubeProgress)
    WIDGET(Label, Age)
    WIDGET(Label, ClickToLoad)
};

/// The pop-up in one place of the stack.
class PlayfabErrorHandler : public Screen {
    Q_OBJECT

public:
    PlayfabErrorHandler(MainMenu& menu, int place);
    void Refresh() override;

    WIDGET(Label, Message)
    WIDGET(Image, Emblem)
    WIDGET(Button, CloseButton)

private:
    MainMenu& menu;
    int place;
    int shownId = -1;
};

} // namespace zendrik
