#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>

namespace zendrik {

/// 10^0 to 10^308: every whole power of ten from 1 up that a double holds.
inline constexpr auto PowersOfTen = [] {
    std::array<double, std::numeric_limits<double>::max_exponent10 + 1> powers{1};
    long double power = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = static_cast<double>(power *= 10);
    return powers;
}();

/// The value mantissa × 10^exponent, with 1 ≤ |mantissa| < 10. Zero, the infinities and NaN have exponent 0.
///
/// Arithmetic works on the mantissa scaled to 14 whole digits, and takes a result that is only a rounding error away
/// from such a number to be that number. So whole numbers below 1e14 are exact, and 1.1e35 + 2.2e35 == 3.3e35.
/// Beyond `MaxExponent` a result becomes infinite or zero; NaN and the infinities behave as those of a double.
class LargeNumber {
public:
    static constexpr std::int64_t MaxExponent = 9'000'000'000'000'000;

    double mantissa = 0;
    std::int64_t exponent = 0;

    constexpr LargeNumber() = default;
    constexpr LargeNumber(double value) { *this = Normalised(value, 0); }
    constexpr LargeNumber(std::integral auto value) { *this = Normalised(static_cast<double>(value), 0); }

    /// `factor` × 10^`power`, for any pair.
    static constexpr LargeNumber Scientific(double factor, std::int64_t power)
    {
        return Normalised(factor, std::clamp(power, -2 * MaxExponent, 2 * MaxExponent));
    }

    static constexpr LargeNumber Infinity() { return {Limits::infinity(), 0}; }
    static constexpr LargeNumber NaN() { return {Limits::quiet_NaN(), 0}; }

    constexpr bool IsNaN() const { return mantissa != mantissa; }
    constexpr bool IsFinite() const { return Magnitude(mantissa) <= Limits::max(); }

    /// Infinite or zero outside the range of a double.
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// Drops the fraction and saturates; NaN gives 0.
    int ToInt() const;

    constexpr LargeNumber operator-() const { return {0 - mantissa, exponent}; }

    friend constexpr LargeNumber operator+(LargeNumber a, LargeNumber b)
    {
        if (!a.IsRegular() || !b.IsRegular())
            return a.mantissa == 0 ? b : b.mantissa == 0 ? a : LargeNumber(a.mantissa + b.mantissa, 0);
        if (a.exponent < b.exponent)
            std::swap(a, b);
        const std::int64_t gap = a.exponent - b.exponent;
        if (gap > Limits::max_digits10)
            return a;
        const double sum = a.Scaled() + b.Scaled() / PowersOfTen[gap];
        if (Magnitude(sum) >= Scale && Magnitude(sum) < 10 * Scale)
            return FromScaled(sum, a.exponent);
        return Normalised(sum, a.exponent - ScaleDigits);
    }

    friend constexpr LargeNumber operator-(LargeNumber a, LargeNumber b) { return a + -b; }

    friend constexpr LargeNumber operator*(LargeNumber a, LargeNumber b)
    {
        const LargeNumber product{a.mantissa * b.mantissa, 0};
        if (!product.IsRegular())
            return product.mantissa == 0 ? LargeNumber() : product;
        const bool carry = Magnitude(product.mantissa) >= 10;
        return FromScaled(product.mantissa * PowersOfTen[ScaleDigits - carry], a.exponent + b.exponent + carry);
    }

    friend constexpr LargeNumber operator/(LargeNumber a, LargeNumber b)
    {
        const LargeNumber quotient{a.mantissa / b.mantissa, 0};
        if (!quotient.IsRegular())
            return quotient.mantissa == 0 ? LargeNumber() : quotient;
        const bool borrow = Magnitude(quotient.mantissa) < 1;
        return FromScaled(quotient.mantissa * PowersOfTen[ScaleDigits + borrow], a.exponent - b.exponent - borrow);
    }

    constexpr LargeNumber& operator+=(LargeNumber other) { return *this = *this + other; }
    constexpr LargeNumber& operator-=(LargeNumber other) { return *this = *this - other; }
    constexpr LargeNumber& operator*=(LargeNumber other) { return *this = *this * other; }
    constexpr LargeNumber& operator/=(LargeNumber other) { return *this = *this / other; }
    constexpr LargeNumber& operator++() { return *this += 1; }
    constexpr LargeNumber& operator--() { return *this -= 1; }

    friend constexpr bool operator==(LargeNumber a, LargeNumber b) { return (a <=> b) == 0; }

    friend constexpr std::partial_ordering operator<=>(LargeNumber a, LargeNumber b)
    {
        const bool negative = a.mantissa < 0;
        if (a.exponent == b.exponent || !a.IsRegular() || !b.IsRegular() || negative != (b.mantissa < 0))
            return a.mantissa <=> b.mantissa;
        return negative ? b.exponent <=> a.exponent : a.exponent <=> b.exponent;
    }

private:
    using Limits = std::numeric_limits<double>;

    static constexpr int ScaleDigits = 13;
    static constexpr double Scale = PowersOfTen[ScaleDigits];
    /// A little over the four roundings of the longest operation.
    static constexpr double RoundingError = 5e-16;

    constexpr LargeNumber(double factor, std::int64_t power) : mantissa(factor), exponent(power) {}

    static constexpr double Magnitude(double value) { return __builtin_fabs(value); }

    /// The nearest whole number if only rounding errors lie between, otherwise the value itself.
    static constexpr double Snapped(double value)
    {
        constexpr double NoFraction = 0x1.8p52; // A sum of this size has no bits left for a fraction.
        const double whole = (value + NoFraction) - NoFraction;
        return Magnitude(value - whole) <= Magnitude(value) * RoundingError ? whole : value;
    }

    /// `scaled` is a mantissa times `Scale`.
    static constexpr LargeNumber FromScaled(double scaled, std::int64_t power)
    {
        double factor = Snapped(scaled) / Scale;
        if (Magnitude(factor) >= 10) [[unlikely]] {
            factor /= 10;
            ++power;
        }
        if (power > MaxExponent || power < -MaxExponent) [[unlikely]]
            return power < 0 ? LargeNumber() : factor < 0 ? -Infinity() : Infinity();
        return {factor, power};
    }

    static constexpr LargeNumber Normalised(double value, std::int64_t power)
    {
        if (!LargeNumber(value, 0).IsRegular())
            return {value == 0 ? 0 : value, 0};
        if (Magnitude(value) < 1e-290) [[unlikely]] { // Its scale factor would not fit a double.
            value *= 1e44;
            power -= 44;
        }
        int decade = DecadeEstimate(value);
        const int shift = ScaleDigits - decade;
        double scaled = shift >= 0 ? value * PowersOfTen[shift] : value / PowersOfTen[-shift];
        if (Magnitude(scaled) >= 10 * Scale) {
            scaled /= 10;
            ++decade;
        }
        return FromScaled(scaled, power + decade);
    }

    /// ⌊log10 |value|⌋ or one less: the binary exponent times log10(2), in fixed point.
    static constexpr int DecadeEstimate(double value)
    {
        const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(Magnitude(value)) >> 52) - 1023;
        return (binary * 78913) >> 18;
    }

    /// Neither zero, infinite nor NaN.
    constexpr bool IsRegular() const { return Magnitude(mantissa) > 0 && IsFinite(); }
    constexpr double Scaled() const { return Snapped(mantissa * Scale); }
};

constexpr LargeNumber Abs(LargeNumber x)
{
    return x.mantissa < 0 ? -x : x;
}
/// NaN if either is NaN.
constexpr LargeNumber Max(LargeNumber a, LargeNumber b)
{
    return a < b || b.IsNaN() ? b : a;
}
/// NaN if either is NaN.
constexpr LargeNumber Min(LargeNumber a, LargeNumber b)
{
    return b < a || b.IsNaN() ? b : a;
}

LargeNumber Floor(LargeNumber x);
LargeNumber Pow(LargeNumber base, LargeNumber power);
LargeNumber Sqrt(LargeNumber x);

/// Whole for a whole power of the base, so that it can be rounded down safely.
double Log(LargeNumber x, LargeNumber base);
double Log10(LargeNumber x);
double Log2(LargeNumber x);

/// Without group separators, halves rounded away from zero: "1234.50". From 1e21 up: "1.23e45".
std::string ToFixed(double x, int decimals);
std::string ToFixed(LargeNumber x, int decimals);
/// Like `ToFixed`, but the digits beyond the last decimal are dropped, never rounded up: 999.999 with two decimals
/// is "999.99". The digits are those of the shortest decimal that reads back as `x`, so 0.29 stays "0.29".
std::string ToFixedDown(double x, int decimals);
std::string ToFixedDown(LargeNumber x, int decimals);
/// Like `ToFixedDown`, but digits dropped other than zeros raise the last digit kept, away from zero: 1708.584 with two
/// decimals is "1708.59", and 999.999 is "1000.00". A number with no more decimals than asked for keeps its digits.
std::string ToFixedUp(double x, int decimals);
std::string ToFixedUp(LargeNumber x, int decimals);

/// Every digit, for logs and tests: "1234.5", "4.5e1234".
std::string ToString(LargeNumber x);
std::ostream& operator<<(std::ostream& stream, LargeNumber x);

} // namespace zendrik
