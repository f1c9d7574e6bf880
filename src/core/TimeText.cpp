/*
 * Writes durations as text in two styles. The clock functions share `ClockText` and differ only in
 * the format string, which picks by position among days, hours, minutes and seconds. The worded
 * ones build on `Counted`, and `FormatTimeLarge` hands anything up to a year to
 * `FormatTimeMedium`.
 */
#include "core/TimeText.h"

#include "core/Words.h"

#include <fmt/format.h>

#include <cmath>

namespace zendrik::Methods {

namespace {

constexpr int Minute = 60;
constexpr int Hour = 3'600;
constexpr int Day = 86'400;
constexpr int Month = 2'628'000;
constexpr int Year = 31'540'000;
constexpr double LongestClockTime = 922'337'203'685;

/// `format` takes the days, hours, minutes and seconds.
std::string ClockText(LargeNumber time,
                      fmt::format_string<std::int64_t, std::int64_t, std::int64_t, std::int64_t> format)
{
    const double length = Abs(time).ToDouble();
    // Written as a negation so that NaN, which fails every comparison, also gets the dashes. The
    // limit keeps the conversion below in range: times 1000 it is about 9.2e14, well within 64
    // bits.
    if (!(length <= LongestClockTime))
        return "--:--:--";
    // Rounds to milliseconds before cutting to seconds, so a sum just short of a whole second
    // still counts as it: 59.9996 shows as 60 s, while 59.9994 shows as 59 s.
    const std::int64_t seconds = std::llround(length * 1000) / 1000;
    // 90,125 s splits into 1, 1, 2 and 5. A format that leaves out {0} drops the day without
    // adding its 24 hours to the hours.
    return fmt::format(format, seconds / Day, seconds % Day / Hour, seconds % Hour / Minute, seconds % Minute);
}

std::string Counted(LargeNumber count, std::string_view unit)
{
    return Join(ToFixed(count, 0), Plural(unit, count));
}

} // namespace

std::string FormatTime(LargeNumber time)
{
    return ClockText(time, "{1}:{2:02}:{3:02}");
}

std::string FormatClock(LargeNumber time)
{
    return ClockText(time, "{1:02}:{2:02}:{3:02}");
}

std::string FormatTime2(LargeNumber time)
{
    return ClockText(time, "{0}:{1:02}:{2:02}:{3:02}");
}

std::string FormatMinutes(LargeNumber time)
{
    return ClockText(time, "{2}:{3:02}");
}

std::string FormatMinutesClock(LargeNumber time)
{
    return ClockText(time, "{2:02}:{3:02}");
}

std::string FormatTimeMedium(LargeNumber time)
{
    const LargeNumber whole = Floor(time);
    // The limits are strict, so a duration equal to a unit is told in the smaller ones: 60 gives
    // "60 Seconds", and 3,600 gives 60 minutes and 0 seconds.
    if (whole > Month)
        return '\n' + Counted(Floor(whole / Month), "Month");
    if (!(whole > Minute))
        return Counted(whole, "Second");

    struct Unit {
        int seconds;
        const char* name;
    };
    // At most `Month` at this point, so it fits an `int`.
    const int total = whole.ToInt();
    int rest = total;
    std::string text = "\n";
    for (const Unit unit : {Unit{Day, "Day"}, Unit{Hour, "Hour"}, Unit{Minute, "Minute"}}) {
        // Tests the total, not the rest, so that a zero between larger and smaller units is kept:
        // 3,605 s reads 1 hour, 0 minutes, 5 seconds.
        if (total > unit.seconds) {
            text += Counted(rest / unit.seconds, unit.name) + ' ';
            rest %= unit.seconds;
        }
    }
    return text + Counted(rest, "Second");
}

std::string FormatTimeLarge(const NumberStyle& style, LargeNumber time)
{
    // Exactly one `Year` still goes to the months, where 31,540,000 / 2,628,000 rounds down to 12.
    if (!(Floor(time) > Year))
        return FormatTimeMedium(time);
    const LargeNumber years = Floor(time / Year);
    return '\n' + Join(Notate(style, years, {.mantissaDigits = 2, .normalDigits = 0}), Plural("Year", years));
}

} // namespace zendrik::Methods
