#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zendrik {

/// An instant from the year 1 to the year 9999, counted in UTC. The default, the earliest instant, means "never set".
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr DateTime() = default;

    /// Both clamp to the range of instants.
    static DateTime FromTicks(std::int64_t utcTicks);
    static DateTime FromUnixSeconds(double seconds);

    /// Reads "2026-03-01T12:00:00.25+01:00". The offset may be "Z"; a text without one is local time.
    static std::optional<DateTime> FromIso(std::string_view text);
    /// Reads the decimal 64-bit form of the old preference stamps.
    static std::optional<DateTime> FromSerial(std::string_view text);

    /// Local time with its offset; an instant that was never set has no offset.
    std::string ToIso() const;
    std::string ToSerial() const;

    constexpr bool IsSet() const { return ticks != 0; }
    double UnixSeconds() const;

    DateTime operator+(double seconds) const;
    DateTime operator-(double seconds) const { return *this + -seconds; }
    DateTime& operator+=(double seconds) { return *this = *this + seconds; }
    /// The seconds from `earlier` to this instant.
    constexpr double operator-(DateTime earlier) const
    {
        return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond;
    }

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

} // namespace zendrik
