#pragma once

#include "kit/canvas/BoxStyle.h"

#include <QCache>
#include <QImage>

namespace zendrik {

/// Paints boxes from four shared corner pieces and plain rectangles.
class BoxPainter {
public:
    BoxPainter();

    /// The painter is in device pixels; `toPixels` leads there from the units of the size and the style.
    void Paint(QPainter& painter, const QTransform& toPixels, QSizeF size, const BoxStyle& style);

private:
    struct CornersKey {
        BoxStyle style;
        /// Matters to a gradient only; 0 otherwise.
        int boxHeight;

        bool operator==(const CornersKey&) const = default;
        friend size_t qHash(const CornersKey& key, size_t seed) { return qHash(key.style, seed) ^ key.boxHeight; }
    };

    void PaintCorners(QPainter& painter, const QRect& box, const BoxStyle& style);
    QImage Corners(const BoxStyle& style, int boxHeight);

    QCache<CornersKey, QImage> corners;
};

} // namespace zendrik
