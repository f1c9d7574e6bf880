#pragma once

#include "core/Array.h"
#include "core/LargeNumber.h"

#include <string>

namespace zendrik {

/// Saved by number: add new ones at the end.
enum class Notation {
    Standard,
    Scientific,
    MixedScientific,
    Engineering,
    MixedEngineering,
    Logarithmic,
    Letter,
    Flask,
    Plovnik,
};

inline constexpr auto NotationLabels = Table<const char*>({
    "Standard",
    "Scientific",
    "Mixed Scientific",
    "Engineering",
    "Mixed Engineering",
    "Logarithmic",
    "Letter",
    "[TROLL] Flask",
    "[TROLL] plovnik lol",
});
constexpr int NotationCount = NotationLabels.Length;

/// Where Mixed Scientific changes from Standard to Scientific.
struct MixedThreshold {
    const char* label;
    LargeNumber value;
};

inline constexpr auto MixedThresholds = Table<MixedThreshold>({
    {.label = "1.00e50", .value = 1e50},
    {.label = "1.00e100", .value = 1e100},
    {.label = "1.00e200", .value = 1e200},
    {.label = "1.00e308", .value = 1e308},
    {.label = "1.00e500", .value = LargeNumber::Scientific(1, 500)},
});
constexpr int MixedThresholdCount = MixedThresholds.Length;

/// The player's settings for numbers, as they are saved.
struct NumberStyle {
    int notation = 0;      ///< A `Notation`.
    int mixedNotation = 0; ///< A row of `MixedThresholds`.
    bool monospace = true;

    constexpr NumberStyle With(Notation other) const { return {static_cast<int>(other), mixedNotation, monospace}; }
};

/// What becomes of the digits that a text has no room for.
enum class Rounding {
    Nearest,
    Down, ///< Dropped, so that an amount never reads as more than it is.
    Up,   ///< Dropped, raising the last digit shown if any of them was not zero, so that a goal never reads as less.
};

/// What one label asks of a number.
struct Digits {
    int mantissaDigits = 3;    ///< Decimals from one million up; Standard and Logarithmic always show three.
    int normalDigits = 2;      ///< Decimals below one million.
    bool monospace = true;     ///< Whether the player's monospace setting applies.
    bool moreDecimals = false; ///< Shows 0.000123 as 1.230e-4.
    /// Drops the digits it has no room for and never rounds up, so that an amount short of its goal never reads as
    /// the goal: 999.999 is "999.99", not "1,000.00".
    bool roundDown = false;
    /// Raises the last digit shown when it drops any other than zeros, so that a goal never reads as less than it is:
    /// 1,708.584 is "1,708.59", and 9.9991e8 with two decimals of Scientific is "1.00e9". Shown beside an amount
    /// rounded down, the two read alike only once the amount has reached the goal.
    bool roundUp = false;

    constexpr Rounding Cut() const { return roundDown ? Rounding::Down : roundUp ? Rounding::Up : Rounding::Nearest; }
};

/// The digits of a rate that may fall below zero: below it rounded away from zero, so that a stock that shrinks never
/// reads as steady: -0.004 is "-0.01".
constexpr Digits Signed(LargeNumber rate, Digits digits = {})
{
    digits.roundDown = false;
    digits.roundUp = rate < 0;
    return digits;
}

namespace Methods {

/// Grouped digits below one million, the player's notation from there; "NaN" or "Infinity" when not finite.
std::string Notate(const NumberStyle& style, LargeNumber number, Digits digits = {});
/// Like `Notate`, but from one million up always a rounded mantissa and an exponent.
std::string NotateDouble(const NumberStyle& style, double number, Digits digits = {});
/// An amount held beside its goal, which is written rounded up: rounded down, so that it never reads as more than it
/// is, but never as less than the goal once it has reached it, so that the two read alike exactly when it has. Beside
/// 100, 150.2 is "150.20"; beside 1,708.584, 1,708.585 is "1,708.59".
std::string NotateHeld(const NumberStyle& style, LargeNumber held, LargeNumber goal, Digits digits = {});
/// A short form without markup that ignores the settings.
std::string NotateDiscord(LargeNumber number);

/// The Standard suffix of 10^`exponent`: "M", "QaDc", "MI-U".
std::string GetAbbreviation(std::int64_t exponent);
/// Wraps `text` in the monospace tag if both the player and the caller want it.
std::string mspace(const NumberStyle& style, std::string text, bool monospace = true);
/// "1,234.50".
std::string Grouped(double number, int decimals = 0, Rounding rounding = Rounding::Nearest);
/// "25%" for 0.25; "25.00%" with two decimals. The digits are not grouped.
std::string Percent(LargeNumber share, int decimals = 0);
/// Like `Percent`, for a share of a goal reached: rounded down, so that only a goal reached reads "100.00%".
std::string ProgressPercent(LargeNumber share, int decimals);

} // namespace Methods
} // namespace zendrik
