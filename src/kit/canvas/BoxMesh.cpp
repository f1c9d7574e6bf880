/*
 * Builds a box from nested rings of points, joined by triangles across which the colours blend.
 * Show brings the style to pixels, chooses the rings, and works in pixels until it divides each
 * point back to item units. All rings have equally many points, at the same corners and turns, so
 * that point i of one ring can be joined to point i of the next.
 */
#include "kit/canvas/BoxMesh.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace zendrik {
namespace {

constexpr int CornerCount = 4;

/// An outline of the box, some pixels inside its edge. Colours blend from one ring to the next.
struct Ring {
    enum class Paint { Nothing, Border, Fill };

    qreal inset;
    Paint paint;
};

std::vector<Ring> RingsOf(const BoxStyle& style)
{
    using enum Ring::Paint;
    // Half a pixel to either side of an edge makes a blend one pixel wide, centred on it. A border
    // of 3 gives insets of -0.5, 0.5, 2.5 and 3.5.
    const qreal edge = style.borderWidth;
    if (edge == 0)
        return {{-0.5, Nothing}, {0.5, Fill}};
    return {{-0.5, Nothing}, {0.5, Border}, {edge - 0.5, Border}, {edge + 0.5, Fill}};
}

/// Clockwise from the right end of the bottom right corner.
QPointF RingPoint(QSize size, qreal boxRadius, qreal inset, int corner, qreal turn)
{
    // Around a radius of 8, the ring at -0.5 gets 8.5 and the one at 3.5 gets 4.5, both with their
    // centre at depth 8. A square box is treated apart, as its outer ring would otherwise become
    // round.
    const qreal radius = boxRadius > 0 ? std::max(0.0, boxRadius - inset) : 0;
    const qreal depth = inset + radius;
    // Corners run bottom right, bottom left, top left, top right: y grows downwards, so a growing
    // angle turns clockwise.
    const bool right = corner == 0 || corner == CornerCount - 1;
    const bool bottom = corner < CornerCount / 2;
    const QPointF centre(right ? size.width() - depth : depth, bottom ? size.height() - depth : depth);
    const qreal angle = (corner + turn) * std::numbers::pi / 2;
    return centre + radius * QPointF(std::cos(angle), std::sin(angle));
}

QRgb RingColor(const Ring& ring, const BoxStyle& style, qreal heightFraction)
{
    if (ring.paint == Ring::Paint::Nothing)
        return 0;
    return qPremultiply(ring.paint == Ring::Paint::Border ? style.border : style.FillAt(heightFraction));
}

/// Bands between neighbouring rings, then a fan over the innermost one.
std::vector<int> Triangulate(int ringCount, int ringLength)
{
    std::vector<int> indices;
    const int innermost = (ringCount - 1) * ringLength;
    // Two triangles for each step, the modulo closing the ring. A square box without a border has
    // 2 rings of 8 points: 48 indices for the band and 18 for the fan.
    for (int first = 0; first < innermost; first += ringLength) {
        for (int i = 0; i < ringLength; ++i) {
            const int from = first + i;
            const int to = first + (i + 1) % ringLength;
            indices.insert(indices.end(), {from, to, from + ringLength, to, to + ringLength, from + ringLength});
        }
    }
    for (int i = 1; i + 1 < ringLength; ++i)
        indices.insert(indices.end(), {innermost, innermost + i, innermost + i + 1});
    return indices;
}

} // namespace

BoxMesh::BoxMesh(const QQuickWindow& window)
    : SnappingNode(window), geometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0)
{
    geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    triangles.setGeometry(&geometry);
    triangles.setMaterial(&material);
    // The node is a member of this object, so the scene graph must not delete it.
    triangles.setFlag(OwnedByParent, false);
    appendChildNode(&triangles);
}

void BoxMesh::Show(QSizeF size, const BoxStyle& style, qreal pixelScale)
{
    // At least one pixel each way, as the height is a divisor below.
    const QSize pixels = (size * pixelScale).toSize().expandedTo({1, 1});
    const BoxStyle inPixels = style.InPixels(pixelScale, pixels);
    const std::vector<Ring> rings = RingsOf(inPixels);
    // Growing with the root of the radius keeps the chords within a tenth of a pixel of the box's
    // arc. A radius of 16 gets 9 steps.
    const int arcSteps = 1 + static_cast<int>(2 * std::sqrt(inPixels.radius));
    const int ringLength = CornerCount * (arcSteps + 1);
    const std::vector<int> indices = Triangulate(std::ssize(rings), ringLength);

    geometry.allocate(std::ssize(rings) * ringLength, std::ssize(indices));
    // Indices have 16 bits, enough for 65536 points. Even a radius of 1000 pixels with a border
    // takes only 4 * 4 * 65 = 1040.
    std::copy(indices.begin(), indices.end(), geometry.indexDataAsUShort());
    QSGGeometry::ColoredPoint2D* vertex = geometry.vertexDataAsColoredPoint2D();
    for (const Ring& ring : rings) {
        for (int i = 0; i < ringLength; ++i, ++vertex) {
            // With 9 steps a corner has 10 points, both ends included, so point 23 is step 3 of
            // corner 2.
            const auto [corner, step] = std::div(i, arcSteps + 1);
            const QPointF point = RingPoint(pixels, inPixels.radius, ring.inset, corner, qreal(step) / arcSteps);
            const QRgb color = RingColor(ring, inPixels, point.y() / pixels.height());
            vertex->set(point.x() / pixelScale, point.y() / pixelScale, qRed(color), qGreen(color), qBlue(color),
                        qAlpha(color));
        }
    }
    triangles.markDirty(DirtyGeometry);
}

} // namespace zendrik
