/*
 * Computes powers, roots and logarithms, and writes numbers as text. Powers that surely fit a
 * double go to the standard library; larger ones are worked out as powers of ten and normalised
 * again through `Scientific`. `ToFixed` rounds by arithmetic, while the down and up variants cut a
 * string of decimal digits, so no multiplication can disturb a digit. In both, the double and
 * `LargeNumber` overloads hand over to each other at 10^21.
 */
#include "core/LargeNumber.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <ostream>
#include <type_traits>

namespace zendrik {

static_assert(sizeof(LargeNumber) == 16 && std::is_trivially_copyable_v<LargeNumber>);

namespace {

/// From 10^14 up, a fraction cannot be told from a rounding error.
constexpr int ExactDigits = 14;
/// Exponents below this size are safely within the range of a double.
constexpr int DoubleRange = 300;
constexpr int LongestFixedDigits = 21;

/// 10^(`whole` + `rest`). The two stay apart so that a large exponent does not crowd out the mantissa's digits.
LargeNumber TenToThe(double whole, double rest)
{
    // The floor leaves a remainder from 0 to 1, also for a negative `rest`: -0.25 becomes a carry
    // of -1 and 10^0.75.
    const double carry = std::floor(rest);
    return LargeNumber::Scientific(std::exp((rest - carry) * std::numbers::ln10),
                                   static_cast<std::int64_t>(whole + carry));
}

LargeNumber PowOfPositive(LargeNumber base, double power)
{
    // The logarithm of the result in two parts: for (2e400)^1.5 they are 0.45 and 600, which gives
    // 2.83e600.
    const double fromMantissa = power * (std::log(base.mantissa) * std::numbers::log10e);
    const double fromExponent = power * static_cast<double>(base.exponent);
    if (std::abs(fromExponent) + std::abs(fromMantissa) < LargeNumber::MaxExponent) {
        const double whole = std::floor(fromExponent);
        return TenToThe(whole, fromExponent - whole + fromMantissa);
    }

    // The parts can be huge and still nearly cancel, as for 0.999999^1e16, so the whole logarithm
    // decides. Base 1 is set apart because an infinite power would turn its zero logarithm into
    // NaN.
    const double logarithm = base == 1 ? 0 : power * Log10(base);
    if (std::abs(logarithm) > LargeNumber::MaxExponent)
        return logarithm > 0 ? LargeNumber::Infinity() : 0;
    return TenToThe(0, logarithm);
}

/// Adds one to the last digit of `whole` and `fraction`, carrying as far as it goes: "999" "99" becomes "1000" "00".
void RaiseLastDigit(std::string& whole, std::string& fraction)
{
    for (std::string* part : {&fraction, &whole}) {
        for (auto digit = part->rbegin(); digit != part->rend(); ++digit) {
            if (*digit != '9') {
                ++*digit;
                return;
            }
            *digit = '0';
        }
    }
    // Reached only when every digit was a 9 and is now a 0.
    whole.insert(whole.begin(), '1');
}

/// The fixed text of `digits` (a first digit and those after the point) × 10^`power`, cut after `decimals` decimals;
/// with `up`, a cut that drops a digit other than zero raises the last digit kept.
std::string CutFixed(std::string_view digits, std::int64_t power, int decimals, bool negative, bool up)
{
    std::string whole = "0";
    std::string fraction;
    if (power >= 0) {
        // With power 2, "12345" splits into "123" and "45"; with power 3, "15" is filled up to
        // "1500".
        const auto wholeDigits = static_cast<std::size_t>(power) + 1;
        whole = std::string(digits.substr(0, wholeDigits));
        whole.append(wholeDigits - whole.size(), '0');
        fraction = digits.size() > wholeDigits ? digits.substr(wholeDigits) : "";
    } else {
        // Power -3 puts two zeros before the digits. The cap keeps a hugely negative power from
        // building a giant string, and the digits still land beyond the cut, where the next test
        // finds them.
        fraction.assign(static_cast<std::size_t>(std::min<std::int64_t>(-power - 1, decimals)), '0');
        fraction += digits;
    }
    // Has to come before the resize, which discards the digits it looks for.
    const bool dropsDigits = fraction.find_first_not_of('0', static_cast<std::size_t>(decimals)) != std::string::npos;
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (up && dropsDigits)
        RaiseLastDigit(whole, fraction);
    // Tested after any raising, so that -0.001 with two decimals is "0.00" when cut down but
    // "-0.01" when cut up.
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + whole + (decimals > 0 ? '.' + fraction : "");
}

/// `x` as the shortest decimal that reads back as it, cut after `decimals` decimals, with `power` added.
std::string CutFixed(double x, std::int64_t power, int decimals, bool up)
{
    if (x == 0)
        return CutFixed("0", 0, decimals, false, false);
    std::array<char, 32> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), std::abs(x), std::chars_format::scientific);
    const std::string_view written(text.data(), end);
    const std::size_t mark = written.find('e');
    std::string digits(written.substr(0, mark));
    std::erase(digits, '.');
    int exponent = 0;
    // `from_chars` accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(written.data() + mark + 1 + (written[mark + 1] == '+'), end, exponent);
    return CutFixed(digits, exponent + power, decimals, x < 0, up);
}

/// `ToFixedDown`, or with `up` `ToFixedUp`.
std::string ToFixedCut(double x, int decimals, bool up);

std::string ToFixedCut(LargeNumber x, int decimals, bool up)
{
    if (!x.IsFinite())
        return ToFixed(x.mantissa, decimals);
    if (x.exponent >= LongestFixedDigits)
        return ToFixedCut(x.mantissa, decimals, up) + 'e' + std::to_string(x.exponent);
    // Mantissa and exponent go in separately, since a conversion to double could alter the last
    // digits. The clamp also keeps a negative count from becoming a huge size.
    return CutFixed(x.mantissa, x.exponent, std::clamp(decimals, 0, ExactDigits), up);
}

std::string ToFixedCut(double x, int decimals, bool up)
{
    // This cannot go round in circles: the other overload returns at once for a value that is not
    // finite, and calls back only with a mantissa.
    if (!std::isfinite(x) || std::abs(x) >= PowersOfTen[LongestFixedDigits])
        return ToFixedCut(LargeNumber(x), decimals, up);
    return CutFixed(x, 0, std::clamp(decimals, 0, ExactDigits), up);
}

} // namespace

double LargeNumber::ToDouble() const
{
    if (exponent == 0 || !IsRegular())
        return mantissa;
    if (exponent > Limits::max_exponent10)
        return mantissa * Limits::infinity();
    // One operation on a whole number keeps whole values exact: 1234 is 12340000000000 / 10^10.
    if (exponent >= ScaleDigits)
        return Scaled() * PowersOfTen[exponent - ScaleDigits];
    if (exponent >= ScaleDigits - Limits::max_exponent10)
        return Scaled() / PowersOfTen[ScaleDigits - exponent];
    constexpr int Step = DoubleRange / 2; // The divisor itself would not fit a double.
    // Below 10^-450 the second index could leave the table, and a double has long since reached
    // zero.
    return exponent < -3 * Step ? 0 : mantissa / PowersOfTen[Step] / PowersOfTen[-exponent - Step];
}

int LargeNumber::ToInt() const
{
    using Int = std::numeric_limits<int>;
    // The clamp precedes the cast because casting a value outside the range of int is undefined.
    return IsNaN() ? 0 : static_cast<int>(std::clamp<double>(ToDouble(), Int::min(), Int::max()));
}

LargeNumber Floor(LargeNumber x)
{
    // Decided by sign alone: -1e-400 would become zero as a double, but its floor is -1.
    if (x.exponent < 0)
        return x.mantissa < 0 ? -1 : 0;
    return x.exponent >= ExactDigits ? x : std::floor(x.ToDouble());
}

LargeNumber Pow(LargeNumber base, LargeNumber power)
{
    const double y = power.ToDouble();
    // An upper bound for the size of the base's base-10 logarithm, as the mantissa adds less than
    // one decade.
    const double decades = std::abs(static_cast<double>(base.exponent)) + 1;
    const bool fitsDouble = decades < DoubleRange && decades * std::abs(y) < DoubleRange;
    // Judged by the mantissa, because a tiny positive power can become 0 as a double, and 0^0
    // would give 1.
    if (base.mantissa == 0 && power.mantissa > 0)
        return 0;
    if (fitsDouble || base.mantissa == 0 || !base.IsFinite() || power.IsNaN())
        return std::pow(base.ToDouble(), y);
    if (base.mantissa > 0)
        return PowOfPositive(base, y);
    // The first factor is 1 for an even power, -1 for an odd one and NaN for a fraction.
    return std::pow(-1, y) * PowOfPositive(-base, y);
}

LargeNumber Sqrt(LargeNumber x)
{
    // Halving needs an even exponent: 4e3 is taken as 40e2, giving 6.32e1. A negative odd exponent
    // leaves remainder -1, hence the test against zero.
    const bool odd = x.exponent % 2 != 0;
    return LargeNumber::Scientific(std::sqrt(odd ? x.mantissa * 10 : x.mantissa), (x.exponent - odd) / 2);
}

double Log(LargeNumber x, LargeNumber base)
{
    constexpr double RoundingError = 1e-15;
    const double logarithm = Log10(x) / Log10(base);
    const double whole = std::round(logarithm);
    // A quotient of 2.9999999999999996 becomes 3. The tolerance is relative, so nothing but zero
    // itself snaps to zero.
    return std::abs(logarithm - whole) <= std::abs(whole) * RoundingError ? whole : logarithm;
}

double Log10(LargeNumber x)
{
    // Just below 1 the two terms would cancel each other.
    if (x.exponent == -1)
        return std::log10(x.ToDouble());
    // Zero gives minus infinity, and a negative number NaN.
    return static_cast<double>(x.exponent) + std::log10(x.mantissa);
}

double Log2(LargeNumber x)
{
    return Log(x, 2);
}

std::string ToFixed(double x, int decimals)
{
    if (!std::isfinite(x))
        return std::isnan(x) ? "NaN" : x < 0 ? "-Infinity" : "Infinity";
    if (std::abs(x) >= PowersOfTen[LongestFixedDigits])
        return ToFixed(LargeNumber(x), decimals);

    decimals = std::clamp(decimals, 0, ExactDigits);
    const double scaled = std::abs(x) * PowersOfTen[decimals];
    if (scaled >= PowersOfTen[ExactDigits])
        return fmt::format("{:.{}f}", x, decimals);

    // 1.005 is stored as a hair less, and still has to round up.
    constexpr double Hair = 1 + 2 * std::numeric_limits<double>::epsilon();
    // 1.005 with two decimals scales to 100.49999999999999, which the factor lifts past 100.5, so
    // it rounds to 101.
    const auto units = std::llround(scaled * Hair);
    std::string text = fmt::format_int(units).str();
    // 0.05 with two decimals is 5 units: "5" is filled up to "005", and the point makes it "0.05".
    if (std::ssize(text) <= decimals)
        text.insert(0, decimals + 1 - text.size(), '0');
    if (decimals > 0)
        text.insert(text.size() - decimals, 1, '.');
    return x < 0 && units != 0 ? '-' + text : text;
}

std::string ToFixed(LargeNumber x, int decimals)
{
    if (x.exponent >= LongestFixedDigits)
        return ToFixed(x.mantissa, decimals) + 'e' + std::to_string(x.exponent);
    return ToFixed(x.ToDouble(), decimals);
}

std::string ToFixedDown(double x, int decimals)
{
    return ToFixedCut(x, decimals, false);
}

std::string ToFixedDown(LargeNumber x, int decimals)
{
    return ToFixedCut(x, decimals, false);
}

std::string ToFixedUp(double x, int decimals)
{
    return ToFixedCut(x, decimals, true);
}

std::string ToFixedUp(LargeNumber x, int decimals)
{
    return ToFixedCut(x, decimals, true);
}

std::string ToString(LargeNumber x)
{
    // The infinities and NaN also come this way, having exponent 0.
    if (x.exponent > -ExactDigits && x.exponent < ExactDigits)
        return fmt::format("{}", x.ToDouble());
    return fmt::format("{}e{}", x.mantissa, x.exponent);
}

std::ostream& operator<<(std::ostream& stream, LargeNumber x)
{
    return stream << ToString(x);
}

} // namespace zendrik
