/*
 * Scales an item and its children by a transform that reads the current zoom, and has the visible
 * canvas items below it updated whenever the zoom changes.
 */
#include "kit/canvas/Surface.h"

#include "kit/canvas/CanvasItem.h"

#include <QMatrix4x4>

namespace zendrik {
namespace {

void RedrawBelow(const QQuickItem& item)
{
    for (QQuickItem* child : item.childItems()) {
        // Children of an invisible item are invisible too, so the whole branch is skipped.
        if (!child->isVisible())
            continue;
        if (qobject_cast<CanvasItem*>(child))
            child->update();
        RedrawBelow(*child);
    }
}

} // namespace

class Surface::Magnifier : public QQuickTransform {
public:
    explicit Magnifier(Surface* surface) : QQuickTransform(surface), surface(surface) { appendToItem(surface); }

    void applyTo(QMatrix4x4* matrix) const override { matrix->scale(surface->zoom, surface->zoom); }
    using QQuickTransform::update;

private:
    const Surface* surface;
};

Surface::Surface(QQuickItem* parent) : QQuickItem(parent), magnifier(new Magnifier(this)) {}

void Surface::SetZoom(qreal value)
{
    // A window that has no size yet asks for a zoom of 0.
    if (value == zoom || !std::isfinite(value) || value <= 0)
        return;
    // Stored first, because applyTo reads it when the transform is next applied.
    zoom = value;
    magnifier->update();
    RedrawBelow(*this);
    emit zoomChanged();
}

} // namespace zendrik

#include "moc_Surface.cpp"
