#include "ui/InputWidgets.h"

#include <cmath>

namespace zendrik {
namespace {

constexpr double DoubleClickSeconds = 0.25;
/// Steps that add up to a threshold may fall short of it by their rounding.
constexpr double RoundingSlack = 1e-9;

} // namespace

void ButtonHold::Release()
{
    holding = false;
    holdTimer = 0;
}

bool ButtonHold::Step(double seconds, bool panelShown)
{
    if (!panelShown)
        Release();
    if (!holding)
        return false;
    holdTimer += seconds;
    if (holdTimer + RoundingSlack < timing.firstRepeat)
        return false;
    holdTimer = timing.firstRepeat - timing.interval;
    return true;
}

bool DoubleClick::Click(double time)
{
    const bool completes = std::abs(time - lastTimeClick) < DoubleClickSeconds;
    lastTimeClick = completes ? LongAgo : time;
    return completes;
}

} // namespace zendrik
