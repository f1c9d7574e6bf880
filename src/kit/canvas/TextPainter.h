#pragma once

#include "kit/canvas/TextLayout.h"

#include <QCache>
#include <QImage>

namespace zendrik {

class Pictures;

/// Laid-out text in its box, with all that decides its pixels.
struct TextBlock {
    ShapedText text;
    TextLayout layout;
    QSizeF box;
    Qt::Alignment alignment;
    QRgb color = 0;
    bool lightEdge = true;
    qreal pixelScale = 1;

    /// The pixels it may touch, from the top left of the box.
    QRect Bounds() const;
};

/// Puts text together from glyph masks, each of which is drawn once for a size.
class TextPainter {
public:
    TextPainter(Typeface& typeface, Pictures& pictures);

    /// An image of the block's bounds.
    QImage Paint(const TextBlock& block);

private:
    struct MaskKey {
        char32_t character;
        /// Both in fractions of a pixel.
        int size;
        int shift;
        bool bold;
        bool italic;
        /// The glyph grown by the width of the light edge.
        bool edge;

        bool operator==(const MaskKey&) const = default;
        friend size_t qHash(const MaskKey& key, size_t seed)
        {
            return qHashMulti(seed, key.character, key.size, key.shift, key.bold, key.italic, key.edge);
        }
    };

    struct Mask {
        QImage coverage;
        /// From the pen.
        QPoint offset;
    };

    void PaintCharacter(QImage& image, QPointF pen, MaskKey key, QRgb color);
    void PaintPicture(QImage& image, QPointF pen, qreal size, const Span& span);
    Mask DrawMask(const MaskKey& key);

    Typeface& typeface;
    Pictures& pictures;
    QCache<MaskKey, Mask> masks;
};

} // namespace zendrik
