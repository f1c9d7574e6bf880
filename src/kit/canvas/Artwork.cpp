/*
 * Turns a picture's name and look into a raster node. A new name is first resolved to a natural
 * size, from which both Draw and PicturePlace work out the fitted rectangle; a new look only
 * redraws. Resolve does nothing while the item is not shown, and Shown calls it again.
 */
#include "kit/canvas/Artwork.h"

#include "kit/canvas/CanvasResources.h"
#include "kit/canvas/Nodes.h"
#include "kit/canvas/Raster.h"

#include <QQuickWindow>
#include <QThread>

namespace zendrik {
namespace {

// 8 MB and more, which the kept rasters hold poorly, and of which often only a part shows, as of the map's chart.
constexpr qint64 LargePixels = 1 << 21;

} // namespace

Artwork::Artwork(QQuickItem* parent) : CanvasItem(parent)
{
    connect(this, &Artwork::pictureChanged, this, &Artwork::Resolve);
    connect(this, &Artwork::lookChanged, this, &Artwork::Redraw);
}

void Artwork::Resolve()
{
    if (!IsShown())
        return;
    // An empty name clears the size, and without a size Draw gives no node.
    naturalSize = picture.isEmpty() ? QSizeF() : resources.pictures.NaturalSize(picture.toLower());
    update();
}

QRectF Artwork::PicturePlace() const
{
    if (naturalSize.isEmpty() || !(fill > 0))
        return {};
    const QSizeF room = size();
    // A picture of 100 by 50 in a box of 80 by 80 is drawn 80 by 40, 20 below the top. The
    // rectangle is that of the whole picture, even if `fill` hides some of it.
    const QSizeF drawn = stretch ? room : naturalSize.scaled(room, Qt::KeepAspectRatio);
    return {QPointF((room.width() - drawn.width()) / 2, (room.height() - drawn.height()) / 2), drawn};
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
    // Hidden rows are taken from the top: with a fill of 0.25, 150 of 200 rows are hidden. A fill
    // above 1 hides none.
    const int hiddenRows = qRound(pixels.height() * (1 - std::min(fill, 1.0)));

    const QString name = picture.toLower();
    const QRgb by = tint.rgba();
    // Holds copies of name, size and tint, so a later run does not depend on this item's
    // properties. The picture store is held by reference and has to outlive the function.
    const auto make = [&pictures = resources.pictures, name, pixels, by] { return pictures.Render(name, pixels, by); };
    Raster raster{.place = place, .shown = place.adjusted(0, hiddenRows, 0, 0), .pixelScale = pixelScale, .make = make};
    if (qint64(pixels.width()) * pixels.height() > LargePixels) {
        raster.makePart = [&pictures = resources.pictures, name, pixels, by](QRect area) {
            return pictures.RenderPart(name, pixels, by, area);
        };
        raster.makeAnywhere = resources.pictures.Renderer(name, pixels, by);
    } else if (UsesSoftwareRenderer(*window()) && QThread::currentThread() == thread() && IsInWindow()) {
        // The software renderer paints the pictures one after another, later in this frame: the work can start now,
        // for all of them together.
        resources.pictures.Prepare(name, pixels, by);
    }
    return ShowRaster(*window(), node, std::move(raster));
}

bool Artwork::IsInWindow() const
{
    return mapRectToScene(boundingRect()).intersects(QRectF(QPointF(), window()->size()));
}

} // namespace zendrik

#include "moc_Artwork.cpp"
