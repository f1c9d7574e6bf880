/*
 * Spends currency on levels whose price grows geometrically, and holds small helpers for bars,
 * colours and angles. Both kinds of purchase go through one routine that takes the cost from the
 * caller's currency; they then add the count it returns to the level. None of these functions
 * keeps state between calls.
 */
#include "core/Maths.h"

#include "core/Notation.h"

#include <cmath>
#include <numbers>

namespace zendrik {

namespace {

constexpr float HalfTurn = 180;
constexpr float FullTurn = 360;
constexpr float DegreesPerRadian = 57.295776f;

/// Takes the price of at most `limit` levels after `level` from `currency`, and returns their number.
int PayForLevels(LargeNumber& currency, LargeNumber b, LargeNumber r, LargeNumber level, double limit)
{
    const LargeNumber nextPrice = b * Pow(r, level);
    if (!currency.IsFinite() || !(currency >= nextPrice) || !(r > 1))
        return 0;

    // Inverts the sum of a geometric series: with a next price of 10, `r` 2 and 70 held, log2(70 ×
    // 1 / 10 + 1) is 3 levels, costing 10 + 20 + 40.
    const double affordable = std::floor(Log(currency * (r - 1) / nextPrice + 1, r));
    const double count = std::min({affordable, limit, double{INT_MAX}});
    const LargeNumber cost = nextPrice * ((Pow(r, count) - 1) / (r - 1));
    // Refuses a cost that rounding lifted above what is held, and a limit already reached, where
    // the count is below 1.
    if (!(count >= 1 && currency >= cost))
        return 0;
    currency -= cost;
    return static_cast<int>(count);
}

} // namespace

int Methods::BuyMax(LargeNumber& currency, LargeNumber b, LargeNumber r, int& level, int maxLevel)
{
    // Subtracted as doubles, so that a negative level can't overflow an int.
    const int count = PayForLevels(currency, b, r, level, static_cast<double>(maxLevel) - level);
    level += count;
    return count;
}

int Methods::BuyMax(LargeNumber& currency, LargeNumber b, LargeNumber r, LargeNumber& level)
{
    const int count = PayForLevels(currency, b, r, level, INT_MAX);
    level += count;
    return count;
}

float Methods::ProgressBarByFill(LargeNumber value, LargeNumber capacity)
{
    constexpr LargeNumber SmallestFill = 0.001;
    const LargeNumber fill = value / capacity;
    return capacity > 0 && fill >= SmallestFill ? Min(fill, 1).ToFloat() : 0;
}

std::string Methods::LogPercent(LargeNumber value, LargeNumber target)
{
    return ProgressPercent(target > 0 ? Log10(value + 1) / Log10(target + 1) : 0, 2);
}

Color Methods::RainbowLerp(float t)
{
    constexpr int Stretches = 6;
    // At `t` 0.25 the position is 1.5: blue is full and red half gone.
    const auto ramp = [&](float stretch) { return std::clamp(Stretches * t - stretch, 0.0f, 1.0f); };
    return {.r = 1 - ramp(1) + ramp(4), .g = ramp(2) - ramp(5), .b = ramp(0) - ramp(3)};
}

float Methods::WrapAngle(float angle)
{
    // `fmod` keeps the sign: 270 becomes -90, while -270 stays.
    const float rest = std::fmod(angle, FullTurn);
    return rest > HalfTurn ? rest - FullTurn : rest;
}

float Trig::TriangleHyp(float adj, float opp)
{
    return std::hypot(adj, opp);
}

float Trig::TriangleOpp(float adj, float hyp)
{
    return std::hypot(adj, hyp);
}

float Trig::TriangleAdj(float angle, float hyp)
{
    return std::sin(angle * std::numbers::pi_v<float> / HalfTurn) * hyp;
}

float Trig::SOH(float opp, float hyp)
{
    return std::asin(opp / hyp) * DegreesPerRadian;
}

float Trig::ArcTan(float opp, float adj)
{
    return std::atan(opp / adj) * DegreesPerRadian;
}

} // namespace zendrik
