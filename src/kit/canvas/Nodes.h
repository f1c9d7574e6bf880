#pragma once

#include <QSGNode>
#include <QSGRenderNode>

class QPainter;
class QQuickWindow;

namespace zendrik {

bool UsesSoftwareRenderer(const QQuickWindow& window);

/// For the software renderer: paints straight into the window, within what is dirty and not clipped.
class PainterNode : public QSGRenderNode {
public:
    explicit PainterNode(QQuickWindow& window) : window(window) {}

protected:
    /// The painter comes in device pixels; `toPixels` leads there from the item's units.
    virtual void Paint(QPainter& painter, const QTransform& toPixels) = 0;
    /// Asks for a new painting, which will stay within `area`.
    void Repaint(const QRectF& area);

private:
    void render(const RenderState* state) final;
    RenderingFlags flags() const final { return BoundedRectRendering; }
    QRectF rect() const final { return bounds; }

    QQuickWindow& window;
    QRectF bounds;
};

/// For the GPU: shifts its children so that the item's top left lies on a whole pixel, wherever the item moves.
class SnappingNode : public QSGTransformNode {
public:
    explicit SnappingNode(const QQuickWindow& window);

private:
    void preprocess() final;

    const QQuickWindow& window;
};

} // namespace zendrik
