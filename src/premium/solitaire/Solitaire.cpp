/*
 * Runs a visit to the solitaire table from its first pop-up to the return to the game. Update
 * drives the table, the smoothed display values and the cooldown, and ends the deal once the piles
 * are complete. Attempts and cooldown live in the global data, while the high score collects the
 * visit's best and is paid out on leaving.
 */
#include "premium/solitaire/Solitaire.h"

#include "app/Application.h"
#include "core/Links.h"
#include "core/Maths.h"
#include "persistence/SaveManager.h"
#include "platform/Logger.h"

#include <algorithm>
#include <cmath>

namespace zendrik {
namespace {

/// Never overshoots in a long frame, and arrives: a timer that stayed just short of a step would show a full bar.
void Follow(float& shown, float target, double realStep)
{
    constexpr float Speed = 5;
    constexpr float CloseEnough = 0.01F;

    const float before = shown;
    // Caps the step at 0.2 seconds, so that speed times step never exceeds 1.
    Methods::Smooth(shown, target, Speed, std::min(static_cast<float>(realStep), 1 / Speed));
    // In a large float a small step can be lost to rounding: near 20,000,000 neighbouring values
    // lie 2 apart. Jumping to the target then ends the wait.
    const bool stalled = realStep > 0 && shown == before;
    if (stalled || std::abs(target - shown) < CloseEnough)
        shown = target;
}

} // namespace

Solitaire::Solitaire(Game& game) : Feature(game), table(game.platform.random) {}

void Solitaire::Start()
{
    // Comes before the pop-ups are chosen, so that they go by the refilled attempts.
    if (globalData().SolitaireCooldown <= 0)
        StartCooldown(DailyAttempts);
    StartPopup = HasAttempts();
    CooldownPopup = !HasAttempts();
}

void Solitaire::Update(double realStep)
{
    table.Update(realStep);
    Follow(SmoothScore, table.score.Score, realStep);
    Follow(SmoothMultTimer, table.score.ScoreMultTimer, realStep);
    CountCooldown(realStep);

    if (table.piles.IsEndGame()) {
        // Set before EndGame, because DiamondReward adds the bonus for a win by this flag.
        WonGame = true;
        // The piles stay complete on later frames; EndGame raises this flag, so the result is
        // taken once.
        if (!GameOverPopup)
            EndGame();
    }
    if (globalData().AutoWin)
        table.AutoWin();
}

void Solitaire::CountCooldown(double realStep)
{
    if (globalData().SolitaireCooldown > 0)
        globalData().SolitaireCooldown -= realStep;
    // With 0.01 left, a step of 0.02 gives -0.01 and starts a full new period; the overshoot is
    // dropped.
    if (globalData().SolitaireCooldown < 0)
        StartCooldown(DailyAttempts);
    if (HasAttempts() && CooldownPopup) {
        CooldownPopup = false;
        StartPopup = true;
    }
}

void Solitaire::StartCooldown(int attemptsLeft)
{
    globalData().SolitaireCooldown = CooldownSeconds;
    globalData().SolitaireAttempts = attemptsLeft;
}

void Solitaire::TryAgain()
{
    if (!HasAttempts())
        return;
    --globalData().SolitaireAttempts;
    table.ResetRoutine();
    game.saveManager.SaveSolitaire();
    GameOverPopup = StartPopup = CooldownPopup = false;
}

void Solitaire::StartPracticeRun()
{
    PracticeRun = true;
    table.ResetRoutine();
    game.saveManager.Save();
    GameOverPopup = CooldownPopup = false;
}

void Solitaire::EndGame()
{
    const float score = table.score.Score;
    const float best = std::max(score, SolitaireHighScore);
    // Taken before the high score changes, so scoreToBeat is the old best. The reward goes by the
    // better score: 1200 after a best of 5000 still earns for 5000.
    result = {.score = score,
              .scoreToBeat = SolitaireHighScore,
              .won = table.piles.IsEndGame(),
              .reward = DiamondReward(best)};
    if (!PracticeRun)
        SolitaireHighScore = best;
    EndConfirmPopup = false;
    GameOverPopup = true;
    CooldownPopup = !HasAttempts();
}

LargeNumber Solitaire::DiamondReward(float score) const
{
    // One diamond for each power of ten: 5000 gives 3. Adding 1 makes a score of 0 give 0, where
    // the logarithm would have no finite value.
    return std::floor(std::log10(double{score + 1})) + (WonGame ? DiamondsForAWin : 0);
}

void Solitaire::ReturnToGame()
{
    // Stops a second press from paying again while the scene is ending.
    if (IsLeaving())
        return;
    if (!PracticeRun) {
        premiumData().DiamondsEarned += DiamondReward(SolitaireHighScore);
        // Once an attempt has been used, collecting gives up the rest and starts a new period;
        // with none used, they are kept.
        if (globalData().SolitaireAttempts != DailyAttempts)
            StartCooldown(0);
    }
    SaveAndLeave();
}

void Solitaire::ReturnToGameWithNoReward()
{
    if (!IsLeaving())
        SaveAndLeave();
}

void Solitaire::ReturnToGameUseAttempts()
{
    if (IsLeaving() || !HasAttempts())
        return;
    // A fixed payment that does not depend on any score, in exchange for all the attempts left.
    premiumData().DiamondsEarned += DiamondsForSkipping;
    StartCooldown(0);
    game.platform.log.Line("cooldown given");
    SaveAndLeave();
}

bool Solitaire::IsLeaving() const
{
    return game.app.SceneIsEnding();
}

void Solitaire::SaveAndLeave()
{
    game.saveManager.SaveSolitaire();
    game.app.LoadScene(Scene::LoadingScreen);
}

void Solitaire::ToggleSimple()
{
    globalData().SimpleCards = !globalData().SimpleCards;
}

void Solitaire::ToggleAutoWin()
{
    globalData().AutoWin = !globalData().AutoWin;
}

void Solitaire::Learn() const
{
    OpenLink(game.platform, Link::SolitaireRules);
}

} // namespace zendrik
