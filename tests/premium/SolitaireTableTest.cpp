/*
 * Tests the solitaire table by laying out piles as short strings, making moves as a player would
 * and comparing the piles afterwards. The table moves on only through Update, so Wait steps it in
 * fixed frames and the timing of deals, draws and sweeps can be checked exactly. Hand-made boards
 * cover single rules. The last test plays random actions on whole deals and has Fault check the
 * piles after each one.
 */
#include "premium/solitaire/SolitaireTable.h"

#include "platform/Random.h"
#include "support/SolitairePlayer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace zendrik {
namespace {

constexpr double FrameSeconds = 0.05;

/// "7H" is the seven of hearts, face up; "-TS" the ten of spades, face down.
SolitaireCard Card(std::string_view name)
{
    // The position in each string is the value: "-TS" gives suit 1, number 9 and hidden. The
    // letters must follow the order of Suit, and Fault relies on red being even and black odd.
    const auto suit = std::string_view("DSHC").find(name.back());
    const auto number = std::string_view("A23456789TJQK").find(name[name.size() - 2]);
    // The third field is true for a card that lies face down, and the checks on FacingFront below
    // read it in that sense.
    return {static_cast<Suit>(suit), static_cast<int>(number), name.front() == '-'};
}

Pile Cards(const std::string& names)
{
    Pile pile;
    std::istringstream words(names);
    for (std::string name; words >> name;)
        pile.push_back(Card(name));
    return pile;
}

DropTargets Touching(std::initializer_list<int> columns, std::initializer_list<Suit> foundations = {})
{
    DropTargets touched;
    for (const int column : columns)
        touched.columns[column] = true;
    for (const Suit suit : foundations)
        touched.foundations[suit] = true;
    return touched;
}

class SolitaireTableTest : public testing::Test {
protected:
    void Wait(double seconds)
    {
        // Rounding keeps a quotient that falls just short of a whole number, as division by 0.05
        // can, from losing a frame.
        for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames)
            table.Update(FrameSeconds);
    }

    void Drop(std::string_view card, const DropTargets& touched)
    {
        // The result of Drag is ignored on purpose: where the card may not be picked up, Release
        // has to refuse it too.
        table.Drag(Card(card).ID());
        table.Release(Card(card).ID(), touched);
    }

    void ExpectFreshDeal() const
    {
        for (int column = 0; column < ColumnCount; ++column) {
            EXPECT_EQ(std::ssize(piles.Tableau[column]), column + 1);
            EXPECT_EQ(FaceDownCount(piles.Tableau[column]), column);
        }
        // The columns take 1 + 2 + ... + 7 = 28 cards and the waste one, which leaves 23 of 52.
        EXPECT_EQ(piles.Stock.size(), 23U);
        EXPECT_EQ(piles.Waste.size(), 1U);
        EXPECT_EQ(table.score, SolitaireScore{});
    }

    Random random{1};
    SolitaireTable table{random};
    // Each of these members refers to the one before, so their order matters. Tests lay out a
    // board by assigning to piles, which is the table's own state.
    SolitairePiles& piles = table.piles;
};

TEST_F(SolitaireTableTest, DealsCardByCardAndTakesNoMoveMeanwhile)
{
    table.ResetRoutine();
    Wait(1.45);
    EXPECT_EQ(std::ssize(piles.Stock), DeckSize);
    Wait(0.05);
    ASSERT_EQ(piles.Tableau[0].size(), 1U);

    const SolitaireCard dealt = std::exchange(piles.Tableau[0][0], Card("AH"));
    // The dealt card takes the place of the planted ace in the stock, so the deck stays whole. The
    // ace would fit its foundation, so only the running deal can be what refuses the moves.
    std::ranges::replace(piles.Stock, Card("-AH"), SolitaireCard::WithID(dealt.ID()));
    const SolitairePiles before = piles;
    table.Draw();
    table.DoubleClick(Card("AH").ID());
    Drop("AH", Touching({}, {Suit::Hearts}));
    table.AutoWin();
    EXPECT_EQ(piles, before);

    // The first card lands at 1.5 seconds and one more with each frame, so the 28th lands at 2.85
    // and the waste gets its card at 2.9.
    Wait(1.35);
    EXPECT_TRUE(piles.Waste.empty());
    Wait(0.05);
    ExpectFreshDeal();
}

TEST_F(SolitaireTableTest, DrawsOneAtATimeAndRedealsInTheFirstOrder)
{
    // A draw from a table without cards must do nothing, not even delay the next draw.
    table.Draw();
    piles.Stock = Cards("-3C -2C -AC");
    table.Draw();
    // This draw follows too soon and is ignored, and so is the double click, although the ace
    // would fit its foundation.
    table.Draw();
    table.DoubleClick(Card("AC").ID());
    EXPECT_EQ(piles.Waste, Cards("AC"));
    // The first two draws turn 2C and 3C. The third finds the stock empty and starts the redeal,
    // which puts 3C back at once.
    for (int draw = 0; draw < 3; ++draw) {
        Wait(0.1);
        table.Draw();
    }
    EXPECT_FALSE(table.Drag(Card("2C").ID()));
    // The waste keeps its cards, hidden, until all of them are back in the stock.
    EXPECT_EQ(piles.Stock, Cards("-3C"));
    EXPECT_EQ(piles.Waste, Cards("AC 2C 3C"));
    EXPECT_EQ(piles.Find(Card("3C").ID())->kind, PileKind::Stock);
    Wait(0.05);
    EXPECT_EQ(piles.Stock, Cards("-3C -2C"));
    EXPECT_EQ(piles.Waste.size(), 3U);
    EXPECT_EQ(piles.Find(Card("AC").ID())->kind, PileKind::Waste);
    // The redeal ends by turning its first card, so AC is back on the waste without another call
    // to Draw.
    Wait(0.1);
    EXPECT_EQ(piles.Stock, Cards("-3C -2C"));
    EXPECT_EQ(piles.Waste, Cards("AC"));
    EXPECT_EQ(table.score.Score, 0);
}

TEST_F(SolitaireTableTest, ANewDealEndsWhateverIsUnderWay)
{
    table.ResetRoutine();
    Wait(2);
    // The first deal is cut off in the middle. Three seconds are enough for one deal, so a rest of
    // the old one would show as extra cards.
    table.ResetRoutine();
    Wait(3);
    ExpectFreshDeal();

    // The stock holds 23 cards, so the 24th draw starts a redeal, which the new deal then has to
    // end.
    for (int draw = 0; draw < 24; ++draw) {
        Wait(0.1);
        table.Draw();
    }
    // The points are added so that the check of a fresh deal also proves that the score was
    // cleared.
    table.score.Add(Award::Column);
    table.ResetRoutine();
    Wait(5);
    ExpectFreshDeal();
}

TEST_F(SolitaireTableTest, AColumnTakesTheNextLowerCardOfTheOtherColour)
{
    const struct {
        const char* card;
        const char* column;
        bool taken;
    } cases[] = {{"7H", "8S", true},  {"7C", "8D", true}, {"7H", "8D", false}, {"7H", "9S", false},
                 {"7H", "6S", false}, {"KH", "", true},   {"QH", "", false}};
    for (const auto& [card, column, taken] : cases) {
        // Assigning a whole new value also empties the piles that are not named, so no case
        // inherits cards from the one before.
        piles = {.Waste = Cards(card), .Tableau = {{Cards(column)}}};
        Drop(card, Touching({0}));
        EXPECT_EQ(piles.Waste.empty(), taken) << card << " on " << column;
    }
}

TEST_F(SolitaireTableTest, AwardsFollowTheMoveAndTheMultiplier)
{
    const struct {
        const char* card;
        DropTargets touched;
        SolitaireScore earned;
    } cases[] = {
        {"AD", Touching({}, {Suit::Diamonds}), {32.5F, 30}},
        {"AD", Touching({0}), {10, 10}},
        {"AH", Touching({}, {Suit::Hearts}), {12.5F, 15}},
        {"AH", Touching({0}), {2.5F, 5}},
        {"2C", Touching({3}), {0, 0}},
        {"3D", Touching({4}), {0, 0}},
    };
    // AH uncovers 9C, which is worth 2.5 points and 5 on the timer, and its foundation adds 10 to
    // each, giving 12.5 and 15. Moving 2C uncovers nothing new and earns nothing.
    for (const auto& [card, touched, earned] : cases) {
        const SolitairePiles start{
            .Waste = Cards("AD"),
            .Tableau = {{Cards("2S"), Cards("-9C AH"), Cards("-9D 3D 2C"), Cards("3H"), Cards("4S")}}};
        piles = start;
        table.score = {};
        Drop(card, touched);
        // Some moves earn nothing, so the score alone would not show that they were accepted.
        EXPECT_NE(piles, start) << card;
        EXPECT_EQ(table.score, earned) << card;
    }
    // The last case carried 2C along with 3D, and the 9D beneath must now lie face up.
    EXPECT_EQ(piles.Tableau[2], Cards("9D"));
    EXPECT_EQ((SolitaireScore{.ScoreMultTimer = 40}.ScoreMult()), 1.5625F);
}

TEST_F(SolitaireTableTest, ACardOrARunThatFitsTwoColumnsGoesToTheLaterOne)
{
    piles = {.Waste = Cards("7D"), .Tableau = {{Cards("8S"), Cards("8C"), Cards("7H 6S")}}};
    const SolitairePiles start = piles;
    Drop("7D", Touching({0, 1}));
    EXPECT_EQ(piles.Tableau[1], Cards("8C 7D"));

    piles = start;
    // The run also touches its own column and a foundation. Neither may take it, and of the two
    // black eights the later one does.
    Drop("7H", Touching({0, 1, 2}, {Suit::Hearts}));
    EXPECT_EQ(piles.Tableau[1], Cards("8C 7H 6S"));
}

TEST_F(SolitaireTableTest, RefusedMovesChangeNothing)
{
    piles = {.Waste = Cards("AD 2H"),
             .Foundations = {{Pile(), Cards("AS")}},
             .Tableau = {{Cards("3S"), Cards("-AC 3H 2S AH"), Cards("2C"), Cards("2D")}}};
    const SolitairePiles start = piles;

    // 2H would fit on 3S, but it also touches a foundation that cannot take it yet, and that
    // refuses the whole drop.
    Drop("2H", Touching({0}, {Suit::Hearts}));
    // Each of the next four cards would fit its target but may not move there: AD and 2S are
    // covered, AS lies on a foundation and AC is face down.
    Drop("AD", Touching({2}));
    Drop("2S", Touching({}, {Suit::Spades}));
    Drop("AS", Touching({3}));
    Drop("AC", Touching({3}));
    Drop("AH", Touching({}, {Suit::Diamonds}));
    // The drop on 3S would be legal, but no Drag came before it.
    table.Release(Card("2H").ID(), Touching({0}));
    // AH is left out because its empty foundation would accept it.
    for (const char* card : {"AD", "2H", "AC", "2S", "AS"})
        table.DoubleClick(Card(card).ID());
    EXPECT_EQ(piles, start);
}

TEST_F(SolitaireTableTest, AHeldCardThatADrawHasCoveredCannotBeDropped)
{
    piles = {.Stock = Cards("-KC"), .Waste = Cards("7H"), .Tableau = {{Cards("8S")}}};
    ASSERT_TRUE(table.Drag(Card("7H").ID()));
    table.Draw();
    // 7H fits on 8S and could be dragged, so the refusal has to come from a second check on
    // release.
    table.Release(Card("7H").ID(), Touching({0}));
    EXPECT_EQ(piles.Waste, Cards("7H KC"));
}

TEST_F(SolitaireTableTest, TheSweepWaitsForTheLastHiddenCardAndIgnoresRanks)
{
    piles = {.Stock = Cards("-2H -9H"), .Waste = Cards("4H"), .Tableau = {{Cards("-KH AS")}}};
    // KH is still face down, so the sweep may not begin. Sending AS away turns it over.
    table.AutoWin();
    EXPECT_EQ(piles.Waste, Cards("4H"));

    table.DoubleClick(Card("AS").ID());
    table.AutoWin();
    // One sweep takes the top of the stock, the waste and the column, here 9H, 4H and KH. This
    // second call comes too soon, and 2H follows only after the wait.
    table.AutoWin();
    EXPECT_EQ(piles.Foundations[Suit::Hearts], Cards("9H 4H KH"));
    Wait(0.1);
    table.AutoWin();
    EXPECT_EQ(piles.Foundations[Suit::Hearts], Cards("9H 4H KH 2H"));
}

/// The first broken invariant, if any.
std::string Fault(const SolitairePiles& piles, bool swept)
{
    std::multiset<int> ids;
    const auto collect = [&](const Pile& pile) {
        for (const SolitaireCard card : pile)
            ids.insert(card.ID());
    };
    collect(piles.Stock);
    // During a redeal the last HiddenWaste cards of the waste are already back in the stock, so
    // counting them here would double them.
    collect(Pile(piles.Waste.begin(), piles.Waste.end() - piles.HiddenWaste));
    if (FaceDownCount(piles.Stock) != std::ssize(piles.Stock) || FaceDownCount(piles.Waste) > 0)
        return "a card of the stock or the waste shows the wrong side";

    for (const Suit suit : Enumerate<Suit, SuitCount>()) {
        collect(piles.Foundations[suit]);
        for (int number = 0; const SolitaireCard card : piles.Foundations[suit]) {
            // In order means counting up from the ace at 0. Sweeping ignores ranks, so a swept
            // table is checked for suit and side only.
            if (card.suit != suit || card.FacingFront || (!swept && card.Number != number++))
                return "a foundation is out of order";
        }
    }
    for (const Pile& column : piles.Tableau) {
        collect(column);
        for (std::size_t i = 1; i < column.size(); ++i) {
            const SolitaireCard below = column[i - 1];
            const SolitaireCard card = column[i];
            // Red suits are even and black ones odd, so an odd sum means different colours: hearts
            // 2 and spades 1 give 3.
            const bool alternates = (static_cast<int>(card.suit) + static_cast<int>(below.suit)) % 2 == 1;
            // A hidden card may lie under anything. Above an open card, the next must be open, of
            // the other colour and one lower.
            if (!below.FacingFront && (card.FacingFront || !alternates || card.Number != below.Number - 1))
                return "a column's face-up cards are no run";
        }
        // The full tableau holds 28 cards, so more than 24 in the stock means that the deal is
        // still running and a top card may be hidden.
        const bool dealt = std::ssize(piles.Stock) <= 24;
        if (dealt && !column.empty() && column.back().FacingFront)
            return "a column's top card is face down";
    }
    // The total and the number of different cards must both be 52, since one card lost and another
    // doubled would keep the total right.
    const bool whole = std::ssize(ids) == DeckSize && std::ssize(std::set(ids.begin(), ids.end())) == DeckSize;
    return whole ? "" : "a card is lost or doubled";
}

void ActAtRandom(SolitaireTable& table, Random& dice)
{
    const std::optional<SolitaireMove> move = GreedyMove(table.piles);
    // Mostly the card of a useful move is chosen, so that deals advance, and otherwise a random
    // one, so that illegal moves are tried as well.
    const int card = move && dice.Unit() < 0.7 ? move->card.ID() : dice.Range(0, DeckSize);
    DropTargets touched;
    for (bool& column : touched.columns)
        column = dice.Unit() < 0.5;
    for (bool& foundation : touched.foundations)
        foundation = dice.Unit() < 0.3;

    const std::function<void()> actions[] = {
        [&] { table.Update(dice.Range(0.0, 0.2)); },
        [&] { table.Drag(card); },
        [&] { table.Release(card, touched); },
        [&] { table.DoubleClick(card); },
        [&] {
            table.Drag(card);
            table.Release(card, touched);
        },
        [&] {
            // While a move is open, a draw is made only one time in ten, which favours playing the
            // move.
            if (!move || dice.Unit() < 0.1)
                table.Draw();
        },
    };
    actions[dice.Range(0, static_cast<int>(std::size(actions)))]();
}

TEST_F(SolitaireTableTest, RandomActionsNeverBreakTheTable)
{
    Random dice(7);
    int wins = 0;
    for (int deal = 0; deal < 60; ++deal) {
        const bool sweeps = deal % 2 == 0;
        // Every third deal stops after fewer than 400 actions, so the next one often interrupts a
        // game in progress.
        const int actions = deal % 3 == 0 ? dice.Range(0, 400) : 3000;
        table.ResetRoutine();
        for (int action = 0; action < actions && !piles.IsEndGame(); ++action) {
            ActAtRandom(table, dice);
            if (sweeps)
                table.AutoWin();
            // The check runs after each action and stops at the first fault, with the deal and
            // action that led to it.
            ASSERT_EQ(Fault(piles, sweeps), "") << "deal " << deal << ", action " << action;
        }
        wins += piles.IsEndGame();
    }
    // Without a win, the states near the end of a deal would have gone untested while the test
    // still passed.
    EXPECT_GT(wins, 0) << "the actions never reached the end of a deal";
}

} // namespace
} // namespace zendrik
