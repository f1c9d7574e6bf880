/*
 * Decides when an item repaints and hands its node to the scene graph. Changes of size,
 * visibility, parent or pixel ratio ask for an update; the scene graph answers through
 * updatePaintNode, which calls the subclass's Draw. Showing a completed item also calls Shown.
 */
#include "kit/canvas/CanvasItem.h"

#include "kit/canvas/CanvasResources.h"
#include "kit/canvas/Surface.h"

#include <QQuickWindow>
#include <QSGNode>

namespace zendrik {

CanvasItem::CanvasItem(QQuickItem* parent) : QQuickItem(parent), resources(CanvasResources::Get())
{
    setFlag(ItemHasContents);
}

void CanvasItem::Redraw()
{
    if (IsShown())
        update();
}

qreal CanvasItem::PixelScale() const
{
    qreal scale = window()->effectiveDevicePixelRatio();
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (const auto* surface = qobject_cast<const Surface*>(item))
            scale *= surface->Zoom();
    }
    return scale;
}

void CanvasItem::componentComplete()
{
    QQuickItem::componentComplete();
    if (IsShown())
        Shown();
}

void CanvasItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Redraw();
}

void CanvasItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged || change == ItemParentHasChanged)
        update();
    if (change == ItemVisibleHasChanged && IsShown())
        Shown();
}

QSGNode* CanvasItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // A hidden item gives its node back: that frees its raster and spares the renderer a visit every frame.
    QSGNode* drawn = isVisible() && width() > 0 && height() > 0 ? Draw(node) : nullptr;
    // Draw may also return a replacement. The old node is deleted here, so Draw must not delete
    // it.
    if (drawn != node)
        delete node;
    return drawn;
}

} // namespace zendrik

#include "moc_CanvasItem.cpp"
