/*
 * Compares a number type made of a decimal mantissa and exponent with the same calculations done
 * by MPFR in 256 bits. Random operands are built by the fixture, loaded into Reference objects,
 * and the result is judged by its error relative to a chosen scale. The later tests need no
 * reference: they demand exact results for whole numbers and literals, and fixed answers for NaN,
 * infinity, overflow and underflow.
 */
#include "core/LargeNumber.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <mpfr.h>
#include <random>

namespace zendrik {
namespace {

constexpr int Samples = 3000;

/// The same value in 256 bits.
class Reference {
public:
    explicit Reference(LargeNumber x)
    {
        mpfr_init2(value, 256);
        mpfr_set_si(value, x.exponent, MPFR_RNDN);
        mpfr_exp10(value, value, MPFR_RNDN);
        mpfr_mul_d(value, value, x.mantissa, MPFR_RNDN);
    }
    // The mpfr_t owns memory that the destructor frees, so a copied object would free it twice.
    Reference(const Reference&) = delete;
    ~Reference() { mpfr_clear(value); }

    /// How far `x` is from this value, as a share of `scale`.
    double ErrorOf(LargeNumber x, LargeNumber scale) const
    {
        // Subtracts at full precision before rounding to double. Two doubles that are almost equal
        // would lose the very digits being measured.
        Reference error(x);
        mpfr_sub(error.value, error.value, value, MPFR_RNDN);
        mpfr_div(error.value, error.value, Reference(scale).value, MPFR_RNDN);
        return std::abs(mpfr_get_d(error.value, MPFR_RNDN));
    }

    mpfr_t value;
};

class LargeNumberTest : public testing::Test {
protected:
    std::int64_t Whole(std::int64_t limit) { return std::uniform_int_distribution(-limit, limit)(random); }
    double Real(double from, double to) { return std::uniform_real_distribution(from, to)(random); }
    // The mantissa may come out below 1, such as 0.05, and Scientific then normalises it, so the
    // final exponent can be lower than the one asked for.
    LargeNumber Near(std::int64_t exponent) { return LargeNumber::Scientific(Real(-10, 10), exponent); }
    // Drawing the length first gives short numbers as often as long ones. The limit stays below
    // 1e14, the range in which these tests demand exact whole numbers.
    std::int64_t WholeOfAnyLength() { return Whole(static_cast<std::int64_t>(std::pow(10, Real(0, 13.99)))); }

    // The fixed seed gives the same samples in each run, so a failure can be repeated.
    std::mt19937_64 random{7};
};

TEST_F(LargeNumberTest, ArithmeticAgreesWithMpfr)
{
    for (int i = 0; i < Samples; ++i) {
        const LargeNumber a = Near(Whole(i % 2 ? 10'000'000 : 30));
        // Two rounds in three keep b within about 20 powers of ten of a, because operands further
        // apart would add up to just the larger one and test nothing.
        const LargeNumber b = Near(i % 3 ? a.exponent + Whole(20) : Whole(10'000'000));
        const auto check = [&](auto operation, LargeNumber result, LargeNumber scale) {
            Reference exact(a);
            operation(exact.value, exact.value, Reference(b).value, MPFR_RNDN);
            EXPECT_LT(exact.ErrorOf(result, scale), 4e-15) << a << " and " << b << " gave " << result;
            EXPECT_TRUE(std::abs(result.mantissa) >= 1 && std::abs(result.mantissa) < 10) << result;
        };
        // Sums are measured against the larger operand. When 1.0001 and -1 nearly cancel, the tiny
        // result cannot be accurate relative to itself.
        check(mpfr_add, a + b, Max(Abs(a), Abs(b)));
        check(mpfr_sub, a - b, Max(Abs(a), Abs(b)));
        check(mpfr_mul, a * b, a * b);
        check(mpfr_div, a / b, a / b);
        ASSERT_EQ(a < b, mpfr_less_p(Reference(a).value, Reference(b).value) != 0) << a << " and " << b;
    }
}

TEST_F(LargeNumberTest, PowersRootsAndLogarithmsAgreeWithMpfr)
{
    for (int i = 0; i < Samples; ++i) {
        const LargeNumber x = Abs(Near(Whole(i % 2 ? 10'000'000 : 30)));
        const LargeNumber y = Real(-20, 20);
        Reference power(x), root(x), logarithm(x);
        mpfr_pow(power.value, power.value, Reference(y).value, MPFR_RNDN);
        mpfr_sqrt(root.value, root.value, MPFR_RNDN);
        mpfr_log10(logarithm.value, logarithm.value, MPFR_RNDN);

        // The last bit of y alone moves the power by this much.
        const double tolerance = 3e-15 * (std::abs(Log10(Pow(x, y))) + 20);
        ASSERT_LT(power.ErrorOf(Pow(x, y), Pow(x, y)), tolerance) << x << " to the " << y;
        ASSERT_LT(root.ErrorOf(Sqrt(x), Sqrt(x)), 2e-15) << x;
        // The logarithm of an x near 1 is near 0, so the 1 added to the scale keeps the allowed
        // error from shrinking to nothing.
        ASSERT_LT(logarithm.ErrorOf(Log10(x), std::abs(Log10(x)) + 1), 2e-15) << x;
    }
}

TEST_F(LargeNumberTest, WholeNumbersAreExact)
{
    for (int i = 0; i < 100 * Samples; ++i) {
        const std::int64_t a = WholeOfAnyLength();
        const std::int64_t b = WholeOfAnyLength();
        const LargeNumber large = a;
        ASSERT_EQ(large.ToDouble(), a);
        ASSERT_EQ(Floor(large), a);
        ASSERT_EQ(large <=> b, a <=> b);
        if (std::abs(a) + std::abs(b) < 1e14) {
            ASSERT_EQ(large + b, a + b) << a << " + " << b;
            ASSERT_EQ(large + b - a, b) << a << " + " << b;
        }
        // The product is first estimated as a double, since two 14-digit factors would overflow 64
        // bits.
        if (b != 0 && std::abs(static_cast<double>(a) * b) < 1e14) {
            ASSERT_EQ(large * b, a * b) << a << " * " << b;
            ASSERT_EQ(LargeNumber(a * b) / b, a) << a << " * " << b;
        }
    }
    EXPECT_EQ(Pow(3, 20), 3'486'784'401);
    EXPECT_EQ(Pow(10, 500), LargeNumber::Scientific(1, 500));
    EXPECT_EQ(Log(243, 3), 5);
    EXPECT_EQ(Log2(8), 3);
    // Floor goes towards minus infinity, so -0.25 becomes -1 and not 0.
    EXPECT_EQ(Floor(-0.25), -1);
    EXPECT_EQ(Floor(99.75), 99);
}

TEST_F(LargeNumberTest, LiteralsKeepTheirDigits)
{
    for (int exponent = -307; exponent < 308; ++exponent) {
        for (const std::string digits : {"1", "2.5", "1.15", "9.999"}) {
            // Parsing a text such as 1.15e-200 must give the very double that 1.15 gives as
            // mantissa, with no trace of the division by a power of ten.
            const LargeNumber x = std::stod(digits + 'e' + std::to_string(exponent));
            ASSERT_EQ(x.mantissa, std::stod(digits)) << x;
            ASSERT_EQ(x.exponent, exponent) << x;
            ASSERT_EQ(LargeNumber(x.ToDouble()), x);
        }
    }
    // These are evaluated by the compiler, so they also require normalising, conversion and
    // addition to stay constexpr.
    static_assert(LargeNumber::Scientific(450, 1232) == LargeNumber::Scientific(4.5, 1234));
    static_assert(LargeNumber(1.1e35) + 2.2e35 == 3.3e35);
}

TEST_F(LargeNumberTest, TheEdgesAreDefined)
{
    const LargeNumber nan = LargeNumber::NaN();
    const LargeNumber infinity = LargeNumber::Infinity();
    const LargeNumber huge = LargeNumber::Scientific(5, LargeNumber::MaxExponent);

    for (const LargeNumber x :
         {nan + 1, nan * 0, infinity - infinity, LargeNumber(0) / 0, Sqrt(-4), Pow(-8, 0.5), Max(1, nan)})
        EXPECT_TRUE(x.IsNaN()) << x;
    // NaN compares false with everything, itself included, so code must ask IsNaN.
    EXPECT_FALSE(nan == nan || nan < 1 || nan >= 1);
    // A result beyond MaxExponent becomes infinity, as does an exponent that is too large from the
    // start.
    for (const LargeNumber x : {huge * huge, huge + huge, Pow(2, huge), Pow(huge, 3), LargeNumber(1) / 0,
                                LargeNumber::Scientific(1, INT64_MAX)})
        EXPECT_EQ(x, infinity);
    // Both fields are checked, because a zero must be stored in one form only, with exponent 0.
    for (const LargeNumber x : {1 / huge / huge, Pow(0.5, huge), Pow(0, 3), 1 / infinity, huge - huge})
        EXPECT_TRUE(x.mantissa == 0 && x.exponent == 0) << x;
    for (const LargeNumber x : {Pow(huge, 0), Pow(0, 0), Pow(1, huge), Pow(-1, 1000)})
        EXPECT_EQ(x, 1);

    EXPECT_TRUE(-infinity < -huge && huge < infinity);
    // An odd whole power keeps the minus sign, while a negative base with a fractional power is
    // NaN, as above.
    EXPECT_EQ(Pow(-10, 401), LargeNumber::Scientific(-1, 401));
    // Conversion to int clamps at both ends and turns NaN into 0.
    EXPECT_EQ(huge.ToInt(), INT_MAX);
    EXPECT_EQ((-infinity).ToInt(), INT_MIN);
    EXPECT_EQ(nan.ToInt(), 0);
}

} // namespace
} // namespace zendrik
