#include "kit/canvas/Raster.h"

#include "kit/canvas/Nodes.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThread>

namespace zendrik {
namespace {

constexpr qreal LongestSide = 4096;

QRectF InUnits(const Raster& raster)
{
    return QTransform::fromScale(1 / raster.pixelScale, 1 / raster.pixelScale).mapRect(QRectF(raster.shown));
}

QRect Source(const Raster& raster)
{
    return raster.shown.translated(-raster.place.topLeft());
}

class PaintedRaster : public PainterNode {
public:
    using PainterNode::PainterNode;

    void Show(Raster value, bool mayWait)
    {
        raster = std::move(value);
        image = mayWait ? QImage() : raster.make();
        Repaint(InUnits(raster));
    }

private:
    void Paint(QPainter& painter, const QTransform& toPixels) override
    {
        if (image.isNull())
            image = raster.make();

        if (IsPixelForPixel(toPixels)) {
            painter.drawImage(toPixels.map(QPointF()).toPoint() + raster.shown.topLeft(), image, Source(raster));
            return;
        }
        painter.setWorldTransform(toPixels, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(InUnits(raster), image, Source(raster));
    }

    bool IsPixelForPixel(const QTransform& toPixels) const
    {
        // The scene graph multiplies its matrices in single precision.
        const auto matches = [this](qreal scale) { return std::abs(scale / raster.pixelScale - 1) < 1e-4; };
        return !toPixels.isRotating() && matches(toPixels.m11()) && matches(toPixels.m22());
    }

    Raster raster;
    QImage image;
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
    return std::min(pixelScale, LongestSide / std::max(size.width(), size.height()));
}

QSGNode* ShowRaster(QQuickWindow& window, QSGNode* node, Raster raster)
{
    if (raster.shown.isEmpty())
        return nullptr;

    if (UsesSoftwareRenderer(window)) {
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
