/*
 * Turns tagged text into spans in one pass from left to right. The parser carries the current
 * style: an opening tag replaces one field of it and puts the former value on that field's own
 * stack, and a closing tag brings it back. Text takes whatever style stands when it is reached. As
 * the stacks are separate, tags of different kinds may overlap without nesting properly.
 */
#include "kit/canvas/Markup.h"

#include "core/Array.h"

#include <QColor>
#include <cmath>

namespace zendrik {
namespace {

struct NamedColor {
    QStringView name;
    QRgb color;
};

// Lighter than their namesakes, to be read on dark panels.
constexpr auto NamedColors = Table<NamedColor>({
    {u"red", 0xffff5c5c},
    {u"orange", 0xffffa040},
    {u"yellow", 0xffffe94a},
    {u"green", 0xff4ce675},
    {u"blue", 0xff5aa9ff},
    {u"purple", 0xffc383ff},
    {u"pink", 0xffff7ad9},
    {u"white", 0xffffffff},
    {u"grey", 0xff9aa2bd},
    {u"gray", 0xff9aa2bd},
    {u"black", 0xff000000},
});

constexpr qreal LargestSize = 500;

bool Is(QStringView text, QStringView word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

QStringView Unquoted(QStringView text)
{
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    return text.size() >= 2 && text.front() == u'"' && text.back() == u'"' ? text.sliced(1, text.size() - 2) : text;
}

struct Attribute {
    QStringView name;
    QStringView value;
};

Attribute ReadAttribute(QStringView text)
{
    const qsizetype equals = text.indexOf(u'=');
    // Without an equals sign the value stays empty, which neither a colour nor a length accepts,
    // so a bare "color" tag remains text.
    if (equals < 0)
        return {.name = text};
    return {.name = text.first(equals), .value = Unquoted(text.sliced(equals + 1))};
}

/// RGB, RGBA, RRGGBB or RRGGBBAA.
std::optional<QRgb> ReadHexColor(QStringView digits)
{
    bool valid = false;
    const uint value = digits.toUInt(&valid, 16);
    // Up to four digits give one digit to a channel, more give two. Five or seven digits leave a
    // remainder and are refused; one or two give too few channels.
    const int width = digits.size() > 4 ? 2 : 1;
    const int channels = digits.size() / width;
    if (!valid || digits.size() % width != 0 || channels < 3 || channels > 4)
        return {};
    // The largest value of a channel, 15 or 255, serves as both mask and divisor. In "f80" the
    // second channel is 8, which becomes 8 * 255 / 15 = 136.
    const int full = (1 << 4 * width) - 1;
    const auto channel = [&](int i) { return (value >> 4 * width * (channels - 1 - i) & full) * 255 / full; };
    return qRgba(channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 255);
}

std::optional<QRgb> ReadColor(QStringView text)
{
    if (text.startsWith(u'#'))
        return ReadHexColor(text.sliced(1));
    for (const NamedColor& named : NamedColors) {
        if (Is(text, named.name))
            return named.color;
    }
    // Reached only when the table has no match, so its lighter shades win over Qt's colours of the
    // same name.
    const QColor other = QColor::fromString(text);
    return other.isValid() ? std::optional(other.rgba()) : std::nullopt;
}

/// Units as "12", or measured against `reference` as "150%", "0.6em", "+2" or "-2".
std::optional<qreal> ReadLength(QStringView text, qreal reference)
{
    bool valid = false;
    qreal length = 0;
    if (text.endsWith(u'%'))
        length = reference * text.chopped(1).toDouble(&valid) / 100;
    else if (text.endsWith(u"em"))
        length = reference * text.chopped(2).toDouble(&valid);
    else
        length = text.toDouble(&valid) + (text.startsWith(u'+') || text.startsWith(u'-') ? reference : 0);
    // With a reference of 20, "150%" gives 30, "0.6em" gives 12 and "-2" gives 18, while "-25"
    // comes to -5 and is refused.
    return valid && length > 0 && length <= LargestSize ? std::optional(length) : std::nullopt;
}

/// The values of one kind of tag that are open, innermost last.
template <typename T>
class Nesting {
public:
    // Without a value neither the style nor the stack changes, and the false result leaves the tag
    // in the text.
    bool Open(T& current, const std::optional<T>& value)
    {
        if (value)
            outer.push_back(std::exchange(current, *value));
        return value.has_value();
    }

    /// A closing tag that closes nothing is dropped.
    bool Close(T& current)
    {
        if (!outer.empty()) {
            current = outer.back();
            outer.pop_back();
        }
        return true;
    }

private:
    std::vector<T> outer;
};

class Parser {
public:
    explicit Parser(const TextStyle& base) : baseSize(base.size), style(base) {}

    std::vector<Span> Parse(QStringView rest)
    {
        while (!rest.isEmpty()) {
            const qsizetype end = rest.front() == u'<' ? rest.indexOf(u'>') : -1;
            if (end > 0 && ReadTag(rest.sliced(1, end - 1))) {
                rest = rest.sliced(end + 1);
                continue;
            }
            // The search starts past the first character, so a "<" that opened no tag becomes text
            // and the loop moves on. "<x>hi<b>" yields the text "<x>hi", then the tag.
            const qsizetype next = rest.indexOf(u'<', 1);
            const qsizetype length = next < 0 ? rest.size() : next;
            AddText(rest.first(length));
            rest = rest.sliced(length);
        }
        return std::move(spans);
    }

private:
    void AddText(QStringView text)
    {
        // Text joins the last span if the style is equal, so rejected tags and empty pairs such as
        // "<b></b>" do not split it. A picture always ends a span.
        if (spans.empty() || !spans.back().picture.isEmpty() || spans.back().style != style)
            spans.push_back({.style = style});
        spans.back().text += text;
    }

    bool ReadTag(QStringView tag)
    {
        if (tag.startsWith(u'/'))
            return Close(tag.sliced(1));
        if (tag.startsWith(u"sprite", Qt::CaseInsensitive))
            return ReadSprite(tag);
        if (Is(tag, u"b"))
            return bolds.Open(style.bold, true);
        if (Is(tag, u"i"))
            return italics.Open(style.italic, true);

        const auto [name, value] = ReadAttribute(tag);
        if (Is(name, u"color")) {
            const auto color = ReadColor(value);
            // The style's colour is itself optional, hence the second wrapping. The check before
            // it keeps an unreadable colour from opening as the label's own.
            return color && colors.Open(style.color, std::make_optional(color));
        }
        // Measured against the base size, not the current one: with a base of 20, "50%" inside
        // "200%" is 10, not 20.
        if (Is(name, u"size"))
            return sizes.Open(style.size, ReadLength(value, baseSize));
        if (Is(name, u"mspace")) {
            const auto advance = ReadLength(value, style.size);
            // Stored relative to the current size: 12 units at size 20 become 0.6 ems.
            return advance && advances.Open(style.digitAdvance, *advance / style.size);
        }
        return false;
    }

    bool Close(QStringView name)
    {
        // Closing a known tag succeeds even if none is open, so the chain stops at the first
        // matching name. Only an unknown name gives false and stays in the text.
        return (Is(name, u"color") && colors.Close(style.color)) || (Is(name, u"size") && sizes.Close(style.size))
               || (Is(name, u"mspace") && advances.Close(style.digitAdvance))
               || (Is(name, u"b") && bolds.Close(style.bold)) || (Is(name, u"i") && italics.Close(style.italic));
    }

    bool ReadSprite(QStringView tag)
    {
        QStringView sheet;
        int index = 0;
        std::optional<QRgb> tint;
        // Words are split at spaces before quotes are removed, so a quoted value cannot contain a
        // space. One unknown or unreadable word rejects the whole tag, while a colour of just "#"
        // means no tint.
        for (const QStringView word : tag.tokenize(u' ', Qt::SkipEmptyParts)) {
            const auto [name, value] = ReadAttribute(word);
            bool valid = true;
            if (Is(name, u"sprite"))
                sheet = value;
            else if (Is(name, u"index"))
                index = value.toInt(&valid);
            else if (Is(name, u"color"))
                valid = (tint = ReadColor(value)) || value == u"#";
            else
                valid = false;
            if (!valid)
                return false;
        }
        if (sheet.isEmpty() || sheet.contains(u'"'))
            return false;
        // Pictures are named in lower case, so a sheet "FlaskSheet" with index 3 becomes
        // "flasksheet/3". Without an index it is 0.
        spans.push_back(
            {.picture = sheet.toString().toLower() + u'/' + QString::number(index), .tint = tint, .style = style});
        return true;
    }

    qreal baseSize;
    TextStyle style;
    Nesting<std::optional<QRgb>> colors;
    Nesting<qreal> sizes;
    Nesting<qreal> advances;
    Nesting<bool> bolds;
    Nesting<bool> italics;
    std::vector<Span> spans;
};

} // namespace

std::vector<Span> ParseMarkup(QStringView markup, const TextStyle& base)
{
    return Parser(base).Parse(markup);
}

} // namespace zendrik
