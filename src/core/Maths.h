#pragma once

#include "core/Color.h"
#include "core/LargeNumber.h"

#include <climits>
#include <string>

namespace zendrik {

namespace Methods {

/// Buys as many levels as `currency` affords, where the level after L costs `b` × `r`^L, and returns how many.
/// An amount that is not finite buys nothing.
int BuyMax(LargeNumber& currency, LargeNumber b, LargeNumber r, int& level, int maxLevel = INT_MAX);
int BuyMax(LargeNumber& currency, LargeNumber b, LargeNumber r, LargeNumber& level);

/// From 0 to 1; empty below a thousandth, and without a capacity.
float ProgressBarByFill(LargeNumber value, LargeNumber capacity);
/// A bar short of its goal stops here, so that it never looks full before the goal is reached.
inline constexpr float AlmostFull = 0.97F;
/// `fill`, held below full while the goal is not `reached`.
constexpr float ShortOfGoal(float fill, bool reached)
{
    return reached ? fill : std::min(fill, AlmostFull);
}
/// The bar of an amount on its way to `goal`: full once it is there, and short of full until then.
inline float ProgressToGoal(LargeNumber value, LargeNumber goal)
{
    return ShortOfGoal(ProgressBarByFill(value, goal), value >= goal);
}
/// What a cycle of `cycle` seconds keeps toward the next one when it completes in a frame of `frame` seconds that
/// began `started` seconds in: the part of the frame past its end, so that frame steps lose no time. A cycle that was
/// already due (it waited to be paid, or it shrank) keeps nothing, nor does a frame that holds a further whole cycle:
/// what is kept is less than a frame and less than a cycle, and no burst of cycles follows a stall.
template <class Seconds>
constexpr Seconds TimePastCycle(Seconds started, std::type_identity_t<Seconds> frame,
                                std::type_identity_t<Seconds> cycle)
{
    const Seconds past = started + frame - cycle;
    return started < cycle && past < cycle ? past : Seconds{0};
}
/// Progress by orders of magnitude: "50.00%" for 99 of 9,999.
std::string LogPercent(LargeNumber value, LargeNumber target);

/// Red, magenta, blue, cyan, green, yellow and red again as `t` goes from 0 to 1.
Color RainbowLerp(float t);

/// Moves `v` by the share `speed` × `step` of its way to `target`; a share above 1 overshoots.
template <std::floating_point Real>
constexpr void Smooth(Real& v, std::type_identity_t<Real> target, float speed, float step)
{
    v += (target - v) * (step * speed);
}

/// Degrees, reduced to above -360 and at most 180.
float WrapAngle(float angle);

} // namespace Methods

/// Angles are in degrees.
namespace Trig {

float TriangleHyp(float adj, float opp);
/// The root of the sum of the squares, like `TriangleHyp`.
float TriangleOpp(float adj, float hyp);
/// `hyp` times the sine of `angle`.
float TriangleAdj(float angle, float hyp);
float SOH(float opp, float hyp);
float ArcTan(float opp, float adj);

} // namespace Trig
} // namespace zendrik
