#pragma once

#include <QFont>
#include <QHash>
#include <QPainterPath>

namespace zendrik {

/// The game's typeface in its two weights, measured in ems. Each answer is asked of Qt once.
class Typeface {
public:
    static constexpr qreal Ascent = 0.96;
    static constexpr qreal LineHeight = 1.2;
    static constexpr qreal CapHeight = 0.727;

    Typeface();

    qreal Advance(char32_t character, bool bold);
    /// What to add to the advance of `left` when `right` follows.
    qreal Kerning(char32_t left, char32_t right, bool bold);
    /// With the pen at the origin.
    QPainterPath Outline(char32_t character, bool bold);

private:
    struct Weight {
        QFont font;
        QHash<char32_t, qreal> advances;
        QHash<std::pair<char32_t, char32_t>, qreal> kernings;
        QHash<char32_t, QPainterPath> outlines;
    };

    Weight& WeightOf(bool bold) { return bold ? semiBold : regular; }

    Weight regular;
    Weight semiBold;
};

} // namespace zendrik
