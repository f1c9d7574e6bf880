/*
 * Turns numbers into display text in the notation the player chose. `Notate` first settles
 * rounding that would carry into the next power of ten, then splits by size: numbers under a
 * million become grouped digits, or a mantissa and exponent if tiny and asked for, and larger ones
 * go to `LargeText`. There a mixed notation is resolved to a simple one by magnitude, and the same
 * function runs again with it. The rounding mode travels along in `Digits`, because an amount and
 * its goal are cut in opposite directions.
 */
#include "core/Notation.h"

#include "core/Words.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace zendrik::Methods {

namespace {

constexpr LargeNumber PlainLimit = 1e6;
constexpr LargeNumber MixedEngineeringThreshold = 1e100;
constexpr double NearlyTen = 9.999;
constexpr int TinyExponent = -4;
constexpr int FixedDecimals = 3;
constexpr int GroupDigits = 3;
constexpr std::int64_t Letters = 26;

constexpr auto FirstSuffixes = Table<std::string_view>({"", "K", "M", "B", "T", "Qa", "Qt", "Sx", "Sp", "Oc", "No"});
// These three are indexed by one decimal digit, so they need ten rows, with an empty one for zero.
constexpr auto Units = Table<std::string_view>({"", "U", "D", "T", "Qa", "Qt", "Sx", "Sp", "O", "N"});
constexpr auto Tens = Table<std::string_view>({"", "Dc", "Vg", "Tg", "Qd", "Qi", "Se", "St", "Og", "Nn"});
constexpr auto Hundreds = Table<std::string_view>({"", "Ce", "Dn", "Tc", "Qe", "Qu", "Sc", "Si", "Oe", "Ne"});
constexpr auto GroupMarkers = Table<std::string_view>({"", "MI-", "MC-", "NA-", "PC-", "FM-", "Sx", "Sp", "O", "N"});

std::string WithSeparators(std::string text)
{
    // Skips the sign and stops at the decimal point, then walks left: "-1234567.50" gets commas
    // before 567 and 234 and becomes "-1,234,567.50".
    const std::size_t first = text.starts_with('-');
    std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    while (end > first + GroupDigits)
        text.insert(end -= GroupDigits, 1, ',');
    return text;
}

std::string ExponentText(std::int64_t exponent)
{
    return 'e' + WithSeparators(std::to_string(exponent));
}

bool IsPlain(LargeNumber number)
{
    return Abs(number) < PlainLimit;
}

/// Rounded down or up.
template <typename Number>
std::string CutDigits(Number number, int decimals, Rounding rounding)
{
    // `Nearest` would be cut down here, so callers handle it themselves.
    return rounding == Rounding::Up ? ToFixedUp(number, decimals) : ToFixedDown(number, decimals);
}

std::string ScientificText(LargeNumber number, int decimals, Rounding rounding = Rounding::Nearest)
{
    if (rounding != Rounding::Nearest)
        return CutDigits(number.mantissa, decimals, rounding) + ExponentText(number.exponent);
    // Cut to thousandths before the final rounding: 1.2349 with three decimals reads 1.234, not
    // 1.235.
    const double thousandths = std::floor(LargeNumber::Scientific(number.mantissa, FixedDecimals).ToDouble());
    return ToFixed(thousandths / PowersOfTen[FixedDecimals], decimals) + ExponentText(number.exponent);
}

/// The 12.346 of 12,345,678.
std::string GroupMantissa(LargeNumber number, int decimals, Rounding rounding = Rounding::Nearest)
{
    // From 0 to 2, as numbers come here only from a million up, where the exponent is positive.
    const int inGroup = static_cast<int>(number.exponent % GroupDigits);
    if (rounding != Rounding::Nearest)
        return CutDigits(LargeNumber::Scientific(number.mantissa, inGroup), decimals, rounding);
    return ToFixed(number.mantissa * PowersOfTen[inGroup], decimals);
}

std::string EngineeringText(LargeNumber number, int decimals, Rounding rounding)
{
    return GroupMantissa(number, decimals, rounding) + ExponentText(number.exponent - number.exponent % GroupDigits);
}

/// Standard, Scientific or Engineering, whichever a mixed notation shows `number` in.
NumberStyle ShownStyle(const NumberStyle& style, LargeNumber number)
{
    // A negative number is under any threshold, so it stays in Standard.
    const auto mixed = [&](LargeNumber threshold, Notation above) {
        return style.With(number <= threshold ? Notation::Standard : above);
    };
    switch (static_cast<Notation>(style.notation)) {
    case Notation::MixedScientific:
        // The saved row is clamped, so one outside the table uses its nearest end.
        return mixed(MixedThresholds[std::clamp(style.mixedNotation, 0, MixedThresholdCount - 1)].value,
                     Notation::Scientific);
    case Notation::MixedEngineering:
        return mixed(MixedEngineeringThreshold, Notation::Engineering);
    default:
        return style;
    }
}

/// How many digits after the first of the mantissa the text of `number` shows, where it shows a mantissa.
std::optional<int> MantissaDecimals(const NumberStyle& style, LargeNumber number, Digits digits)
{
    if (IsPlain(number)) {
        if (digits.moreDecimals && number.exponent <= TinyExponent)
            return digits.mantissaDigits;
        return std::nullopt;
    }
    const int inGroup = static_cast<int>(number.exponent % GroupDigits);
    switch (static_cast<Notation>(ShownStyle(style, number).notation)) {
    case Notation::Standard:
        // Digits before the point count too: 12.346 shows four digits after the first of 1.2346,
        // three decimals and one from the group.
        return FixedDecimals + inGroup;
    case Notation::Scientific:
    case Notation::Flask:
        return digits.mantissaDigits;
    case Notation::Engineering:
    case Notation::Letter:
        return digits.mantissaDigits + inGroup;
    default:
        return std::nullopt;
    }
}

/// Whether the mantissa shown, with its last digit raised, is ten: 9.9991e8 with two decimals reads as 1.00e9.
bool RaisesToNextPower(const NumberStyle& style, LargeNumber number, Digits digits)
{
    const std::optional<int> decimals = MantissaDecimals(style, number, digits);
    // The mantissa is below ten, so "10" at the start can only mean a carry: 9.995 with two
    // decimals is raised to "10.00".
    return decimals && ToFixedUp(std::abs(number.mantissa), *decimals).starts_with("10");
}

int LetterCount(std::int64_t number)
{
    // The letters count from 1, not 0, hence the minus one: 26 leaves (26 - 1) / 26 = 0 after one
    // letter, and 27 leaves 1 for a second.
    int letters = 0;
    for (; number > 0; number = (number - 1) / Letters)
        ++letters;
    return letters;
}

/// The thousands group as a word of letters: 1 is "A", 26 "Z", 27 "AA".
std::string LetterWord(std::int64_t number)
{
    constexpr int LongWord = 11;
    constexpr int KeptLetters = 7;

    // A long word keeps seven letters. The count of the words as short as the part dropped is taken off first, so
    // the seven read one word back, unless every letter dropped was a "Z".
    if (const int letters = LetterCount(number); letters >= LongWord) {
        // For eleven letters four are dropped: `dropped` ends at 26^4 = 456,976 and `shorterWords`
        // at 26 + 676 + 17,576 + 456,976 = 475,254.
        std::int64_t dropped = 1;
        std::int64_t shorterWords = 0;
        for (int letter = KeptLetters; letter < letters; ++letter)
            shorterWords += dropped *= Letters;
        number = (number - shorterWords) / dropped;
    }
    std::string word;
    for (; number > 0; number = (number - 1) / Letters)
        word.insert(word.begin(), static_cast<char>('A' + (number - 1) % Letters));
    return word;
}

std::string DigitsAsFlasks(std::string_view text)
{
    std::string flasks;
    for (const char character : text) {
        if (character >= '0' && character <= '9')
            flasks += Flask(character - '0');
        else
            flasks += character;
    }
    return flasks;
}

std::string LargeText(const NumberStyle& style, LargeNumber number, Digits digits)
{
    const int decimals = digits.mantissaDigits;
    const Rounding rounding = digits.Cut();
    const auto wrapped = [&](std::string text) { return mspace(style, std::move(text), digits.monospace); };
    // `ShownStyle` turns a mixed notation into a simple one, so the recursion ends after one step.
    const auto mixed = [&](Digits inner) { return wrapped(LargeText(ShownStyle(style, number), number, inner)); };

    switch (static_cast<Notation>(style.notation)) {
    case Notation::Standard:
        return wrapped(GroupMantissa(number, FixedDecimals, rounding)) + GetAbbreviation(number.exponent);
    case Notation::Scientific:
        return wrapped(ScientificText(number, decimals, rounding));
    case Notation::MixedScientific:
        return mixed(digits);
    case Notation::Engineering:
        return wrapped(EngineeringText(number, decimals, rounding));
    case Notation::MixedEngineering:
        return mixed({.mantissaDigits = decimals, .roundDown = digits.roundDown, .roundUp = digits.roundUp});
    case Notation::Logarithmic:
        return wrapped('e' + Grouped(Log10(Abs(number)), FixedDecimals, rounding));
    case Notation::Letter:
        // With three decimals a million, which is group 2, reads "1.000B": the second letter, not
        // billion.
        return wrapped(GroupMantissa(number, decimals, rounding) + LetterWord(number.exponent / GroupDigits));
    case Notation::Flask:
        return wrapped(DigitsAsFlasks(ScientificText(number, decimals, rounding)));
    case Notation::Plovnik:
        return "9+10=21?? how,";
    }
    // A saved number that names no notation gives an empty text.
    return {};
}

} // namespace

std::string Notate(const NumberStyle& style, LargeNumber number, Digits digits)
{
    if (!number.IsFinite())
        return ToFixed(number.mantissa, 0);
    const Rounding rounding = digits.Cut();
    // A carry moves the number itself to the next power, so that the suffix follows: 999,999,900
    // in Standard reads "1.000B", not "1000.000M". Rounding down must not raise, and at the
    // largest exponent there is no next power.
    if (number.exponent < LargeNumber::MaxExponent && rounding != Rounding::Down
        && (number.mantissa >= NearlyTen || (rounding == Rounding::Up && RaisesToNextPower(style, number, digits))))
        number = LargeNumber::Scientific(number.mantissa < 0 ? -1 : 1, number.exponent + 1);
    // Tested after the carry, which can cross the limit: unless rounded down, 999,999.9 has become
    // 1e6 and goes to `LargeText`.
    if (!IsPlain(number))
        return LargeText(style, number, digits);
    if (digits.moreDecimals && number.exponent <= TinyExponent)
        return mspace(style, ScientificText(number, digits.mantissaDigits, rounding), digits.monospace);
    if (rounding != Rounding::Nearest)
        return mspace(style, WithSeparators(CutDigits(number, digits.normalDigits, rounding)), digits.monospace);
    return mspace(style, Grouped(number.ToDouble(), digits.normalDigits), digits.monospace);
}

std::string NotateHeld(const NumberStyle& style, LargeNumber held, LargeNumber goal, Digits digits)
{
    // Overrides the caller's choice of rounding. For 1,708.585 beside 1,708.584, both are first
    // cut to "1,708.58"; the amount has reached the goal, so the goal's raised text "1,708.59" is
    // returned. At 1,708.60 the cut texts differ and the amount's own stands.
    digits.roundDown = true;
    digits.roundUp = false;
    std::string text = Notate(style, held, digits);
    // Reached, but in the goal's last shown digit, which the goal's text has raised.
    if (held >= goal && text == Notate(style, goal, digits)) {
        digits.roundDown = false;
        digits.roundUp = true;
        return Notate(style, goal, digits);
    }
    return text;
}

std::string NotateDouble(const NumberStyle& style, double number, Digits digits)
{
    const LargeNumber large = number;
    if (!large.IsFinite() || IsPlain(large))
        return Notate(style, large, digits);
    return mspace(style, ToFixed(large.mantissa, digits.mantissaDigits) + ExponentText(large.exponent),
                  digits.monospace);
}

std::string NotateDiscord(LargeNumber number)
{
    return !number.IsFinite() || IsPlain(number) ? Grouped(number.ToDouble()) : ScientificText(number, 2);
}

std::string GetAbbreviation(std::int64_t exponent)
{
    const std::int64_t group = std::max<std::int64_t>(exponent / GroupDigits, 0);
    if (FirstSuffixes.Has(group))
        return std::string(FirstSuffixes[group]);

    std::string name;
    int marker = 0;
    // A million, group 2, is illion 1. The name is built from the lowest three digits up, with
    // higher blocks put in front: 10^45 is group 15, illion 14, "Qa" and "Dc". A 64-bit exponent
    // gives at most seven blocks, within the ten markers.
    for (std::int64_t illion = group - 1; illion > 0; illion /= 1000, ++marker) {
        const std::int64_t part = illion % 1000;
        // A lone "one" before a marker is not written.
        std::string text(part == 1 && marker > 0 ? "" : Units[part % 10]);
        name.insert(0, text.append(Tens[part / 10 % 10]).append(Hundreds[part / 100]).append(GroupMarkers[marker]));
    }
    // 10^3003 is illion 1000: its low block is empty and the name is "MI-", so the dash goes.
    return name.ends_with('-') ? Slice(name, 0, -1) : name;
}

std::string mspace(const NumberStyle& style, std::string text, bool monospace)
{
    if (!monospace || !style.monospace)
        return text;
    constexpr std::string_view Open = "<mspace=0.6em>";
    constexpr std::string_view Close = "</mspace>";
    std::string wrapped;
    wrapped.reserve(Open.size() + text.size() + Close.size());
    wrapped.append(Open).append(text).append(Close);
    return wrapped;
}

std::string Grouped(double number, int decimals, Rounding rounding)
{
    // Separators go in last, as rounding can add a digit: 999.999 with two decimals turns into
    // "1000.00", then "1,000.00".
    return WithSeparators(rounding == Rounding::Nearest ? ToFixed(number, decimals)
                                                        : CutDigits(number, decimals, rounding));
}

std::string Percent(LargeNumber share, int decimals)
{
    return ToFixed(share * 100, decimals) + "%";
}

std::string ProgressPercent(LargeNumber share, int decimals)
{
    // With two decimals a share of 0.99999 gives "99.99%", where `Percent` gives "100.00%".
    return ToFixedDown(share * 100, decimals) + "%";
}

} // namespace zendrik::Methods
