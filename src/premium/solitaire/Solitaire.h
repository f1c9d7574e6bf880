#pragma once

#include "core/Feature.h"
#include "premium/solitaire/SolitaireTable.h"

namespace zendrik {

/// How a deal stood when it ended.
struct DealResult {
    float score = 0;
    /// The visit's best before this deal.
    float scoreToBeat = 0;
    bool won = false;
    /// The diamonds that the better of the two scores is worth.
    LargeNumber reward;
};

/// A visit to the card table: three scored deals a day, the best of which is paid in diamonds on the way back.
class Solitaire : public Feature {
public:
    static constexpr int DailyAttempts = 3;
    static constexpr double CooldownSeconds = 23 * 3600;
    static constexpr int DiamondsForAWin = 5;
    static constexpr int DiamondsForSkipping = 5;

    explicit Solitaire(Game& game);

    void Start();
    void Update(double realStep);

    /// Spends an attempt on a scored deal.
    void TryAgain();
    /// From here on the whole visit counts as practice, and pays nothing.
    void StartPracticeRun();
    /// Deals anew within the same attempt.
    void Reset() { table.ResetRoutine(); }
    void EndGame();

    /// Pays for the visit's best deal, and ends the day's attempts if one was spent.
    void ReturnToGame();
    void ReturnToGameWithNoReward();
    /// Trades the day's attempts for a flat reward.
    void ReturnToGameUseAttempts();

    void ToggleEndGameConfirm() { EndConfirmPopup = !EndConfirmPopup; }
    void ToggleSettingsPopUp() { SettingsPanel = !SettingsPanel; }
    void ToggleSimple();
    void ToggleAutoWin();
    void Learn() const;

    bool HasAttempts() const { return globalData().SolitaireAttempts > 0; }
    LargeNumber DiamondReward(float score) const;

    SolitaireTable table;
    DealResult result;
    float SolitaireHighScore = 0;
    /// The score and its timer as they are shown, counting up.
    float SmoothScore = 0;
    float SmoothMultTimer = 0;
    bool PracticeRun = false;
    /// Whether any deal of the visit was won.
    bool WonGame = false;

    bool StartPopup = false;
    bool CooldownPopup = false;
    bool GameOverPopup = false;
    bool EndConfirmPopup = false;
    bool SettingsPanel = false;

private:
    void CountCooldown(double realStep);
    void StartCooldown(int attemptsLeft);
    /// A second press before the scene has ended must not pay again.
    bool IsLeaving() const;
    void SaveAndLeave();
};

} // namespace zendrik
