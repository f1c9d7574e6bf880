#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The two sides of the fight: how they stand, their figures, and cues for what they do to each other.
class FightScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit FightScreen(Game& game);
    void Refresh() override;

    WIDGET(Image, Background)
    WIDGET(Label, Title)
    WIDGET(Label, CurrentKillsText)
    WIDGET(Image, KillsFill)
    WIDGET(Label, PausedText)
    WIDGET(Group, DeployTroopsWarning)
    WIDGET(Group, DoubleDropChance)
    WIDGET(Group, FiveTimesRegen)
    WIDGET(Rows, DamageList)

    /// The army's leader. Like `Enemy`, it has its liquid's colour as its tint.
    WIDGET(Image, You)
    WIDGET(Rows, Troops)
    WIDGET(Group, YouShield)
    WIDGET(Label, YouAttackText)
    WIDGET(Label, YouDefenseText)
    WIDGET(Label, YouHPText)
    WIDGET(Label, YouShieldText)
    WIDGET(Image, YouHPFill)
    WIDGET(Image, YouShieldFill)
    WIDGET(Image, YouAttackFill)

    WIDGET(Image, Enemy)
    WIDGET(Group, Boss)
    WIDGET(Label, EnemyAttackText)
    WIDGET(Label, EnemyDefenseText)
    WIDGET(Label, EnemyHPText)
    WIDGET(Label, EnemyRewardText)
    WIDGET(Image, EnemyHPFill)
    WIDGET(Image, EnemyAttackFill)
    WIDGET(Group, EnemySpawnPopup)
    WIDGET(Label, EnemyAttackingTimeText)
    WIDGET(Image, EnemySpawnFill)

    WIDGET(Number, AttackSeconds)
    WIDGET(Cue, ArmyStruck)
    WIDGET(Cue, EnemyStruck)
    WIDGET(Cue, ArmyWounded)
    WIDGET(Cue, EnemyFell)
    WIDGET(Cue, ArmyFell)

private:
    void PlayCues();
    void RefreshStage();
    void RefreshArmy();
    void RefreshEnemy();
    void RefreshTimers();
    void RefreshNumbers();
    std::string KillsText() const;
    std::string Whole(LargeNumber number) const { return Notate(number, {.normalDigits = 0}); }
    void ShowPoints(Label& label, Image& bar, LargeNumber points, LargeNumber most) const;
    /// The pulse of the health bar at rest.
    Color LerpGold() const;

    double secondsShown = 0;
};

} // namespace zendrik
