/*
 * Declares a view that holds no game state of its own: the widgets are filled from one Solitaire
 * object, and presses go back to it. Refresh is the single entry point, and the private helpers
 * each fill one part of the screen.
 */
#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

class Solitaire;

/// The visit around the card table: the score, the pop-ups before and after a deal, and the ways back.
class SolitaireScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit SolitaireScreen(Application& app);
    void Refresh() override;

    WIDGET(Label, ScoreText)
    WIDGET(Label, HighscoreText)
    WIDGET(Label, ScoreMultiText)
    WIDGET(Image, ScoreMultiFill)
    WIDGET(Group, PracticeNote)
    WIDGET(Button, LearnButton)

    WIDGET(Group, StartPopup)
    WIDGET(Button, StartButton)
    WIDGET(Button, SkipButton)
    WIDGET(Button, LeaveButton)

    WIDGET(Group, CooldownPopup)
    WIDGET(Label, DailyAttemptsUsedText)
    WIDGET(Button, PracticeButton)

    WIDGET(Image, GameOverPopup)
    WIDGET(Label, FinalScoreText)
    WIDGET(Label, FinalRewardText)
    WIDGET(Button, TryAgainButton)
    WIDGET(Button, ReturnButton)
    WIDGET(Group, ForfeitWarning)

    WIDGET(Group, EndConfirmPopup)
    WIDGET(Button, EndConfirmButton)
    WIDGET(Button, EndGameButton)

    WIDGET(Group, SettingsPanel)
    WIDGET(Button, SettingsButton)
    WIDGET(Button, SimpleCardsButton)
    WIDGET(Button, AutoWinButton)
    WIDGET(Button, ResetButton)

private:
    void RefreshScore();
    void RefreshAttempts();
    // Called only while the game-over pop-up is shown, since the result has meaning only after a
    // deal has ended.
    void RefreshResult();
    void RefreshSettings();

    // Not owned: it comes from the Application, and must outlive this screen because the button
    // handlers use it.
    Solitaire& solitaire;
};

} // namespace zendrik
