#include "core/Notation.h"

#include "core/Words.h"

#include <cmath>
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
constexpr auto Units = Table<std::string_view>({"", "U", "D", "T", "Qa", "Qt", "Sx", "Sp", "O", "N"});
constexpr auto Tens = Table<std::string_view>({"", "Dc", "Vg", "Tg", "Qd", "Qi", "Se", "St", "Og", "Nn"});
constexpr auto Hundreds = Table<std::string_view>({"", "Ce", "Dn", "Tc", "Qe", "Qu", "Sc", "Si", "Oe", "Ne"});
constexpr auto GroupMarkers = Table<std::string_view>({"", "MI-", "MC-", "NA-", "PC-", "FM-", "Sx", "Sp", "O", "N"});

std::string WithSeparators(std::string text)
{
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

std::string ScientificText(LargeNumber number, int decimals, bool down = false)
{
    if (down)
        return ToFixedDown(number.mantissa, decimals) + ExponentText(number.exponent);
    const double thousandths = std::floor(LargeNumber::Scientific(number.mantissa, FixedDecimals).ToDouble());
    return ToFixed(thousandths / PowersOfTen[FixedDecimals], decimals) + ExponentText(number.exponent);
}

/// The 12.346 of 12,345,678.
std::string GroupMantissa(LargeNumber number, int decimals, bool down = false)
{
    if (down)
        return ToFixedDown(LargeNumber::Scientific(number.mantissa, number.exponent % GroupDigits), decimals);
    return ToFixed(number.mantissa * PowersOfTen[number.exponent % GroupDigits], decimals);
}

std::string EngineeringText(LargeNumber number, int decimals, bool down)
{
    return GroupMantissa(number, decimals, down) + ExponentText(number.exponent - number.exponent % GroupDigits);
}

int LetterCount(std::int64_t number)
{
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
    const bool down = digits.roundDown;
    const auto wrapped = [&](std::string text) { return mspace(style, std::move(text), digits.monospace); };
    const auto mixed = [&](LargeNumber threshold, Notation above, Digits inner) {
        return wrapped(LargeText(style.With(number <= threshold ? Notation::Standard : above), number, inner));
    };

    switch (static_cast<Notation>(style.notation)) {
    case Notation::Standard:
        return wrapped(GroupMantissa(number, FixedDecimals, down)) + GetAbbreviation(number.exponent);
    case Notation::Scientific:
        return wrapped(ScientificText(number, decimals, down));
    case Notation::MixedScientific:
        return mixed(MixedThresholds[std::clamp(style.mixedNotation, 0, MixedThresholdCount - 1)].value,
                     Notation::Scientific, digits);
    case Notation::Engineering:
        return wrapped(EngineeringText(number, decimals, down));
    case Notation::MixedEngineering:
        return mixed(MixedEngineeringThreshold, Notation::Engineering, {.mantissaDigits = decimals, .roundDown = down});
    case Notation::Logarithmic:
        return wrapped('e' + Grouped(Log10(Abs(number)), FixedDecimals, down));
    case Notation::Letter:
        return wrapped(GroupMantissa(number, decimals, down) + LetterWord(number.exponent / GroupDigits));
    case Notation::Flask:
        return wrapped(DigitsAsFlasks(ScientificText(number, decimals, down)));
    case Notation::Plovnik:
        return "9+10=21?? how,";
    }
    return {};
}

} // namespace

std::string Notate(const NumberStyle& style, LargeNumber number, Digits digits)
{
    if (!number.IsFinite())
        return ToFixed(number.mantissa, 0);
    if (number.mantissa >= NearlyTen && number.exponent < LargeNumber::MaxExponent && !digits.roundDown)
        number = LargeNumber::Scientific(1, number.exponent + 1);
    if (!IsPlain(number))
        return LargeText(style, number, digits);
    if (digits.moreDecimals && number.exponent <= TinyExponent)
        return mspace(style, ScientificText(number, digits.mantissaDigits, digits.roundDown), digits.monospace);
    if (digits.roundDown)
        return mspace(style, WithSeparators(ToFixedDown(number, digits.normalDigits)), digits.monospace);
    return mspace(style, Grouped(number.ToDouble(), digits.normalDigits), digits.monospace);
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
    for (std::int64_t illion = group - 1; illion > 0; illion /= 1000, ++marker) {
        const std::int64_t part = illion % 1000;
        // A lone "one" before a marker is not written.
        std::string text(part == 1 && marker > 0 ? "" : Units[part % 10]);
        name.insert(0, text.append(Tens[part / 10 % 10]).append(Hundreds[part / 100]).append(GroupMarkers[marker]));
    }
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

std::string Grouped(double number, int decimals, bool down)
{
    return WithSeparators(down ? ToFixedDown(number, decimals) : ToFixed(number, decimals));
}

std::string Percent(LargeNumber share, int decimals)
{
    return ToFixed(share * 100, decimals) + "%";
}

} // namespace zendrik::Methods
