#pragma once

#include "kit/canvas/Markup.h"

#include <QSizeF>

namespace zendrik {

class Typeface;

/// One character or picture. Lengths are in units at the text's full size.
struct Glyph {
    static constexpr char32_t Picture = U'\uFFFC';
    /// The side of a picture's square, in ems.
    static constexpr qreal PictureSide = 1.2;

    char32_t character = 0;
    int span = 0;
    qreal advance = 0;
    /// From the pen to where the glyph is drawn.
    qreal offset = 0;

    bool IsBlank() const { return character == U' ' || character == U'\t'; }
};

/// Text that is measured, but not yet broken into lines.
struct ShapedText {
    std::vector<Span> spans;
    std::vector<Glyph> glyphs;
};

struct Line {
    /// The glyphs from `begin` up to, but without, `end`.
    int begin = 0;
    int end = 0;
    qreal width = 0;
    /// Of its largest glyph.
    qreal size = 0;
};

struct TextLayout {
    std::vector<Line> lines;
    /// At full size, like the lines.
    QSizeF extent{0, 0};
    /// By how much the text is shrunk.
    qreal scale = 1;
    /// The text fits only below its minimum size.
    bool squeezed = false;
};

/// Where a line may end. Each allows what the one before it does.
enum class Wrap { Never, AtBlanks, AfterHyphens, Anywhere };

struct TextRoom {
    QSizeF box;
    qreal size = 0;
    qreal minimumSize = 0;
    bool wrap = true;
};

ShapedText Shape(std::vector<Span> spans, Typeface& typeface);

/// Lines at full size. With `Wrap::AfterHyphens` or `Wrap::Anywhere` a word is broken only if it is longer than a whole
/// line, after its last hyphen that fits if it has one. A word with a digit in it, an amount, is never broken.
TextLayout BreakLines(const ShapedText& text, qreal width, Wrap wrap);

/// The largest layout that stays in the box: shrunk if need be, then with long words broken (after a hyphen before
/// anywhere else), at last squeezed. An amount is never broken: one too wide for the box at the least size is made a
/// little smaller still before the text counts as squeezed.
TextLayout Fit(const ShapedText& text, const TextRoom& room);

} // namespace zendrik
