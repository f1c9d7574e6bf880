#pragma once

#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

namespace zendrik {

struct TextStyle {
    /// None stands for the label's own colour.
    std::optional<QRgb> color;
    /// In units.
    qreal size = 0;
    /// The advance of every digit, in ems; 0 leaves the digits their own widths.
    qreal digitAdvance = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style, or one picture.
struct Span {
    QString text;
    QString picture;
    std::optional<QRgb> tint;
    TextStyle style;
};

/// Reads the tags `sprite`, `color`, `size`, `mspace`, `b` and `i`. A tag holds until it is closed or the text ends;
/// whatever is not a well-formed tag stays in the text.
std::vector<Span> ParseMarkup(QStringView markup, const TextStyle& base);

} // namespace zendrik
