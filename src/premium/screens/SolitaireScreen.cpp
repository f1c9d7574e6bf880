/*
 * Puts the state of a solitaire visit on screen and sends button presses to the Solitaire object,
 * which holds all the rules. Handlers change that object and not the widgets; its pop-up flags,
 * scores and attempts reach the screen with the next Refresh. The result and settings panels are
 * filled only while they are shown.
 */
#include "premium/screens/SolitaireScreen.h"

#include "app/Application.h"
#include "core/Links.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "core/Words.h"
#include "premium/solitaire/Solitaire.h"

#include <cmath>
#include <fmt/format.h>

namespace zendrik {
namespace {

using Methods::Grouped;

std::string RewardText(LargeNumber diamonds)
{
    return Strings::Diamonds("+" + Grouped(diamonds.ToDouble()));
}

std::string Verdict(const DealResult& result, bool practice)
{
    // Practice comes first, since such a run never counts as a best, whatever its score.
    if (practice)
        return "This is a practice run!";
    // A tie is no new best: 500 against 500 shows the highest score instead.
    if (result.score > result.scoreToBeat)
        return "New Best! Can you beat this?";
    return "Highest Score: " + Grouped(result.scoreToBeat);
}

} // namespace

SolitaireScreen::SolitaireScreen(Application& app) : FeatureScreen(*app.game), solitaire(*app.solitaire)
{
    // Starting and trying again are the same action, and both cost an attempt.
    StartButton.OnPress([this] { solitaire.TryAgain(); });
    TryAgainButton.OnPress([this] { solitaire.TryAgain(); });
    PracticeButton.OnPress([this] { solitaire.StartPracticeRun(); });
    EndConfirmButton.OnPress([this] { solitaire.ToggleEndGameConfirm(); });
    EndGameButton.OnPress([this] { solitaire.EndGame(); });

    ReturnButton.OnPress([this] { solitaire.ReturnToGame(); });
    LeaveButton.OnPress([this] { solitaire.ReturnToGameWithNoReward(); });
    SkipButton.OnPress([this] { solitaire.ReturnToGameUseAttempts(); });
    // The amount is a constant, so the text is set once here.
    SkipButton.SetText("Skip today's attempts\n" + RewardText(Solitaire::DiamondsForSkipping));

    SettingsButton.OnPress([this] { solitaire.ToggleSettingsPopUp(); });
    SimpleCardsButton.OnPress([this] { solitaire.ToggleSimple(); });
    AutoWinButton.OnPress([this] { solitaire.ToggleAutoWin(); });
    // Closes the settings panel too, as the button sits there and the panel is open when it is
    // pressed.
    ResetButton.OnPress([this] {
        solitaire.Reset();
        solitaire.ToggleSettingsPopUp();
    });
    LearnButton.OnPress([this] { solitaire.Learn(); });
    // Without a link for the rules on this platform, the button stays but cannot be pressed.
    LearnButton.SetEnabled(HasLink(game.platform, Link::SolitaireRules));
}

void SolitaireScreen::Refresh()
{
    RefreshScore();
    RefreshAttempts();
    EndConfirmPopup.SetShown(solitaire.EndConfirmPopup);
    if (GameOverPopup.SetShown(solitaire.GameOverPopup))
        RefreshResult();
    if (SettingsPanel.SetShown(solitaire.SettingsPanel))
        RefreshSettings();
}

void SolitaireScreen::RefreshScore()
{
    constexpr float Step = SolitaireScore::TimerPerStep;

    // The smoothed score feeds both numbers, so the reward shown climbs together with the score.
    // What is paid is worked out from the real score in EndGame and ReturnToGame.
    const float score = solitaire.SmoothScore;
    ScoreText.SetText(fmt::format("Score: {}\n{}", Grouped(score), RewardText(solitaire.DiamondReward(score))));
    HighscoreText.SetText("Highscore: " + Grouped(solitaire.SolitaireHighScore));
    ScoreMultiText.SetText(fmt::format("Score Multiplier: {}x", ToFixed(solitaire.table.score.ScoreMult(), 2)));
    // Shows progress within the current step alone: a timer at 2.5 steps fills half the bar, and
    // one at exactly 2 steps shows it empty.
    ScoreMultiFill.SetFill(std::fmod(solitaire.SmoothMultTimer, Step) / Step);
    PracticeNote.SetShown(solitaire.PracticeRun);
}

void SolitaireScreen::RefreshAttempts()
{
    // A deal's result makes both pop-ups' offers itself, so that neither can hide the way to the diamonds.
    StartPopup.SetShown(solitaire.StartPopup && !solitaire.GameOverPopup);
    // EndGame raises the cooldown flag along with the result when no attempts are left, so both
    // flags can be set at once.
    CooldownPopup.SetShown(solitaire.CooldownPopup && !solitaire.GameOverPopup);

    const int attempts = globalData().SolitaireAttempts;
    StartButton.SetText(fmt::format("Start Game!\n{} more attempts", attempts));
    TryAgainButton.SetText(fmt::format("Try for a higher score (highest is kept):\n{} more attempts", attempts));
    // Exactly one of the two buttons is offered: a counted deal while attempts last, a practice
    // run after that.
    TryAgainButton.SetShown(solitaire.HasAttempts());
    PracticeButton.SetShown(!solitaire.HasAttempts());
    // Tests the flag and not the widget, so the countdown keeps running while a result hides the
    // pop-up.
    if (DailyAttemptsUsedText.SetShown(solitaire.CooldownPopup))
        DailyAttemptsUsedText.SetText("Daily Attempts Used!\n"
                                      + Methods::FormatClock(double{globalData().SolitaireCooldown}));
}

void SolitaireScreen::RefreshResult()
{
    // A snapshot taken when the deal ended. Its scoreToBeat is the earlier best, which the high
    // score itself may no longer hold by now.
    const DealResult& result = solitaire.result;
    const bool practice = solitaire.PracticeRun;
    GameOverPopup.SetPicture(result.won ? "cardtable/win" : "cardtable/fan");
    FinalScoreText.SetText(
        fmt::format("Your Final Score is:\n{}{}", Grouped(result.score), result.won ? ", YOU WON!! Congrats :^)" : ""));
    FinalRewardText.SetText(Verdict(result, practice) + "\nThis equals: " + RewardText(result.reward));
    // A practice run pays nothing on return, so its button promises no diamonds.
    ReturnButton.SetText(practice ? "Return to game" : "Return to game and collect diamonds!");
    ForfeitWarning.SetShown(!practice && !solitaire.HasAttempts());
}

void SolitaireScreen::RefreshSettings()
{
    SimpleCardsButton.SetText("Simple Cards: " + Methods::OnOff(globalData().SimpleCards));
    SimpleCardsButton.SetAffordable(globalData().SimpleCards);
    AutoWinButton.SetText("Auto Win: " + Methods::OnOff(globalData().AutoWin));
    AutoWinButton.SetAffordable(globalData().AutoWin);
}

} // namespace zendrik

#include "moc_SolitaireScreen.cpp"
