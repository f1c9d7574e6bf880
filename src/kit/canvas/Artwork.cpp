#include "kit/canvas/Artwork.h"

#include "kit/canvas/CanvasResources.h"
#include "kit/canvas/Raster.h"

namespace zendrik {

Artwork::Artwork(QQuickItem* parent) : CanvasItem(parent)
{
    connect(this, &Artwork::pictureChanged, this, &Artwork::Resolve);
    connect(this, &Artwork::lookChanged, this, &Artwork::Redraw);
}

void Artwork::Resolve()
{
    if (!IsShown())
        return;
    naturalSize = picture.isEmpty() ? QSizeF() : resources.pictures.NaturalSize(picture.toLower());
    update();
}

QSGNode* Artwork::Draw(QSGNode* node)
{
    if (naturalSize.isEmpty() || !(fill > 0))
        return nullptr;

    const qreal pixelScale = LimitPixelScale(PixelScale(), size());
    const QSizeF room = size() * pixelScale;
    const QSize pixels = (stretch ? room : naturalSize.scaled(room, Qt::KeepAspectRatio)).toSize();
    const QSizeF margin = (room - pixels) / 2;
    const QRect place(QPoint(qRound(margin.width()), qRound(margin.height())), pixels);
    const int hiddenRows = qRound(pixels.height() * (1 - std::min(fill, 1.0)));

    const auto make = [&pictures = resources.pictures, name = picture.toLower(), pixels, by = tint.rgba()] {
        return pictures.Render(name, pixels, by);
    };
    return ShowRaster(
        *window(), node,
        {.place = place, .shown = place.adjusted(0, hiddenRows, 0, 0), .pixelScale = pixelScale, .make = make});
}

} // namespace zendrik

#include "moc_Artwork.cpp"
