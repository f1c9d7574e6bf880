#include "kit/canvas/TextPainter.h"

#include "kit/canvas/Pictures.h"
#include "kit/canvas/Typeface.h"

#include <QPainter>
#include <cmath>

namespace zendrik {
namespace {

constexpr int KeptMaskBytes = 2 << 20;
/// Glyphs are sized and placed in quarters of a pixel.
constexpr int Subpixels = 4;
constexpr qreal Slant = 0.18;
constexpr QRgb EdgeColor = 0xffc9d1ee;
/// In ems, like the reach of slanted and accented glyphs beyond their line.
constexpr qreal EdgeWidth = 0.07;
constexpr qreal Overhang = 0.15;

/// Pure red is hard to read on blue.
QRgb Readable(QRgb color)
{
    constexpr QRgb PureRed = 0xff0000;
    constexpr QRgb SoftRed = 0xff4d5e;
    return (color & RGB_MASK) == PureRed ? (color & ~RGB_MASK) | SoftRed : color;
}

bool IsTooDark(QRgb color)
{
    constexpr int DarkestReadable = 56;
    return qGray(color) < DarkestReadable;
}

qreal Aligned(qreal spare, Qt::Alignment alignment, Qt::AlignmentFlag centre, Qt::AlignmentFlag far)
{
    if (alignment.testFlag(centre))
        return spare / 2;
    return alignment.testFlag(far) ? spare : 0;
}

/// In pixels, like Top.
qreal Left(const TextBlock& block, qreal width)
{
    const qreal spare = block.box.width() - width * block.layout.scale;
    return Aligned(spare, block.alignment, Qt::AlignHCenter, Qt::AlignRight) * block.pixelScale;
}

qreal Top(const TextBlock& block)
{
    const qreal spare = block.box.height() - block.layout.extent.height() * block.layout.scale;
    return Aligned(spare, block.alignment, Qt::AlignVCenter, Qt::AlignBottom) * block.pixelScale;
}

/// Calls `visit(glyph, span, pen, size)` for all that leaves ink, in pixels, with the pen on a whole row.
void VisitGlyphs(const TextBlock& block, const auto& visit)
{
    const qreal scale = block.layout.scale * block.pixelScale;
    qreal top = Top(block);
    for (const Line& line : block.layout.lines) {
        const qreal baseline = std::round(top + line.size * Typeface::Ascent * scale);
        qreal pen = Left(block, line.width);
        for (int i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = block.text.glyphs[i];
            const Span& span = block.text.spans[glyph.span];
            if (glyph.character > U' ')
                visit(glyph, span, QPointF(pen + glyph.offset * scale, baseline), span.style.size * scale);
            pen += glyph.advance * scale;
        }
        top += line.size * Typeface::LineHeight * scale;
    }
}

/// Multiplies all four channels by `factor` / 255, two at a time.
QRgb Scaled(QRgb pixel, uint factor)
{
    constexpr uint Alternate = 0x00ff00ff;
    const auto scale = [factor](uint pair) {
        const uint product = pair * factor + 0x00800080;
        return (product + (product >> 8 & Alternate)) >> 8 & Alternate;
    };
    return scale(pixel & Alternate) | scale(pixel >> 8 & Alternate) << 8;
}

/// Lays `source` over the image; `ink` gives the premultiplied colour of a source pixel.
/// For pieces this small, setting up a QPainter would cost more than the blending.
template <typename Pixel>
void Blend(QImage& image, QPoint at, const QImage& source, const auto& ink)
{
    const QRect area = QRect(at, source.size()) & image.rect();
    const int width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Pixel* from = reinterpret_cast<const Pixel*>(source.constScanLine(y - at.y())) + (area.x() - at.x());
        QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y)) + area.x();
        for (int x = 0; x < width; ++x) {
            if (from[x] == 0)
                continue;
            const QRgb over = ink(from[x]);
            to[x] = to[x] == 0 ? over : over + Scaled(to[x], 255 - qAlpha(over));
        }
    }
}

} // namespace

QRect TextBlock::Bounds() const
{
    if (layout.extent.isEmpty())
        return {};
    const qreal scale = layout.scale * pixelScale;
    qreal margin = 0;
    for (const Line& line : layout.lines)
        margin = std::max(margin, line.size * scale * Overhang);
    const QRectF lines(QPointF(Left(*this, layout.extent.width()), Top(*this)), layout.extent * scale);
    return lines.adjusted(-margin, -margin / 2, margin, margin / 2).toAlignedRect();
}

TextPainter::TextPainter(Typeface& typeface, Pictures& pictures)
    : typeface(typeface), pictures(pictures), masks(KeptMaskBytes)
{
}

QImage TextPainter::Paint(const TextBlock& block)
{
    const QRect bounds = block.Bounds();
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);

    // All edges go first, so that none covers a neighbouring glyph.
    for (const bool edge : {true, false}) {
        VisitGlyphs(block, [&](const Glyph& glyph, const Span& span, QPointF pen, qreal size) {
            const QRgb color = Readable(span.style.color.value_or(block.color));
            if (edge && !(block.lightEdge && IsTooDark(color) && span.picture.isEmpty()))
                return;
            pen -= bounds.topLeft();
            if (!span.picture.isEmpty())
                return PaintPicture(image, pen, size, span);
            const MaskKey key{.character = glyph.character,
                              .size = qRound(size * Subpixels),
                              .bold = span.style.bold,
                              .italic = span.style.italic,
                              .edge = edge};
            PaintCharacter(image, pen, key, edge ? Scaled(EdgeColor, qAlpha(color)) : qPremultiply(color));
        });
    }
    return image;
}

void TextPainter::PaintCharacter(QImage& image, QPointF pen, MaskKey key, QRgb color)
{
    const int column = static_cast<int>(std::floor(pen.x()));
    key.shift = static_cast<int>((pen.x() - column) * Subpixels);
    const auto stamp = [&](const Mask& mask) {
        Blend<uchar>(image, QPoint(column, qRound(pen.y())) + mask.offset, mask.coverage,
                     [color](uchar coverage) { return Scaled(color, coverage); });
    };
    if (const Mask* kept = masks.object(key))
        return stamp(*kept);

    const Mask mask = DrawMask(key);
    stamp(mask);
    masks.insert(key, new Mask(mask), mask.coverage.sizeInBytes() + sizeof(Mask));
}

void TextPainter::PaintPicture(QImage& image, QPointF pen, qreal size, const Span& span)
{
    const QSizeF natural = pictures.NaturalSize(span.picture);
    if (natural.isEmpty())
        return;
    const qreal side = Glyph::PictureSide * size;
    const QSize pixels = natural.scaled(side, side, Qt::KeepAspectRatio).toSize();
    const QPointF centre = pen + QPointF(side, -Typeface::CapHeight * size) / 2;
    const QPoint corner = (centre - QPointF(pixels.width(), pixels.height()) / 2).toPoint();
    Blend<QRgb>(image, corner, pictures.Render(span.picture, pixels, span.tint.value_or(Pictures::NoTint)),
                [](QRgb pixel) { return pixel; });
}

TextPainter::Mask TextPainter::DrawMask(const MaskKey& key)
{
    const qreal size = qreal(key.size) / Subpixels;
    const qreal slant = key.italic ? Slant * size : 0;
    // Slanting about the middle of a capital keeps the glyph over its own advance.
    const qreal shift = qreal(key.shift) / Subpixels - slant * Typeface::CapHeight / 2;
    const QPainterPath outline =
        QTransform(size, 0, -slant, size, shift, 0).map(typeface.Outline(key.character, key.bold));
    const qreal grow = key.edge ? std::max(0.8, EdgeWidth * size) : 0;
    const QRect area = outline.boundingRect().adjusted(-grow, -grow, grow, grow).toAlignedRect();
    if (area.isEmpty())
        return {};

    QImage coverage(area.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    // An image keeps the engine of the painter that drew on it, a few kilobytes, for its life: more than most masks.
    // The painter draws through a second image over the same pixels, which takes the engine with it.
    QImage canvas(coverage.bits(), coverage.width(), coverage.height(), coverage.bytesPerLine(), coverage.format());
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.fillPath(outline, Qt::black);
    if (key.edge)
        painter.strokePath(outline, QPen(Qt::black, 2 * grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.end();
    return {.coverage = coverage, .offset = area.topLeft()};
}

} // namespace zendrik
