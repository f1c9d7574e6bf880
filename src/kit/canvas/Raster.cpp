/*
 * Turns a Raster into a scene graph node: one that paints the image with QPainter under the
 * software renderer, otherwise one that shows it as a texture. ShowRaster picks the node type and
 * fills a new or reused node. Both types place the image by the same two helpers: InUnits gives
 * the target in the item's units, Source the pixels to take from the image. The painted node can
 * leave making the image to Paint, which may first make just the part that shows while a worker
 * makes the whole.
 */
#include "kit/canvas/Raster.h"

#include "kit/canvas/Nodes.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThread>
#include <future>

namespace zendrik {
namespace {

constexpr qreal LongestSide = 4096;

QRectF InUnits(const Raster& raster)
{
    return QTransform::fromScale(1 / raster.pixelScale, 1 / raster.pixelScale).mapRect(QRectF(raster.shown));
}

QRect Source(const Raster& raster)
{
    // With `place` at (-3, 2) and `shown` at (0, 2), the source starts at pixel (3, 0) of the
    // image.
    return raster.shown.translated(-raster.place.topLeft());
}

class PaintedRaster : public PainterNode {
public:
    using PainterNode::PainterNode;

    void Show(Raster value, bool mayWait)
    {
        raster = std::move(value);
        // Waits for a whole image still in the making.
        whole = {};
        // A null part makes PaintPart choose its area afresh.
        part = {};
        image = mayWait ? QImage() : raster.make();
        Repaint(InUnits(raster));
    }

private:
    void Paint(QPainter& painter, const QTransform& toPixels) override
    {
        // The wait of zero seconds only asks whether the worker is done, so a part can still be
        // painted meanwhile.
        if (image.isNull() && whole.valid() && whole.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            image = whole.get();
            part = {};
        }
        if (image.isNull() && IsPixelForPixel(toPixels) && PaintPart(painter, toPixels))
            return;
        if (image.isNull()) {
            // Blocks until a running worker is done, rather than making the same image twice.
            image = whole.valid() ? whole.get() : raster.make();
            part = {};
        }

        if (IsPixelForPixel(toPixels)) {
            painter.drawImage(toPixels.map(QPointF()).toPoint() + raster.shown.topLeft(), image, Source(raster));
            return;
        }
        painter.setWorldTransform(toPixels, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(InUnits(raster), image, Source(raster));
    }

    /// Paints from a part of the image, made the first time; false if the part does not do.
    bool PaintPart(QPainter& painter, const QTransform& toPixels)
    {
        if (!raster.makePart)
            return false;
        // The image's top left, in the painter's pixels.
        const QPoint corner = toPixels.map(QPointF()).toPoint() + raster.place.topLeft();
        const QRect wanted = painter.clipBoundingRect().toAlignedRect().translated(-corner) & Source(raster);
        if (wanted.isEmpty())
            return true;
        if (part.isNull()) {
            // Most of it shows: the whole is made at once.
            const QSize size = raster.place.size();
            // For an image of 1000 x 1000, an area of 1000 x 500 is still made as a part, one of
            // 1000 x 501 is not. The products are 64 bits wide so that they cannot overflow.
            if (whole.valid() || 2 * qint64(wanted.width()) * wanted.height() > qint64(size.width()) * size.height())
                return false;
            // Started before the part is made, so that both are made at the same time.
            whole = std::async(std::launch::async, raster.makeAnywhere);
            partArea = wanted;
            part = raster.makePart(wanted);
        }
        // Once the view moves beyond the part, Paint needs the whole image.
        if (!partArea.contains(wanted))
            return false;
        painter.drawImage(corner + wanted.topLeft(), part, wanted.translated(-partArea.topLeft()));
        return true;
    }

    bool IsPixelForPixel(const QTransform& toPixels) const
    {
        // The scene graph multiplies its matrices in single precision.
        const auto matches = [this](qreal scale) { return std::abs(scale / raster.pixelScale - 1) < 1e-4; };
        // Over 4096 pixels this tolerance adds up to about 0.4 of a pixel. A mirrored scale is
        // negative and never matches.
        return !toPixels.isRotating() && matches(toPixels.m11()) && matches(toPixels.m22());
    }

    Raster raster;
    QImage image;
    std::future<QImage> whole;
    QImage part;
    QRect partArea;
};

class TexturedRaster : public SnappingNode {
public:
    explicit TexturedRaster(QQuickWindow& window) : SnappingNode(window), quad(window.createImageNode())
    {
        quad->setOwnsTexture(true);
        quad->setFiltering(QSGTexture::Linear);
        appendChildNode(quad);
    }

    void Show(const Raster& raster, const QQuickWindow& window)
    {
        const QImage image = raster.make();
        // An unchanged key means the same image, so the texture is kept and only the rectangles
        // are set.
        if (std::exchange(imageKey, image.cacheKey()) != image.cacheKey())
            quad->setTexture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        quad->setRect(InUnits(raster));
        quad->setSourceRect(Source(raster));
    }

private:
    QSGImageNode* quad;
    qint64 imageKey = 0;
};

} // namespace

qreal LimitPixelScale(qreal pixelScale, QSizeF size)
{
    // An item of 2000 x 500 gets at most 4096 / 2000 = 2.048, so 3 is lowered and 1.5 stays.
    return std::min(pixelScale, LongestSide / std::max(size.width(), size.height()));
}

QSGNode* ShowRaster(QQuickWindow& window, QSGNode* node, Raster raster)
{
    if (raster.shown.isEmpty())
        return nullptr;

    if (UsesSoftwareRenderer(window)) {
        // The cast is unchecked: a reused node must have been made under the same kind of
        // renderer.
        auto* painted = node ? static_cast<PaintedRaster*>(node) : new PaintedRaster(window);
        // A render thread may use the shared caches only now, while the main thread stands still.
        painted->Show(std::move(raster), QThread::currentThread() == window.thread());
        return painted;
    }
    auto* textured = node ? static_cast<TexturedRaster*>(node) : new TexturedRaster(window);
    textured->Show(raster, window);
    return textured;
}

} // namespace zendrik
