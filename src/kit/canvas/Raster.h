#pragma once

#include <QImage>
#include <functional>

class QQuickWindow;
class QSGNode;

namespace zendrik {

/// An image made for the screen's own pixels. All measures are in pixels from the item's top left.
struct Raster {
    /// Where the image lies.
    QRect place;
    /// The part of `place` that is drawn.
    QRect shown;
    qreal pixelScale = 1;
    /// Called at most once, and perhaps never for an item that is scrolled out of view.
    std::function<QImage()> make;
    /// For a large image, of which often little shows: makes the part within an area of the image's pixels. The first
    /// painting then makes only what it shows, while `makeAnywhere` makes the whole image on a worker thread.
    std::function<QImage(QRect)> makePart;
    /// Makes what `make` makes, on any thread.
    std::function<QImage()> makeAnywhere;
};

/// Lowers a pixel scale until an item of this size makes a raster that any device can hold.
qreal LimitPixelScale(qreal pixelScale, QSizeF size);

/// Puts the raster into `node`, which is null or came from here. Returns null if there is nothing to show.
QSGNode* ShowRaster(QQuickWindow& window, QSGNode* node, Raster raster);

} // namespace zendrik
