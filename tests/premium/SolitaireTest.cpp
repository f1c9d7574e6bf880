/*
 * Drives the card game through its scene: a visit loads it, deals are started and ended with
 * chosen scores, and a return to the game pays Diamonds. Attempts and the cooldown live in
 * globalData and Diamonds in premiumData, so they outlast a visit, while the best score belongs to
 * the visit. The waits let game time pass, which also runs the cooldown down.
 */
#include "premium/solitaire/Solitaire.h"

#include "support/GameTest.h"

namespace zendrik {
namespace {

class SolitaireTest : public GameTest {
protected:
    Solitaire& Visit()
    {
        app.LoadScene(Scene::Solitaire);
        Frame(0);
        return *app.solitaire;
    }

    void PlayDeal(float score)
    {
        app.solitaire->TryAgain();
        Wait(4);
        app.solitaire->table.score.Score = score;
        app.solitaire->EndGame();
    }

    /// Turns the columns' cards up, and lets the sweep do the rest.
    void WinDeal()
    {
        // A second passes with the cards turned and no GameOverPopup, so the win comes after
        // ToggleAutoWin has been called.
        app.solitaire->TryAgain();
        Wait(4);
        for (Pile& column : app.solitaire->table.piles.Tableau) {
            for (SolitaireCard& card : column)
                card.FacingFront = false;
        }
        Wait(1);
        EXPECT_FALSE(app.solitaire->GameOverPopup);
        app.solitaire->ToggleAutoWin();
        Wait(4);
    }

    double Diamonds() const { return premiumData().DiamondsEarned.ToDouble(); }
};

TEST_F(SolitaireTest, RefillsTheAttemptsOnlyWhenTheCooldownHasRunOut)
{
    globalData().SolitaireAttempts = 0;
    EXPECT_TRUE(Visit().StartPopup);
    EXPECT_EQ(globalData().SolitaireAttempts, 3);
    EXPECT_EQ(globalData().SolitaireCooldown, 82'800);

    PlayDeal(10);
    PlayDeal(10);
    app.solitaire->ReturnToGameWithNoReward();
    Visit();
    EXPECT_EQ(globalData().SolitaireAttempts, 1);
    EXPECT_EQ(Diamonds(), 0);

    // With no attempts left, TryAgain starts no deal and the return does not end the scene; the
    // popup stays until the last second of cooldown has passed.
    globalData().SolitaireAttempts = 0;
    globalData().SolitaireCooldown = 1;
    Solitaire& visit = Visit();
    visit.TryAgain();
    visit.ReturnToGameUseAttempts();
    EXPECT_TRUE(visit.CooldownPopup);
    EXPECT_FALSE(app.SceneIsEnding());
    Wait(1.1);
    EXPECT_EQ(globalData().SolitaireAttempts, 3);
    EXPECT_TRUE(visit.StartPopup);
    EXPECT_FALSE(visit.CooldownPopup);
}

TEST_F(SolitaireTest, ARewardCountsTheDigitsOfTheScore)
{
    Solitaire& visit = Visit();
    // Each further digit starts at a row of nines: 9 pays 1, 99 pays 2, and 1000 still pays 3. A
    // win adds 5, so 2500 pays 3 + 5.
    for (const auto& [score, diamonds] : {std::pair{0.F, 0}, {8.9F, 0}, {9.F, 1}, {99.F, 2}, {999.F, 3}, {1000.F, 3}})
        EXPECT_EQ(visit.DiamondReward(score), diamonds) << score;
    visit.WonGame = true;
    EXPECT_EQ(visit.DiamondReward(2500), 8);
}

TEST_F(SolitaireTest, TheBestOfThreeDealsIsPaidOnce)
{
    Solitaire& visit = Visit();
    // The best score is the middle one, so keeping the first or the last deal would fail.
    for (const float score : {300.F, 1200.F, 800.F})
        PlayDeal(score);
    EXPECT_TRUE(visit.CooldownPopup);
    EXPECT_EQ(visit.result.scoreToBeat, 1200);

    visit.ReturnToGame();
    visit.ReturnToGame();
    EXPECT_EQ(Diamonds(), 3);
    EXPECT_EQ(globalData().SolitaireCooldown, 82'800);
}

TEST_F(SolitaireTest, AWinAddsFiveToTheBestScoreOfAnyDealAndEndsTheDay)
{
    Solitaire& visit = Visit();
    PlayDeal(2e9F);
    WinDeal();
    EXPECT_TRUE(visit.result.won);
    visit.ReturnToGame();
    EXPECT_EQ(Diamonds(), 9 + 5);
    EXPECT_EQ(globalData().SolitaireAttempts, 0);
}

TEST_F(SolitaireTest, AVisitWithoutADealOrWithAPracticeDealPaysNothing)
{
    Visit().ReturnToGame();
    EXPECT_EQ(globalData().SolitaireAttempts, 3);

    Solitaire& visit = Visit();
    for (int deal = 0; deal < 3; ++deal)
        PlayDeal(5000);
    visit.StartPracticeRun();
    visit.ReturnToGame();
    EXPECT_EQ(Diamonds(), 0);
    // Three deals wait 4 seconds each, which takes 82,800 down to about 82,788. A paid return
    // would have set it back to 82,800.
    EXPECT_LT(globalData().SolitaireCooldown, 82'790);
}

TEST_F(SolitaireTest, SkippingPaysFiveWhateverWasPlayed)
{
    Solitaire& visit = Visit();
    PlayDeal(1e8F);
    visit.ReturnToGameUseAttempts();
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(globalData().SolitaireAttempts, 0);
    EXPECT_THAT(fakes.log.lines, testing::Contains("cooldown given"));
}

TEST_F(SolitaireTest, TheShownScoreNeverFallsBelowZeroInALongFrame)
{
    Solitaire& visit = Visit();
    PlayDeal(5000);
    Wait(5);
    EXPECT_EQ(visit.SmoothScore, 5000);
    visit.Reset();
    Wait(2.0 / 3, Application::LongestStep);
    EXPECT_EQ(visit.SmoothScore, 0);
}

} // namespace
} // namespace zendrik
