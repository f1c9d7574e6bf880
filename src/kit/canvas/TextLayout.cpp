#include "kit/canvas/TextLayout.h"

#include "kit/canvas/Typeface.h"

#include <cmath>

namespace zendrik {
namespace {

/// In ems.
constexpr qreal TabAdvance = 1.2;
/// In ems: digits set any closer would touch.
constexpr qreal LeastDigitAdvance = 0.6;
constexpr qreal LeastBoldDigitAdvance = 0.64;
/// In units. Shrinking goes by steps, so that labels share their glyphs and a running number rarely changes size.
constexpr qreal SizeStep = 0.25;
/// In units: a box that is made from the text's own size must hold it, whatever the rounding.
constexpr qreal Slack = 0.01;
/// An amount too wide for its box even at the least size goes this share of it lower, rather than be broken.
constexpr qreal WholeAmountShare = 0.8;

Glyph ShapeCharacter(char32_t character, int span, const TextStyle& style, Typeface& typeface)
{
    if (character == U'\t')
        return {.character = character, .span = span, .advance = TabAdvance * style.size};
    if (character < U' ')
        return {.character = character, .span = span};

    const qreal natural = typeface.Advance(character, style.bold);
    const bool fixed = style.digitAdvance > 0 && QChar::isDigit(character);
    const qreal advance =
        fixed ? std::max(style.digitAdvance, style.bold ? LeastBoldDigitAdvance : LeastDigitAdvance) : natural;
    return {.character = character,
            .span = span,
            .advance = advance * style.size,
            .offset = (advance - natural) / 2 * style.size};
}

/// Whether the word that starts at `begin` holds a digit: an amount, which is never broken across lines.
bool IsAmount(const std::vector<Glyph>& glyphs, int begin)
{
    for (int i = begin; i < std::ssize(glyphs) && !glyphs[i].IsBlank() && glyphs[i].character != U'\n'; ++i) {
        if (QChar::isDigit(glyphs[i].character))
            return true;
    }
    return false;
}

/// At full size, of the widest word that holds a digit.
qreal WidestAmount(const std::vector<Glyph>& glyphs)
{
    qreal widest = 0;
    qreal word = 0;
    bool amount = false;
    for (const Glyph& glyph : glyphs) {
        if (glyph.IsBlank() || glyph.character == U'\n') {
            word = 0;
            amount = false;
            continue;
        }
        word += glyph.advance;
        amount = amount || QChar::isDigit(glyph.character);
        if (amount)
            widest = std::max(widest, word);
    }
    return widest;
}

/// Where the line that starts at `begin` ends.
int LineEnd(const std::vector<Glyph>& glyphs, int begin, qreal width, Wrap wrap)
{
    qreal pen = 0;
    int wordsEnd = begin;
    int hyphenEnd = begin;
    for (int i = begin; i < std::ssize(glyphs); ++i) {
        const Glyph& glyph = glyphs[i];
        if (glyph.character == U'\n')
            return i;
        if (glyph.IsBlank() && i > begin && !glyphs[i - 1].IsBlank())
            wordsEnd = hyphenEnd = i;
        pen += glyph.advance;
        if (wrap == Wrap::Never || glyph.IsBlank() || pen <= width + Slack) {
            // A hyphen that begins a word, as in a negative number, keeps to it.
            if (glyph.character == U'-' && i > begin && !glyphs[i - 1].IsBlank())
                hyphenEnd = i + 1;
            continue;
        }
        if (wordsEnd > begin)
            return wordsEnd;
        // An amount longer than the line stays whole, and the text is made smaller instead.
        if (wrap >= Wrap::AfterHyphens && IsAmount(glyphs, begin)) {
            wrap = Wrap::AtBlanks;
            continue;
        }
        if (wrap >= Wrap::AfterHyphens && hyphenEnd > begin)
            return hyphenEnd;
        if (wrap == Wrap::Anywhere && i > begin)
            return i;
    }
    return std::ssize(glyphs);
}

Line MeasureLine(const ShapedText& text, int begin, int end)
{
    const auto sizeAt = [&](int i) { return text.spans[text.glyphs[i].span].style.size; };
    // An empty line is as high as the line break that makes it.
    Line line{.begin = begin, .end = end, .size = sizeAt(begin)};
    while (line.end > begin && text.glyphs[line.end - 1].IsBlank())
        --line.end;
    for (int i = begin; i < line.end; ++i) {
        line.width += text.glyphs[i].advance;
        line.size = std::max(line.size, sizeAt(i));
    }
    return line;
}

std::optional<TextLayout> TryScale(const ShapedText& text, QSizeF box, qreal scale, Wrap wrap)
{
    const QSizeF room = box / scale;
    TextLayout layout = BreakLines(text, room.width(), wrap);
    if (layout.extent.width() > room.width() + Slack || layout.extent.height() > room.height() + Slack)
        return {};
    layout.scale = scale;
    return layout;
}

/// The layout at the largest size that fits, from `largest` down to `smallest` by steps.
std::optional<TextLayout> Shrink(const ShapedText& text, const TextRoom& room, qreal largest, qreal smallest, Wrap wrap)
{
    std::optional<TextLayout> best;
    int fewestSteps = 0;
    int mostSteps = static_cast<int>(std::ceil((largest - smallest) / SizeStep));
    while (fewestSteps <= mostSteps) {
        const int steps = (fewestSteps + mostSteps) / 2;
        if (auto layout = TryScale(text, room.box, std::max(smallest, largest - steps * SizeStep) / room.size, wrap)) {
            best = std::move(layout);
            mostSteps = steps - 1;
        } else {
            fewestSteps = steps + 1;
        }
    }
    return best;
}

} // namespace

ShapedText Shape(std::vector<Span> spans, Typeface& typeface)
{
    ShapedText text{.spans = std::move(spans)};
    for (int index = 0; index < std::ssize(text.spans); ++index) {
        const Span& span = text.spans[index];
        if (!span.picture.isEmpty())
            text.glyphs.push_back(
                {.character = Glyph::Picture, .span = index, .advance = Glyph::PictureSide * span.style.size});

        char32_t previous = 0;
        for (const char32_t character : span.text.toUcs4()) {
            if (previous != 0)
                text.glyphs.back().advance += typeface.Kerning(previous, character, span.style.bold) * span.style.size;
            text.glyphs.push_back(ShapeCharacter(character, index, span.style, typeface));
            previous = character;
        }
    }
    return text;
}

TextLayout BreakLines(const ShapedText& text, qreal width, Wrap wrap)
{
    TextLayout layout;
    const int count = std::ssize(text.glyphs);
    for (int next = 0; next < count;) {
        const int end = LineEnd(text.glyphs, next, width, wrap);
        const Line& line = layout.lines.emplace_back(MeasureLine(text, next, end));
        layout.extent = {std::max(layout.extent.width(), line.width),
                         layout.extent.height() + line.size * Typeface::LineHeight};
        next = end;
        while (next < count && text.glyphs[next].IsBlank())
            ++next;
        if (next < count && text.glyphs[next].character == U'\n')
            ++next;
    }
    return layout;
}

TextLayout Fit(const ShapedText& text, const TextRoom& room)
{
    if (room.box.isEmpty() || !(room.size > 0))
        return {};
    const Wrap gently = room.wrap ? Wrap::AtBlanks : Wrap::Never;
    const Wrap forcibly = room.wrap ? Wrap::Anywhere : Wrap::Never;
    const qreal minimum = std::min(std::max(room.minimumSize, SizeStep), room.size);

    auto layout = TryScale(text, room.box, 1, gently);
    if (!layout)
        layout = Shrink(text, room, room.size, minimum, gently);
    // A long word reads better parted at its hyphens than broken anywhere.
    if (!layout && room.wrap)
        layout = Shrink(text, room, room.size, minimum, Wrap::AfterHyphens);
    if (!layout)
        layout = TryScale(text, room.box, minimum / room.size, forcibly);
    if (!layout && WidestAmount(text.glyphs) * minimum / room.size > room.box.width() - Slack)
        layout = Shrink(text, room, minimum, minimum * WholeAmountShare, forcibly);
    if (!layout) {
        layout = Shrink(text, room, minimum, SizeStep, forcibly).value_or(TextLayout());
        layout->squeezed = true;
    }
    return std::move(*layout);
}

} // namespace zendrik
