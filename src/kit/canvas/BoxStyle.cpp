#include "kit/canvas/BoxStyle.h"

#include <QHashFunctions>
#include <algorithm>
#include <cmath>

namespace zendrik {

QRgb BoxStyle::FillAt(qreal fraction) const
{
    if (top == bottom)
        return top;
    // Mixing premultiplied colours keeps a fade to transparent from turning grey.
    const auto mix = [&](int (*channel)(QRgb)) {
        return qRound(
            std::lerp(channel(qPremultiply(top)), channel(qPremultiply(bottom)), std::clamp(fraction, 0.0, 1.0)));
    };
    return qUnpremultiply(qRgba(mix(qRed), mix(qGreen), mix(qBlue), mix(qAlpha)));
}

BoxStyle BoxStyle::InPixels(qreal pixelScale, QSize size) const
{
    // In whole pixels, as the radius and the border are.
    const int wholeHalf = std::min(size.width(), size.height()) / 2;
    const auto half = static_cast<qreal>(wholeHalf);
    BoxStyle scaled = *this;
    scaled.radius = std::clamp(std::round(radius * pixelScale), 0.0, half);
    scaled.borderWidth = borderWidth > 0 ? std::min(std::max(1.0, std::round(borderWidth * pixelScale)), half) : 0;
    return scaled;
}

size_t qHash(const BoxStyle& style, size_t seed)
{
    return qHashMulti(seed, style.top, style.bottom, style.border, style.radius, style.borderWidth);
}

} // namespace zendrik
