/*
 * Paints boxes with QPainter. An upright box is snapped to whole pixels and put together from
 * plain rectangles and the four quarters of a small corner image, which is cached so that boxes of
 * the same look share it. Both parts take their measure from CornerSide, so that they meet without
 * a gap or an overlap. A rotated or upside-down box is painted as smooth paths instead.
 */
#include "kit/canvas/BoxPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zendrik {
namespace {

constexpr int KeptCornerBytes = 3 << 20;

int CornerSide(const BoxStyle& style)
{
    // A border can be wider than the radius: 6 against 4 needs squares of 6, or the border would
    // not fit into them.
    return static_cast<int>(std::max(style.radius, style.borderWidth));
}

QBrush FillBrush(const BoxStyle& style, qreal top, qreal height)
{
    if (style.top == style.bottom)
        return QColor::fromRgba(style.top);
    // Spans the whole box rather than the part being filled, so that the shading runs on from one
    // part to the next.
    QLinearGradient gradient(0, top, 0, top + height);
    gradient.setStops({{0, QColor::fromRgba(style.top)}, {1, QColor::fromRgba(style.bottom)}});
    return gradient;
}

/// Rounds each edge by itself, so that boxes that touch still do. A hairline keeps one pixel.
QRect Snap(const QRectF& exact)
{
    constexpr qreal Hairline = 0.25;
    const auto span = [](qreal from, qreal to) {
        // From 10.1 to 10.4 both ends round to 10, and pixel 10 is kept. From 10.1 to 10.2 is less
        // than a hairline: the width becomes 0 and Paint skips the box.
        if (qRound(from) == qRound(to) && to - from >= Hairline)
            return std::pair(static_cast<int>(std::floor((from + to) / 2)), 1);
        return std::pair(qRound(from), qRound(to) - qRound(from));
    };
    const auto [left, width] = span(exact.left(), exact.right());
    const auto [top, height] = span(exact.top(), exact.bottom());
    return {left, top, width, height};
}

/// How much of the pixel around `point` lies in a corner at the origin that is rounded by `radius`.
qreal Coverage(QPointF point, qreal radius)
{
    // The depth inside the edge, negative outside it. With a radius of 8, the pixel centred at
    // (2.5, 2.5) is 0.22 deep and covered by 0.72, while the one at (0.5, 0.5) lies 2.6 outside
    // and gets 0.
    const qreal depth = point.x() < radius && point.y() < radius
                            ? radius - std::hypot(radius - point.x(), radius - point.y())
                            : std::min(point.x(), point.y());
    return std::clamp(depth + 0.5, 0.0, 1.0);
}

QRgb CornerPixel(QPointF point, const BoxStyle& style, QRgb fill)
{
    const qreal inset = style.borderWidth;
    const qreal inner = Coverage(point - QPointF(inset, inset), std::max(0.0, style.radius - inset));
    // The border gets what the box covers and the fill does not. The two shares add up to 1 at
    // most, so no mixed channel can pass 255.
    const qreal ring = std::max(0.0, Coverage(point, style.radius) - inner);
    const QRgb inside = qPremultiply(fill);
    const QRgb border = qPremultiply(style.border);
    const auto mix = [&](int (*channel)(QRgb)) { return qRound(channel(inside) * inner + channel(border) * ring); };
    return qRgba(mix(qRed), mix(qGreen), mix(qBlue), mix(qAlpha));
}

void PaintStraightParts(QPainter& painter, const QRect& box, const BoxStyle& style)
{
    const int side = CornerSide(style);
    const int edge = static_cast<int>(style.borderWidth);
    const int across = box.width() - 2 * side;
    const int down = box.height() - 2 * side;
    const auto fill = [&](int x, int y, int width, int height, const QBrush& brush) {
        if (width > 0 && height > 0)
            painter.fillRect(box.x() + x, box.y() + y, width, height, brush);
    };

    if (qAlpha(style.top) > 0 || qAlpha(style.bottom) > 0) {
        const QBrush inside = FillBrush(style, box.top(), box.height());
        // The parts must not overlap, or a translucent colour would be laid on twice. For a box of
        // 100 by 40, with a side of 8 and an edge of 2, they are 84 by 6, 96 by 24 and 84 by 6.
        fill(side, edge, across, side - edge, inside);
        fill(edge, side, box.width() - 2 * edge, down, inside);
        fill(side, side + down, across, side - edge, inside);
    }
    if (edge > 0) {
        const QBrush border = QColor::fromRgba(style.border);
        fill(side, 0, across, edge, border);
        fill(0, side, edge, down, border);
        fill(box.width() - edge, side, edge, down, border);
        fill(side, box.height() - edge, across, edge, border);
    }
}

void PaintRotated(QPainter& painter, const QRectF& box, const BoxStyle& style)
{
    const qreal half = std::min(box.width(), box.height()) / 2;
    const auto outline = [&](qreal inset) {
        const qreal radius = std::max(0.0, std::min(style.radius, half) - inset);
        QPainterPath path;
        path.addRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
        return path;
    };
    // No wider than half the shorter side, beyond which the inner outline would turn inside out.
    const qreal edge = std::clamp(style.borderWidth, 0.0, half);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline(edge), FillBrush(style, box.top(), box.height()));
    if (edge > 0) {
        QPainterPath ring = outline(0);
        // Both outlines are in one path, whose default odd-even rule leaves the inside hollow.
        ring.addPath(outline(edge));
        painter.fillPath(ring, QColor::fromRgba(style.border));
    }
}

} // namespace

BoxPainter::BoxPainter() : corners(KeptCornerBytes) {}

void BoxPainter::Paint(QPainter& painter, const QTransform& toPixels, QSizeF size, const BoxStyle& style)
{
    // Upside down, the gradient has to run the other way. Mirrored left to right the box looks the
    // same, so that needs no special care.
    if (toPixels.isRotating() || toPixels.m22() < 0) {
        painter.setWorldTransform(toPixels, true);
        PaintRotated(painter, {{}, size}, style);
        return;
    }
    const QRect box = Snap(toPixels.mapRect(QRectF({}, size)));
    if (box.isEmpty())
        return;
    const BoxStyle inPixels = style.InPixels(toPixels.m22(), box.size());
    // Everything below lies on whole pixels, and the corner image brings its own smooth edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintStraightParts(painter, box, inPixels);
    PaintCorners(painter, box, inPixels);
}

void BoxPainter::PaintCorners(QPainter& painter, const QRect& box, const BoxStyle& style)
{
    const int side = CornerSide(style);
    if (side == 0)
        return;
    const QImage image = Corners(style, box.height());
    for (const int row : {0, 1}) {
        for (const int column : {0, 1}) {
            // Each quarter goes to its own corner: in a box 100 wide with a side of 8, the right
            // ones start at 92.
            const QPoint offset(column * (box.width() - side), row * (box.height() - side));
            painter.drawImage(box.topLeft() + offset, image, QRect(column * side, row * side, side, side));
        }
    }
}

/// The box with its straight parts taken out.
QImage BoxPainter::Corners(const BoxStyle& style, int boxHeight)
{
    // A plain fill has the same corners at any height, so such boxes share one entry. With a
    // gradient, the height decides how far the colour has run within the corner.
    const CornersKey key{style, style.top == style.bottom ? 0 : boxHeight};
    if (const QImage* kept = corners.object(key))
        return *kept;

    const int side = CornerSide(style);
    const int last = 2 * side - 1;
    QImage image(2 * side, 2 * side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y <= last; ++y) {
        // Rows count from the nearer edge: with a side of 8, rows 0 and 15 are both at 0.5. In a
        // box 40 high their colours are taken at 0.5 / 40 and 1 - 0.5 / 40.
        const qreal fromEdge = std::min(y, last - y) + 0.5;
        const QRgb fill = style.FillAt(y < side ? fromEdge / boxHeight : 1 - fromEdge / boxHeight);
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            row[x] = row[last - x] = CornerPixel({x + 0.5, fromEdge}, style, fill);
    }
    // The cache owns its copy and may delete it, at once if it exceeds the whole budget. So the
    // local image is returned, which shares the same pixels.
    corners.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace zendrik
