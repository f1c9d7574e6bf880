/*
 * Checks how numbers become text in each notation the player can choose, and that rounding never
 * misleads. Plain tables fix the exact texts. Further tests state rules that link an amount to its
 * goal: the amount is cut, the goal is raised, and the two may read alike only once the goal is
 * reached. Two helpers support this, one that works out long letter words independently and one
 * that turns a written text back into its logarithm, so that whole families of texts can be
 * checked without listing them.
 */
#include "core/Notation.h"

#include "core/Words.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zendrik {
namespace {

using namespace Methods;
using enum Notation;

// Leaves out the spacing tags, so that the expected texts hold only what the player reads.
constexpr NumberStyle Bare{.monospace = false};

TEST(Notation, WritesEachNotation)
{
    constexpr LargeNumber Billions = 12'345'678'901;
    constexpr LargeNumber Vast = LargeNumber::Scientific(4.5, 1234);
    // The number of digits matters by notation: Standard ignores mantissaDigits for 12.346B.
    // Scientific cuts 1.2345678901e10 to 1.234e10 where Standard would round up. Engineering forms
    // keep the exponent a multiple of three, so 4.5e1234 reads 45.000e1,233. Logarithmic drops the
    // sign. Letter counts groups of three: 1e78 is group 26, Z, and 1e81 is group 27, AA.
    // MixedScientific still names 1e50 itself but not 1.001e50. An unknown notation gives an empty
    // text.
    const struct {
        Notation notation;
        LargeNumber number;
        std::string text;
        Digits digits = {};
    } cases[] = {
        {Standard, Billions, "12.346B", {.mantissaDigits = 1}},
        {Standard, Vast, "45.000DcQe"},
        {Standard, 1e302, "100.000NNn"},
        {Standard, -1e6, "-1.000M"},
        {Standard, 999'950, "1.000M"},
        {Standard, 999'899, "999,899.00"},
        {Standard, -999'950, "-999,950.00"},
        {Standard, 123'456.789, "123,456.79"},
        {Standard, 2.5, "3", {.normalDigits = 0}},
        {Standard, -0.000123, "0.00"},
        {Standard, 0.000123, "1.230e-4", {.moreDecimals = true}},
        {Standard, 0, "0.00", {.moreDecimals = true}},
        {Scientific, Billions, "1.234e10"},
        {Scientific, Vast, "4.500e1,234"},
        {Scientific, 1.001e6, "1.001e6"},
        {Scientific, 9.996e6, "10.00e6", {.mantissaDigits = 2}},
        {MixedScientific, 1e50, "100.000QtDc"},
        {MixedScientific, 1.001e50, "1.001e50"},
        {Engineering, Billions, "12.346e9"},
        {MixedEngineering, Billions, "12.346B"},
        {MixedEngineering, Vast, "45.000e1,233"},
        {Logarithmic, -Billions, "e10.092"},
        {Logarithmic, Vast, "e1,234.653"},
        {Letter, -2e9, "-2.000C"},
        {Letter, 1e78, "1.000Z"},
        {Letter, 1e81, "1.000AA"},
        {Letter, Vast, "45.000OU"},
        {Notation::Flask,
         2.5e6,
         Methods::Flask(2) + '.' + Methods::Flask(5) + 'e' + Methods::Flask(6),
         {.mantissaDigits = 1}},
        {Plovnik, Billions, "9+10=21?? how,"},
        {Notation{NotationCount}, Billions, ""},
        {Letter, LargeNumber::NaN(), "NaN"},
        {Standard, -LargeNumber::Infinity(), "-Infinity"},
    };
    for (const auto& [notation, number, text, digits] : cases)
        EXPECT_EQ(Notate(Bare.With(notation), number, digits), text) << number;
}

/// The long-word rule as it is written: p = floor(log26(25q + 1)) - 7, and from p = 4 on,
/// q = floor((q - 26 (26^p - 1) / 25) / 26^p), then q in bijective base 26.
std::string LetterWordByTheRule(std::int64_t exponent)
{
    using Wide = __int128;
    Wide q = exponent / 3;
    int log = 0;
    // Finds floor(log26(25q + 1)) by whole-number steps, because a floating logarithm could land
    // on the wrong side of an exact power of 26. The 128-bit type leaves room for the power that
    // ends the loop.
    for (Wide power = 26; power <= 25 * q + 1; power *= 26)
        ++log;
    if (const int p = log - 7; p >= 4) {
        Wide power = 1;
        for (int i = 0; i < p; ++i)
            power *= 26;
        // For the first word of eleven letters p is 4, so 475,254 is taken off and the rest
        // divided by 456,976. That gives 321,272,406, the value of ZZZZZZ.
        q = (q - 26 * (power - 1) / 25) / power;
    }
    std::string word;
    // There is no zero digit in this system, so 1 is taken off before each step: 26 gives Z and
    // ends, while 27 gives A and carries another A.
    for (; q > 0; q = (q - 1) / 26)
        word.insert(word.begin(), static_cast<char>('A' + static_cast<int>((q - 1) % 26)));
    return word;
}

TEST(Notation, LongLetterWordsAreShortenedByTheirRule)
{
    // There are 146,813,779,479,510 words of one to ten letters, so the next number is the first
    // that needs eleven.
    constexpr std::int64_t FirstOfEleven = 3 * 146'813'779'479'511;
    // The helper is first held to two known words, so that it cannot merely share a mistake with
    // the code it checks.
    EXPECT_EQ(LetterWordByTheRule(3'000'000'000'000'000), "GBDPXGQ");
    EXPECT_EQ(LetterWordByTheRule(FirstOfEleven), "ZZZZZZ");

    // These sit on both sides of the point where shortening starts, and where the part that is
    // kept changes, since an error of one would show there.
    const std::int64_t exponents[] = {
        3'000'000'000'000'000,
        FirstOfEleven - 3,
        FirstOfEleven,
        FirstOfEleven + 3,
        FirstOfEleven + 3 * (456'976 - 1), // AAAAAAAZZZZ
        FirstOfEleven + 3 * 456'976,       // AAAAAABAAAA
        LargeNumber::MaxExponent,
    };
    for (const std::int64_t exponent : exponents) {
        const std::string word = LetterWordByTheRule(exponent);
        EXPECT_EQ(Notate(Bare.With(Letter), LargeNumber::Scientific(2, exponent)), "2.000" + word) << exponent;
    }
}

TEST(Notation, NamesLargePowers)
{
    // The name belongs to exponent / 3 - 1. For 336 that is 111, written as its units, tens and
    // hundreds: U, Dc, Ce. For 1000 the division drops the remainder and gives 332, and 3006 gives
    // 1001, where a hyphen separates the thousands from the rest.
    const std::pair<int, const char*> cases[] = {
        {18, "Qt"},     {27, "Oc"},     {33, "Dc"},       {153, "Qi"},          {303, "Ce"},
        {306, "UCe"},   {336, "UDcCe"}, {603, "Dn"},      {1000, "DTgTc"},      {3003, "MI"},
        {3006, "MI-U"}, {6003, "DMI"},  {30'003, "DcMI"}, {3'000'003, "MC-MI"},
    };
    for (const auto& [exponent, name] : cases)
        EXPECT_EQ(GetAbbreviation(exponent), name);
}

TEST(Notation, MonospaceCoversTheDigitsOnly)
{
    // A name such as B stands outside the tag, but e9 belongs to the number and stays inside.
    // Either the style or the digits can switch the tag off.
    EXPECT_EQ(Notate({}, 2e9), "<mspace=0.6em>2.000</mspace>B");
    EXPECT_EQ(Notate(NumberStyle{}.With(Scientific), 2e9), "<mspace=0.6em>2.000e9</mspace>");
    EXPECT_EQ(Notate({}, 2e9, {.monospace = false}), "2.000B");
}

TEST(Notation, FixedFormsIgnoreTheChosenNotation)
{
    EXPECT_EQ(NotateDouble(Bare, 2'500'000), "2.500e6");
    // The mantissa 9.999999 rounds to 10.000 and is left so, without moving on to e7.
    EXPECT_EQ(NotateDouble(Bare, 9'999'999), "10.000e6");
    EXPECT_EQ(NotateDiscord(12'345.6), "12,346");
    EXPECT_EQ(NotateDiscord(1.235e10), "1.24e10");
}

TEST(Notation, AnAmountShortOfItsGoalNeverReadsAsTheGoal)
{
    constexpr Digits Down{.roundDown = true};
    // Each amount is a hair below a goal where the text changes its form, such as from 999.99 to
    // 1,000 or from B to T, because ordinary rounding would show the goal there.
    const struct {
        LargeNumber amount;
        LargeNumber goal;
    } steps[] = {
        {999.999, 1e3},
        {9.9995e11, 1e12},
        {999'999.999, 1e6},
        {LargeNumber::Scientific(9.99999999, 99), 1e100},
        {LargeNumber::Scientific(9.9999999, 9'999), LargeNumber::Scientific(1, 10'000)},
        {0.9999995, 1},
    };
    for (int notation = 0; notation < NotationCount; ++notation) {
        // Its text does not follow the amount, so the two cannot be told apart.
        if (static_cast<Notation>(notation) == Plovnik)
            continue;
        const NumberStyle style = Bare.With(static_cast<Notation>(notation));
        for (const auto& [amount, goal] : steps) {
            EXPECT_NE(Notate(style, amount, Down), Notate(style, goal)) << notation << ": " << amount;
            // Rounding down must leave an exact goal alone. An error in the last bit could
            // otherwise turn 1e12 into 999.999B.
            EXPECT_EQ(Notate(style, goal, Down), Notate(style, goal)) << notation << ": " << goal;
        }
    }

    // 0.29 times 100 is slightly less than 29 in binary, so a bare floor would give 0.28. Negative
    // numbers are cut towards zero: -999.999 reads -999.99.
    const struct {
        Notation notation;
        LargeNumber number;
        std::string text;
        Digits digits = Down;
    } cases[] = {
        {Standard, 999.999, "999.99"},
        {Standard, 0.29, "0.29"},
        {Standard, 1'234.5, "1,234", {.normalDigits = 0, .roundDown = true}},
        {Standard, 9.9995e11, "999.950B"},
        {Standard, 1e12, "1.000T"},
        {Scientific, 9.9995e11, "9.999e11"},
        {Scientific, 9.996e6, "9.99e6", {.mantissaDigits = 2, .roundDown = true}},
        {Engineering, 9.9995e11, "999.950e9"},
        {MixedEngineering, LargeNumber::Scientific(9.99999, 101), "999.999e99"},
        {Logarithmic, 9.9995e11, "e11.999"},
        {Letter, 9.9995e11, "999.950C"},
        {Standard, -999.999, "-999.99"},
    };
    for (const auto& [notation, number, text, digits] : cases)
        EXPECT_EQ(Notate(Bare.With(notation), number, digits), text) << number;
}

/// The decimal logarithm of the number that a text of `notation` stands for.
double ReadBackLog10(std::string text, Notation notation)
{
    // The spacing tags, flask digits and thousands commas are undone first, so that the rest of
    // the function sees ordinary digits in every notation.
    for (const std::string tag : {"<mspace=0.6em>", "</mspace>"}) {
        for (std::size_t at; (at = text.find(tag)) != std::string::npos;)
            text.erase(at, tag.size());
    }
    for (int digit = 0; digit < 10; ++digit) {
        const std::string flask = Methods::Flask(digit);
        for (std::size_t at; (at = text.find(flask)) != std::string::npos;)
            text.replace(at, flask.size(), 1, static_cast<char>('0' + digit));
    }
    std::erase(text, ',');
    // A logarithmic text starts with e and already is the logarithm.
    if (text.starts_with('e'))
        return std::stod(text.substr(1));

    double mantissa = 0;
    // The fixed format makes parsing stop before an e. Otherwise the exponent would be read as
    // part of the mantissa and then be missing from the rest.
    const char* end = std::from_chars(text.data(), text.data() + text.size(), mantissa, std::chars_format::fixed).ptr;
    const std::string rest = text.substr(static_cast<std::size_t>(end - text.data()));
    double exponent = 0;
    if (rest.starts_with('e')) {
        exponent = std::stod(rest.substr(1));
    } else if (notation == Letter) {
        // Reverses the letter count: OU is 15 * 26 + 21 = 411 groups, and so an exponent of 1,233.
        for (const char letter : rest)
            exponent = exponent * 26 + (letter - 'A' + 1);
        exponent *= 3;
    } else if (!rest.empty()) {
        // Tries the exponents 0, 3, 6 and so on until the name matches. The search ends only if
        // the rest is a name that GetAbbreviation really gives.
        while (GetAbbreviation(static_cast<std::int64_t>(exponent)) != rest)
            exponent += 3;
    }
    // Staying with logarithms allows exponents such as 1,234, which no double could hold as a
    // plain value.
    return exponent + std::log10(mantissa);
}

TEST(Notation, AGoalNeverReadsAsLessThanItIs)
{
    // Nearly all of these lie just above a round value or just below a change of form, where
    // raising the last digit may carry into the next unit.
    const LargeNumber goals[] = {
        1'708.584,
        9.99951e11,
        1.0000001e15,
        999'999.5,
        999.9999,
        9.9992e8,
        9.9952e11,
        1.0000001e50,
        LargeNumber::Scientific(9.99951, 101),
        LargeNumber::Scientific(1.0000001, 1'234),
    };
    // As the screens ask, and fewer decimals, where more mantissas reach ten.
    const Digits asked[] = {{}, {.normalDigits = 0}, {.mantissaDigits = 2, .normalDigits = 1}, {.mantissaDigits = 0}};
    for (int notation = 0; notation < NotationCount; ++notation) {
        const auto shown = static_cast<Notation>(notation);
        for (const int mixed : {0, 1}) {
            const NumberStyle style{.notation = notation, .mixedNotation = mixed};
            for (const Digits& digits : asked) {
                // The copy alone rounds up. NotateHeld is later given the digits without that
                // flag, because it picks the direction itself.
                Digits up = digits;
                up.roundUp = true;
                for (const LargeNumber goal : goals) {
                    const std::string text = Notate(style, goal, up);
                    SCOPED_TRACE(fmt::format("notation {}, {} decimals: goal {} reads {}", notation,
                                             digits.mantissaDigits, ToString(goal), text));
                    // The joke reads the same for every large number, by design.
                    if (shown == Plovnik && text == Notate(style, 1e9))
                        continue;
                    // The small allowance covers rounding in the logarithms, not in the text.
                    EXPECT_GE(ReadBackLog10(text, shown), Log10(goal) - 1e-12);
                    // For the goal 1,708.584, shown as 1,708.59, even an amount short by one part
                    // in 1e13 must still read 1,708.58.
                    for (const double shortBy : {1e-4, 1e-7, 1e-13})
                        EXPECT_NE(NotateHeld(style, goal * (1 - shortBy), goal, digits), text) << shortBy;
                    EXPECT_EQ(NotateHeld(style, goal, goal, digits), text) << "reached, it reads so";
                    // Past the goal, cutting would give 1,708.58 again, less than the goal shows,
                    // so the raised text has to remain.
                    EXPECT_EQ(NotateHeld(style, goal * (1 + 1e-13), goal, digits), text) << "just past it too";
                }
            }
        }
    }

    // Raising adds nothing to a value that already fits: 0.29 and 1e15 keep their digits, while
    // 1.0000001e15 becomes 1.001Qa. A mantissa that reaches its limit moves to the next unit:
    // 9.9992e8 with two decimals would be 10.00e8 and reads 1.00e9, and 999.52C with none becomes
    // 1D.
    const struct {
        Notation notation;
        LargeNumber goal;
        std::string text;
        Digits digits = {.roundUp = true};
    } cases[] = {
        {Standard, 1'708.584, "1,708.59"},
        {Standard, 1'708.58, "1,708.58"},
        {Standard, 0.29, "0.29"},
        {Standard, 999.999, "1,000.0", {.normalDigits = 1, .roundUp = true}},
        {Standard, 999'999.5, "1.000M"},
        {Standard, 9.99951e11, "1.000T"},
        {Standard, 9.9951e11, "999.510B"},
        {Standard, 1.708584e12, "1.709T"},
        {Standard, 1.0000001e15, "1.001Qa"},
        {Standard, 1e15, "1.000Qa"},
        {Scientific, 9.9992e8, "1.00e9", {.mantissaDigits = 2, .roundUp = true}},
        {Scientific, 9.9982e8, "9.999e8"},
        {MixedScientific, 1.0000001e50, "1.001e50"},
        {Engineering, 9.9952e11, "999.6e9", {.mantissaDigits = 1, .roundUp = true}},
        {Engineering, 9.9952e10, "99.96e9", {.mantissaDigits = 2, .roundUp = true}},
        {MixedEngineering, LargeNumber::Scientific(9.9951, 101), "1e102", {.mantissaDigits = 0, .roundUp = true}},
        {Logarithmic, 1.0000001e15, "e15.001"},
        {Logarithmic, 1e15, "e15.000"},
        {Letter, 9.9952e11, "999.6C", {.mantissaDigits = 1, .roundUp = true}},
        {Letter, 9.9952e11, "1D", {.mantissaDigits = 0, .roundUp = true}},
        {Letter, LargeNumber::Scientific(1.0000001, 1'234), "10.001OU"},
        {Notation::Flask,
         9.9992e8,
         Methods::Flask(1) + '.' + Methods::Flask(0) + 'e' + Methods::Flask(9),
         {.mantissaDigits = 1, .roundUp = true}},
    };
    for (const auto& [notation, goal, text, digits] : cases)
        EXPECT_EQ(Notate(Bare.With(notation), goal, digits), text) << goal;
}

TEST(Notation, AnAmountBesideItsGoalIsRoundedDownButOnceReachedNeverReadsLessThanTheGoal)
{
    // The goal 1,708.584 reads 1,708.59. Held amounts from the goal up to 1,708.59 share that
    // text, and from there on amounts are cut again, so 2,500.456 reads 2,500.45. Without decimals
    // the same happens between 734.56 and 735.
    const struct {
        Notation notation;
        LargeNumber goal;
        LargeNumber held;
        std::string text;
        Digits digits = {};
    } cases[] = {
        // A round goal.
        {Standard, 100, 99.999, "99.99"},
        {Standard, 100, 100, "100.00"},
        {Standard, 100, 100.004, "100.00"},
        {Standard, 100, 150.2, "150.20"},
        {Standard, 50, 73.451, "73.45"},
        {Standard, 100, 99.9, "99", {.normalDigits = 0}},
        {Standard, 100, 100.7, "100", {.normalDigits = 0}},
        {Standard, 100, 150.2, "150", {.normalDigits = 0}},
        {Standard, 1e12, 9.9999e11, "999.990B"},
        {Standard, 1e12, 1.0004e12, "1.000T"},
        {Standard, 1e12, 4.5678e12, "4.567T"},
        // A goal that is not round reads raised, and so does an amount from the goal to its raised text.
        {Standard, 1'708.584, 1'708.58, "1,708.58"},
        {Standard, 1'708.584, 1'708.584, "1,708.59"},
        {Standard, 1'708.584, 1'708.585, "1,708.59"},
        {Standard, 1'708.584, 1'708.599, "1,708.59"},
        {Standard, 1'708.584, 1'708.6, "1,708.60"},
        {Standard, 1'708.584, 2'500.456, "2,500.45"},
        {Standard, 734.56, 734.2, "734", {.normalDigits = 0}},
        {Standard, 734.56, 734.56, "735", {.normalDigits = 0}},
        {Standard, 734.56, 734.9, "735", {.normalDigits = 0}},
        {Standard, 734.56, 735.7, "735", {.normalDigits = 0}},
        {Standard, 734.56, 1'500.9, "1,500", {.normalDigits = 0}},
        {Standard, 1.708584e12, 1.7085e12, "1.708T"},
        {Standard, 1.708584e12, 1.708584e12, "1.709T"},
        {Standard, 1.708584e12, 1.7088e12, "1.709T"},
        {Standard, 1.708584e12, 5.4321e12, "5.432T"},
        {Scientific, 9.9992e8, 9.999e8, "9.99e8", {.mantissaDigits = 2}},
        {Scientific, 9.9992e8, 9.9992e8, "1.00e9", {.mantissaDigits = 2}},
        {Scientific, 9.9992e8, 9.9999e8, "1.00e9", {.mantissaDigits = 2}},
        {Scientific, 9.9992e8, 1.5678e9, "1.56e9", {.mantissaDigits = 2}},
    };
    for (const auto& [notation, goal, held, text, digits] : cases)
        EXPECT_EQ(NotateHeld(Bare.With(notation), held, goal, digits), text)
            << ToString(held) << " of " << ToString(goal);
}

TEST(Notation, ARateBelowZeroNeverReadsAsZero)
{
    // Signed picks the digits by the sign of the rate. A loss is rounded away from zero, so -0.004
    // reads -0.01 and -1/3 reads -0.34, while -0.33 stays. A gain is rounded as usual: 0.004 reads
    // 0.00 and 0.006 reads 0.01.
    const struct {
        Notation notation;
        LargeNumber rate;
        std::string text;
    } cases[] = {
        {Standard, -0.004, "-0.01"},   {Standard, -1e-9, "-0.01"},         {Standard, -0.33, "-0.33"},
        {Standard, -1.0 / 3, "-0.34"}, {Standard, -1.23451e7, "-12.346M"}, {Scientific, -9.9992e8, "-1.000e9"},
        {Standard, 0, "0.00"},         {Standard, 0.004, "0.00"},          {Standard, 0.006, "0.01"},
    };
    for (const auto& [notation, rate, text] : cases)
        EXPECT_EQ(Notate(Bare.With(notation), rate, Signed(rate)), text) << ToString(rate);
}

TEST(Notation, Percents)
{
    // These round to the nearest, so 0.123456 gives 12.346%, and shares above one are not capped.
    const struct {
        LargeNumber share;
        int decimals;
        const char* text;
    } cases[] = {
        {0.25, 0, "25%"},   {0.07, 0, "7%"},    {0.5, 2, "50.00%"}, {0.123456, 3, "12.346%"},
        {1, 3, "100.000%"}, {12.5, 0, "1250%"}, {0, 2, "0.00%"},
    };
    for (const auto& [share, decimals, text] : cases)
        EXPECT_EQ(Percent(share, decimals), text) << share;
}

TEST(Notation, ProgressReadsAHundredPercentOnlyOnceDone)
{
    // Here the share is cut instead, so 0.123456 gives 12.345% and 0.99999 stays below a hundred.
    // Yet 0.29 must give 29.00%, although 0.29 * 100 falls just short of 29 in binary.
    const struct {
        LargeNumber share;
        int decimals;
        const char* text;
    } cases[] = {
        {0.99999, 2, "99.99%"},   {1, 2, "100.00%"}, {0.29, 2, "29.00%"},
        {0.123456, 3, "12.345%"}, {0, 2, "0.00%"},   {0.99999999999, 6, "99.999999%"},
        {1e-9, 2, "0.00%"},
    };
    for (const auto& [share, decimals, text] : cases)
        EXPECT_EQ(ProgressPercent(share, decimals), text) << share;
}

} // namespace
} // namespace zendrik
