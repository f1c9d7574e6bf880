#pragma once

#include "core/Notation.h"

#include <string>

/// Durations are in seconds. The clock texts drop the sign, and show dashes for a duration no clock can hold.
namespace zendrik::Methods {

/// "1:02:05"; whole days are not shown.
std::string FormatTime(LargeNumber time);
/// "01:02:05"; whole days are not shown.
std::string FormatClock(LargeNumber time);
/// "1:01:02:05", with days.
std::string FormatTime2(LargeNumber time);
/// "2:05"; whole hours are not shown.
std::string FormatMinutes(LargeNumber time);
/// "02:05"; whole hours are not shown.
std::string FormatMinutesClock(LargeNumber time);

/// "45 Seconds", "\n1 Hour 2 Minutes 5 Seconds", "\n3 Months": above a minute the text begins with a line break.
std::string FormatTimeMedium(LargeNumber time);
/// Like `FormatTimeMedium`, and goes on to years.
std::string FormatTimeLarge(const NumberStyle& style, LargeNumber time);

} // namespace zendrik::Methods
