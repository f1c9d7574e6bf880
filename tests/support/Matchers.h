#pragma once

#include "core/LargeNumber.h"

#include <gmock/gmock.h>

namespace zendrik {

/// `EXPECT_THAT(amount, IsAbout(1.5e300))`: equal to within a relative `tolerance`.
MATCHER_P2(IsWithin, expected, tolerance, "")
{
    const LargeNumber wanted = expected;
    return Abs(LargeNumber(arg) - wanted) <= Abs(wanted) * tolerance;
}

inline auto IsAbout(LargeNumber expected, double tolerance = 1e-9)
{
    return IsWithin(expected, tolerance);
}

} // namespace zendrik
