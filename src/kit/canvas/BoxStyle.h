#pragma once

#include <QColor>
#include <QSize>

namespace zendrik {

/// How a rounded rectangle looks. The fill lies inside the border, not under it.
struct BoxStyle {
    QRgb top = 0;
    QRgb bottom = 0;
    QRgb border = 0;
    qreal radius = 0;
    qreal borderWidth = 0;

    bool operator==(const BoxStyle&) const = default;

    /// The fill's colour at a fraction of the height.
    QRgb FillAt(qreal fraction) const;
    /// The same look in whole pixels, for a box of this many pixels.
    BoxStyle InPixels(qreal pixelScale, QSize size) const;
};

size_t qHash(const BoxStyle& style, size_t seed);

} // namespace zendrik
