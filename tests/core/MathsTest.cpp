/*
 * Checks the helpers for buying levels, filling progress bars, and blending colours and angles.
 * BuyMax gets the most care, because it changes the currency and the level in place and must
 * neither overspend nor miss a level that can just be paid for.
 */
#include "core/Maths.h"

#include <gtest/gtest.h>

namespace zendrik {
namespace {

using namespace Methods;

TEST(Maths, BuyMaxTakesWhatTheCurrencyAffords)
{
    // The price of the next level is base * ratio^level. With 100 the levels cost 10, 20 and 40,
    // which leaves 30; from level 3 the next costs 80, so 30 buys nothing. A level already above
    // its maximum is not lowered, an infinite currency or a NaN price buys nothing, and a vast
    // currency stops at INT_MAX.
    const struct {
        LargeNumber currency, base, ratio;
        int level, maxLevel, levelAfter;
        LargeNumber left;
    } cases[] = {
        {100, 10, 2, 0, INT_MAX, 3, 30},
        {70, 10, 2, 0, INT_MAX, 3, 0},
        {30, 10, 2, 3, INT_MAX, 3, 30},
        {0, 10, 2, 0, INT_MAX, 0, 0},
        {300, 100, 1.5, 0, INT_MAX, 2, 50},
        {1000, 10, 2, 1, 2, 2, 980},
        {1000, 10, 2, 5, 2, 5, 1000},
        {LargeNumber::Infinity(), 10, 2, 1, INT_MAX, 1, LargeNumber::Infinity()},
        {100, LargeNumber::NaN(), 2, 1, INT_MAX, 1, 100},
        {LargeNumber::Scientific(1, 1'000'000'000'000), 10, 2, 7, INT_MAX, INT_MAX,
         LargeNumber::Scientific(1, 1'000'000'000'000)},
    };
    for (auto [currency, base, ratio, level, maxLevel, levelAfter, left] : cases) {
        SCOPED_TRACE(ToString(currency));
        BuyMax(currency, base, ratio, level, maxLevel);
        EXPECT_EQ(level, levelAfter);
        EXPECT_EQ(currency, left);
    }
}

TEST(Maths, TheExactPriceBuysOneLevel)
{
    for (const double ratio : {1.01, 1.15, 1.5, 2.0, 10.0}) {
        for (int owned = 0; owned < 2000; owned += 7) {
            LargeNumber level = owned;
            // This is exactly the price of the next level. The slightest rounding error in a
            // logarithm would buy none or leave a remainder.
            LargeNumber currency = 100 * Pow(ratio, owned);
            BuyMax(currency, 100, ratio, level);
            ASSERT_EQ(level, owned + 1) << ratio;
            ASSERT_EQ(currency, 0);
        }
    }
}

TEST(Maths, Progress)
{
    // 0.0009 shows as empty and 0.001 as itself, while a goal of 0 or a NaN amount gives 0.
    EXPECT_EQ(ProgressBarByFill(9, 10'000), 0);
    EXPECT_EQ(ProgressBarByFill(1, 1000), 0.001f);
    EXPECT_EQ(ProgressBarByFill(3, 2), 1);
    EXPECT_EQ(ProgressBarByFill(3, 0), 0);
    EXPECT_EQ(ProgressBarByFill(LargeNumber::NaN(), 2), 0);
    // One is added before the logarithms are taken: log 100 / log 10,000 is a half. The next
    // amount is just short of its goal, so it is cut to 99.99%.
    EXPECT_EQ(LogPercent(99, 9999), "50.00%");
    EXPECT_EQ(LogPercent(9'998.99, 9'999), "99.99%");
}

TEST(Maths, ColoursAndAngles)
{
    EXPECT_EQ(RainbowLerp(0), Colors::Red);
    EXPECT_EQ(RainbowLerp(0.5), (Color{0, 1, 1}));
    EXPECT_EQ(RainbowLerp(1), Colors::Red);
    // 181 loses a full turn and becomes -179, but -190 is left alone.
    for (const auto& [angle, wrapped] : {std::pair{181, -179}, {540, 180}, {720, 0}, {-190, -190}})
        EXPECT_EQ(WrapAngle(angle), wrapped);
    EXPECT_NEAR(Trig::SOH(Trig::TriangleAdj(30, 8), 8), 30, 1e-4);
}

} // namespace
} // namespace zendrik
