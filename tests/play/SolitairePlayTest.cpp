/*
 * Plays the daily solitaire with real drags and clicks, from the walk to the table to the diamonds
 * that reach the shop. Deal fixes the random seed, so every run gets the same cards, and the move
 * helpers turn a card or a chosen move into presses at the places where the cards are drawn. Tests
 * compare the piles, which change at once, with the screen, which follows as cards glide, so most
 * moves are followed by a wait. Some tests also write the piles directly to set up a position.
 */
#include "drive/ItemSearch.h"
#include "platform/Random.h"
#include "premium/solitaire/Solitaire.h"
#include "support/PlayTest.h"
#include "support/SolitairePlayer.h"

#include <QQuickItem>
#include <cmath>
#include <fmt/format.h>

namespace zendrik {
namespace {

using testing::Not;

/// A deal that the greedy player wins.
constexpr std::uint64_t WinnableSeed = 7;
constexpr double SecondsToDeal = 4;
constexpr double SecondsToGlide = 0.35;

class SolitairePlayTest : public PlayTest {
protected:
    Driver& SitDown()
    {
        Driver& player = Start("first-diamonds");
        player.Wait(0.5);
        player.Go("Daily Solitaire");
        player.TapNamed("GoToSolitaireButton");
        player.Wait(3);
        return player;
    }

    Driver& Deal()
    {
        Driver& player = SitDown();
        // Has to be set after the game has loaded and before the start button is pressed, because
        // the deal draws from it.
        player.app.platform.random = Random(WinnableSeed);
        // The full count of attempts is part of the text, so this also checks that none has been
        // used.
        player.Tap("Start Game!\n3 more attempts");
        player.Wait(SecondsToDeal);
        return player;
    }

    // Refers to the live table: writing to it lays out cards, and a position to compare with later
    // has to be copied.
    SolitairePiles& piles() const { return driver->app.solitaire->table.piles; }
    /// What the count beside a pile reads.
    std::string CountOf(const char* name) const
    {
        const QQuickItem* count = ItemNamed(*driver->window.rootObject(), name);
        // Gives an empty text when the count is not on the screen, which no expected number
        // matches.
        return count ? count->property("widget").value<QObject*>()->property("text").toString().toStdString() : "";
    }
    QRect PlaceOf(SolitaireCard card) const { return driver->PlaceOf(fmt::format("Card{}", card.ID())); }
    /// The strip that shows even of a covered card.
    static QPoint Grip(QRect place) { return {place.center().x(), place.top() + place.height() / 10}; }

    void DragToColumn(SolitaireCard card, int column) const
    {
        const Pile& cards = piles().Tableau[column];
        // An empty column has no card to drop on, so the drop goes to the column's own place.
        const QRect target = cards.empty() ? driver->PlaceOf(fmt::format("Column{}", column)) : PlaceOf(cards.back());
        driver->Drag(Grip(PlaceOf(card)), target.center());
    }

    void Make(const SolitaireMove& move) const
    {
        const QPoint grip = Grip(PlaceOf(move.card));
        if (move.column) {
            DragToColumn(move.card, *move.column);
        } else if (move.card.IsBlack()) {
            // Black cards are dragged to their foundation and red ones are clicked twice, so that
            // a played game tries both ways.
            driver->Drag(grip, Grip(driver->PlaceOf(fmt::format("Foundation{}", static_cast<int>(move.card.suit)))));
        } else {
            driver->Click(grip);
            driver->Click(grip);
        }
    }

    void Draw() const
    {
        // Worked out before the click, since the redeal empties the waste. It takes 0.07 seconds a
        // card, so 24 cards need 1.68 seconds; a plain draw needs no extra wait.
        const double redeal = piles().Stock.empty() ? 0.07 * static_cast<double>(piles().Waste.size()) : 0;
        driver->Click(driver->PlaceOf("DrawButton").center());
        driver->Wait(redeal);
    }
};

TEST_F(SolitairePlayTest, WinsADealAndFindsTheDiamondsInTheShopAfterARestart)
{
    options.size = {800, 360};
    Driver& player = Deal();
    // The limit ends a game that goes round in circles, which then fails at the winning text.
    for (int turn = 0; turn < 300 && !piles().IsEndGame(); ++turn) {
        const SolitairePiles before = piles();
        if (const std::optional<SolitaireMove> move = GreedyMove(piles()))
            Make(*move);
        else
            Draw();
        // A drag that missed or a move that was refused leaves the piles as they were, and the
        // test stops at that turn.
        ASSERT_TRUE(piles() != before) << "turn " << turn;
        player.Wait(SecondsToGlide);
    }
    EXPECT_THAT(player.Texts(), Shows(", YOU WON!! Congrats :^)"));
    EXPECT_THAT(player.Texts(), Shows("New Best! Can you beat this?\nThis equals: "));
    // A score of 2,500 gives 3 + 5 = 8 diamonds. The added 1 keeps a score of zero valid, for
    // which the reward is 5.
    const double reward = std::floor(std::log10(player.app.solitaire->table.score.Score + 1)) + 5;
    player.Tap("Return to game and collect diamonds!");
    EXPECT_TRUE(player.app.IsActive(Scene::LoadingScreen));

    // Starts again while the loading screen is still up, so the diamonds must have been stored by
    // then.
    Driver& returned = Launch();
    returned.Play();
    returned.TapNamed("CloseOfflineButton");
    EXPECT_EQ(globalData().SolitaireAttempts, 0);
    returned.Go("Diamond Shop/Upgrades");
    returned.Tap("Inventory");
    // The save had 12 diamonds earned before the game, and the reward comes on top of them.
    EXPECT_THAT(returned.Texts(), Shows(fmt::format("Earned: +{}\n", 12 + reward)));
}

TEST_F(SolitairePlayTest, TheWasteKeepsItsCountUntilTheRedealEnds)
{
    Driver& player = Deal();
    while (!piles().Stock.empty()) {
        player.Click(player.PlaceOf("DrawButton").center());
        player.Wait(0.15);
    }
    const std::string drawn = std::to_string(piles().Waste.size());
    player.Click(player.PlaceOf("DrawButton").center());
    player.Wait(0.5);
    // The stock already holds cards again while the count still shows the old waste.
    EXPECT_EQ(CountOf("WasteSize"), drawn);
    EXPECT_GT(piles().Stock.size(), 0U);

    player.Wait(1.5);
    // The redeal also draws a card. If 24 were drawn before, the waste ends at 1 and the stock at
    // 23.
    EXPECT_EQ(CountOf("WasteSize"), "1");
    EXPECT_EQ(CountOf("StockSize"), std::to_string(std::stoi(drawn) - 1));
}

TEST_F(SolitairePlayTest, EveryCardOfTheLongestColumnCanBeTakenOnAPhone)
{
    enum { Taking = 0, Refusing = 3, Source = 6 };

    options.size = {800, 360};
    Driver& player = Deal();
    // A copy, because the table is cleared and laid out again for each card.
    const Pile longest = LongestColumn();
    for (int index = FaceDownCount(longest); index < std::ssize(longest); ++index) {
        const SolitaireCard card = longest[index];
        piles() = {};
        piles().Tableau[Source] = longest;
        // No card ranks below an ace, so this column refuses whatever is dropped on it.
        piles().Tableau[Refusing] = {{Suit::Clubs, SolitaireCard::Ace, false}};
        // One rank higher and of the other colour, so a black 7 gets the 8 of Diamonds. Nothing
        // ranks above a king, which goes to the empty column instead.
        if (card.Number != SolitaireCard::King)
            piles().Tableau[Taking] = {{card.IsBlack() ? Suit::Diamonds : Suit::Clubs, card.Number + 1, false}};
        player.Wait(2 * SecondsToGlide);
        EXPECT_LT(PlaceOf(longest.back()).bottom(), options.size.height());

        const QRect home = PlaceOf(card);
        DragToColumn(card, Refusing);
        EXPECT_NE(PlaceOf(card), home);
        player.Wait(SecondsToGlide);
        EXPECT_EQ(PlaceOf(card), home) << "a refused card glides back";
        DragToColumn(card, Taking);
        // The card takes along those lying on it, so only the cards before it are left.
        EXPECT_EQ(std::ssize(piles().Tableau[Source]), index);
    }
}

TEST_F(SolitairePlayTest, TheLastDealsResultOffersTheDiamondsBesideThePractice)
{
    Driver& player = Deal();
    player.Tap("Settings");
    player.Tap("Simple Cards: Off");
    player.Tap("Auto Win: Off");
    EXPECT_THAT(player.Texts(), Shows("Simple Cards: On"));
    player.Tap("New Deal");
    // Each game that is ended uses up an attempt, so the offer goes down from two to one and then
    // to practice.
    for (const char* offer : {"2 more attempts", "1 more attempts", "Practice Run"}) {
        player.Tap("End Game");
        player.Tap("Yes");
        EXPECT_THAT(player.Texts(), Shows("Highest Score: 0"));
        EXPECT_THAT(player.Texts(), Shows("Return to game and collect diamonds!"));
        player.Tap(offer);
    }
    player.Tap("End Game");
    player.Tap("Yes");
    EXPECT_THAT(player.Texts(), Shows("This is a practice run!"));
    // The last digit is left out, as the seconds depend on how long the test has played.
    EXPECT_THAT(player.Texts(), Shows("Daily Attempts Used!\n22:59:5"));
    EXPECT_THAT(player.Texts(), Not(Shows("collect diamonds")));
    player.Tap("Return to game");
    player.Play();
    EXPECT_TRUE(globalData().SimpleCards);
    EXPECT_TRUE(globalData().AutoWin);
}

} // namespace
} // namespace zendrik
