/*
 * Converts between instants held as UTC ticks of a ten-millionth of a second, ISO 8601 text and a
 * signed 64-bit decimal stamp. Both readers first work out a tick count, then subtract the stated
 * offset, or go through FromWallClock when the input names none. Malformed input gives nullopt,
 * while arithmetic that leaves the range is clamped by FromTicks. Tick 0 doubles as "never set",
 * so it is written and read without consulting the time zone.
 */
#include "core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace zendrik {
namespace {

constexpr std::int64_t TicksPerSecond = DateTime::TicksPerSecond;
// Must match TicksPerSecond, which is 10 to this power.
constexpr int FractionDigits = 7;
constexpr std::int64_t SecondsPerDay = 86'400;
constexpr std::int64_t UnixEpochSeconds = 719'162 * SecondsPerDay;
// The last tick of the year 9999. It fits in 62 bits, which leaves the two kind bits of a serial
// stamp free.
constexpr std::int64_t MaxTicks = 3'652'059 * SecondsPerDay * TicksPerSecond - 1;
constexpr std::string_view NeverSet = "0001-01-01T00:00:00";

// A serial stamp is 62 bits of ticks under two bits for their kind. With neither bit set the ticks are wall-clock time.
constexpr std::uint64_t SerialLocal = std::uint64_t{1} << 63;
constexpr std::uint64_t SerialUtc = std::uint64_t{1} << 62;

/// How far the local clock is ahead of UTC at an instant, in the whole minutes that ISO text can hold.
std::int64_t LocalOffsetMinutes(std::int64_t utcTicks)
{
    const std::time_t time = utcTicks / TicksPerSecond - UnixEpochSeconds;
    std::tm local{};
    // If the platform can't convert the time, the local clock counts as UTC.
    return localtime_r(&time, &local) ? local.tm_gmtoff / 60 : 0;
}

constexpr std::int64_t MinutesToTicks(std::int64_t minutes)
{
    return minutes * 60 * TicksPerSecond;
}

// The offset depends on the instant, which is not known yet. The wall time is first read as if it
// were UTC to get a rough offset, and the offset at that estimate is then used. At one hour ahead,
// 12:00 gives an estimate of 11:00 UTC, whose own offset settles the result.
DateTime FromWallClock(std::int64_t wallTicks)
{
    if (wallTicks == 0)
        return {};
    const std::int64_t estimate = wallTicks - MinutesToTicks(LocalOffsetMinutes(wallTicks));
    return DateTime::FromTicks(wallTicks - MinutesToTicks(LocalOffsetMinutes(estimate)));
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// Whether `text` is `pattern` with any digit in the place of each "0".
bool HasShape(std::string_view text, std::string_view pattern)
{
    // Lengths must match too, so a short or overlong text fails here.
    return std::ranges::equal(text, pattern,
                              [](char given, char wanted) { return wanted == '0' ? IsDigit(given) : given == wanted; });
}

/// Takes `digits` digits and the separator after them, if there is one, off the front of `text`.
int TakeNumber(std::string_view& text, std::size_t digits)
{
    // Reads without a bounds check, so callers match the text with HasShape first.
    int number = 0;
    std::from_chars(text.data(), text.data() + digits, number);
    text.remove_prefix(std::min(digits + 1, text.size()));
    return number;
}

std::optional<std::int64_t> ParseWallClock(std::string_view text)
{
    if (!HasShape(text, "0000-00-00T00:00:00"))
        return std::nullopt;
    const int year = TakeNumber(text, 4);
    const int month = TakeNumber(text, 2);
    const int day = TakeNumber(text, 2);
    const int hour = TakeNumber(text, 2);
    const int minute = TakeNumber(text, 2);
    const int second = TakeNumber(text, 2);
    const auto date = std::chrono::year(year) / month / day;
    // The calendar check turns down dates such as 30 February; second 60 is refused as well.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return (UnixEpochSeconds + days * SecondsPerDay + (hour * 60 + minute) * 60 + second) * TicksPerSecond;
}

/// Takes a leading ".25" off `text` and gives its ticks.
std::int64_t TakeFraction(std::string_view& text)
{
    if (text.size() < 2 || text[0] != '.' || !IsDigit(text[1]))
        return 0;
    text.remove_prefix(1);
    std::int64_t ticks = 0;
    // ".25" adds 2 * 1,000,000 and 5 * 100,000, making 2,500,000 ticks. From the eighth digit on,
    // place is 0: those digits add nothing but are still consumed, so that the offset comes next.
    for (std::int64_t place = TicksPerSecond / 10; !text.empty() && IsDigit(text.front()); place /= 10) {
        ticks += (text.front() - '0') * place;
        text.remove_prefix(1);
    }
    return ticks;
}

std::optional<int> ParseOffsetMinutes(std::string_view text)
{
    if (text == "Z")
        return 0;
    if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00"))
        return std::nullopt;
    const int sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
    const int hours = TakeNumber(text, 2);
    const int minutes = TakeNumber(text, 2);
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    // The sign covers hours and minutes alike: "-05:30" gives -330.
    return sign * (hours * 60 + minutes);
}

std::string WallClockText(std::int64_t wallTicks)
{
    using namespace std::chrono;
    const sys_seconds time{seconds(wallTicks / TicksPerSecond - UnixEpochSeconds)};
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                    unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (const std::int64_t fraction = wallTicks % TicksPerSecond) {
        text += fmt::format(".{:0{}}", fraction, FractionDigits);
        // The padding keeps leading zeros, so 2,500,000 ticks become ".2500000" and then ".25". A
        // nonzero fraction always leaves a digit after the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

} // namespace

DateTime DateTime::FromTicks(std::int64_t utcTicks)
{
    DateTime instant;
    instant.ticks = std::clamp<std::int64_t>(utcTicks, 0, MaxTicks);
    return instant;
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    return FromTicks(UnixEpochSeconds * TicksPerSecond) + seconds;
}

std::optional<DateTime> DateTime::FromIso(std::string_view text)
{
    std::optional<std::int64_t> wallTicks = ParseWallClock(text.substr(0, NeverSet.size()));
    if (!wallTicks)
        return std::nullopt;
    text.remove_prefix(NeverSet.size());
    *wallTicks += TakeFraction(text);
    if (text.empty())
        return FromWallClock(*wallTicks);
    const std::optional<int> offset = ParseOffsetMinutes(text);
    if (!offset)
        return std::nullopt;
    // Local time is UTC plus the offset, so 12:00+01:00 becomes 11:00 UTC.
    return FromTicks(*wallTicks - MinutesToTicks(*offset));
}

std::optional<DateTime> DateTime::FromSerial(std::string_view text)
{
    std::int64_t serial = 0;
    // The number is read as signed because a stamp with the top bit set is a negative decimal.
    // Trailing characters make the whole text invalid.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), serial);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(serial);
    const std::uint64_t kind = bits & (SerialLocal | SerialUtc);
    const auto serialTicks = static_cast<std::int64_t>(bits - kind);
    if (serialTicks > MaxTicks)
        return std::nullopt;
    return kind != 0 ? FromTicks(serialTicks) : FromWallClock(serialTicks);
}

std::string DateTime::ToIso() const
{
    if (!IsSet())
        return std::string(NeverSet);
    std::int64_t offset = LocalOffsetMinutes(ticks);
    // At either end of the range the local clock would show a year that cannot be read back.
    if (const std::int64_t wallTicks = ticks + MinutesToTicks(offset); wallTicks < 0 || wallTicks > MaxTicks)
        offset = 0;
    return fmt::format("{}{}{:02}:{:02}", WallClockText(ticks + MinutesToTicks(offset)), offset < 0 ? '-' : '+',
                       std::abs(offset) / 60, std::abs(offset) % 60);
}

std::string DateTime::ToSerial() const
{
    // Marked as local although the ticks are UTC; FromSerial takes ticks with either kind bit as
    // UTC, so the stamp reads back unchanged.
    return std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | SerialLocal));
}

double DateTime::UnixSeconds() const
{
    return *this - FromTicks(UnixEpochSeconds * TicksPerSecond);
}

DateTime DateTime::operator+(double seconds) const
{
    // NaN would pass through the clamp and has no meaningful rounding, so it leaves the instant as
    // it is.
    if (std::isnan(seconds))
        return *this;
    constexpr std::int64_t wholeSeconds = MaxTicks / TicksPerSecond + 1;
    constexpr auto wholeRange = static_cast<double>(wholeSeconds);
    double whole = 0;
    // Clamping to the length of the whole range keeps the sum below within 64 bits, even for
    // infinity. Whole seconds are multiplied as integers, since a double can't hold every tick
    // count of a long span; -1.5 splits into -1 and -0.5.
    const double fraction = std::modf(std::clamp(seconds, -wholeRange, wholeRange), &whole);
    return FromTicks(ticks + std::llround(whole) * TicksPerSecond + std::llround(fraction * TicksPerSecond));
}

} // namespace zendrik
