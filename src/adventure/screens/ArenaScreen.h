/*
 * Gathers the fight and the tabs into one screen and offers three of them to the interface as
 * objects of their own. The zone tab has no such object: its group and rows belong directly to
 * this class.
 */
#pragma once

#include "adventure/screens/ArenaTabs.h"
#include "adventure/screens/FightScreen.h"

namespace zendrik {

/// The fight, the controls that steer it, and the three tabs beside it.
class ArenaScreen : public FeatureScreen {
    Q_OBJECT
    Q_PROPERTY(QObject* Fight READ Fight CONSTANT)
    Q_PROPERTY(QObject* Army READ Army CONSTANT)
    Q_PROPERTY(QObject* Stats READ Stats CONSTANT)

public:
    explicit ArenaScreen(Game& game);
    void Refresh() override;

    // The pointers lead to members, so they stay the same for the screen's whole life, as
    // `CONSTANT` promises.
    QObject* Fight() { return &fight; }
    QObject* Army() { return &army; }
    QObject* Stats() { return &stats; }

    WIDGET(Button, RestingButton)
    WIDGET(Button, BackButton)
    WIDGET(Button, NextButton)
    WIDGET(Button, MaxButton)
    WIDGET(Button, PauseButton)
    WIDGET(Button, AutoMoveButton)
    WIDGET(Button, SettingsButton)
    WIDGET(Group, SettingsPanel)

    WIDGET(Button, TubeAdventureArmyButton)
    WIDGET(Button, TubeAdventureZoneButton)
    WIDGET(Button, TubeAdventureStatsButton)
    WIDGET(Group, ZoneTab)
    WIDGET(Rows, ZoneList)

private:
    void ToggleSettings() { SettingsPanel.SetShown(!SettingsPanel.IsShown()); }
    void RefreshControls();
    void RefreshTabs();

    // These initialisers read `game` from the base class, which is constructed before any member.
    FightScreen fight{game};
    ArmyTab army{game};
    StatsTab stats{game};
};

} // namespace zendrik
