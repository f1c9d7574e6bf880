/*
 * Provides two nodes that work in device pixels. PainterNode borrows the window's own QPainter and
 * paints once for each rectangle of the clip region. SnappingNode recomputes its matrix in
 * preprocess from the transforms above it.
 */
#include "kit/canvas/Nodes.h"

#include <QPainter>
#include <QQuickWindow>

namespace zendrik {

bool UsesSoftwareRenderer(const QQuickWindow& window)
{
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void PainterNode::Repaint(const QRectF& area)
{
    bounds = area;
    markDirty(DirtyMaterial);
}

void PainterNode::render(const RenderState* state)
{
    const QRegion& region = *state->clipRegion();
    if (region.isEmpty())
        return;

    void* resource = window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource);
    QPainter& painter = *static_cast<QPainter*>(resource);
    painter.setOpacity(inheritedOpacity());
    const QTransform scene = painter.worldTransform();
    const QTransform sceneToPixels = painter.deviceTransform();
    // One rectangle at a time: within a plain rectangle QPainter blits, while for a region it hands spans to threads.
    for (const QRect& part : region) {
        // The clip is in scene coordinates, so the scene's transform must return before it is set;
        // the previous round left the painter in device pixels.
        painter.setWorldTransform(scene);
        painter.setClipRect(part);
        painter.setWorldTransform(sceneToPixels.inverted(), true);
        Paint(painter, matrix()->toTransform() * sceneToPixels);
    }
}

SnappingNode::SnappingNode(const QQuickWindow& window) : window(window)
{
    setFlag(UsePreprocess);
}

void SnappingNode::preprocess()
{
    QTransform toPixels;
    // Starts at the parent, leaving out this node's own shift, and multiplies from the innermost
    // transform outwards.
    for (const QSGNode* node = parent(); node; node = node->parent()) {
        if (node->type() == TransformNodeType)
            toPixels *= static_cast<const QSGTransformNode*>(node)->matrix().toTransform();
    }
    const qreal ratio = window.effectiveDevicePixelRatio();
    toPixels *= QTransform::fromScale(ratio, ratio);

    QMatrix4x4 shift;
    if (!toPixels.isRotating()) {
        // At a scale of 2, an origin at pixel 20.6 rounds to 21, which maps back to a shift of 0.2
        // units.
        const QPointF offset = toPixels.inverted().map(QPointF(std::round(toPixels.dx()), std::round(toPixels.dy())));
        shift.translate(offset.x(), offset.y());
    }
    // Setting a matrix marks the node dirty, so an unchanged one is left alone.
    if (shift != matrix())
        setMatrix(shift);
}

} // namespace zendrik
