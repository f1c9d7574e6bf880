/*
 * Finds QML items by name, scrolls them into view and measures how much of them can be seen, by
 * walking down or up the item tree.
 */
#include "kit/ItemTree.h"

#include <algorithm>

namespace zendrik {
namespace {

/// How far a view of that length must move to show the stretch from `start` to `end`.
double Overhang(double start, double end, double length)
{
    // In a view of 100, an item from 120 to 150 gives 50, and one from -20 gives -20. One from 30
    // to 200 gives 30 and not 100, so its start stays in view.
    return start < 0 ? start : std::clamp(end - length, 0.0, start);
}

} // namespace

QQuickItem* FirstItemNamed(const QQuickItem& root, const QString& name)
{
    const QList<QQuickItem*> children = root.childItems();
    for (QQuickItem* child : children) {
        // Items inside a hidden one are hidden too, so the whole branch is skipped.
        if (!child->isVisible())
            continue;
        if (QQuickItem* item = child->objectName() == name ? child : FirstItemNamed(*child, name))
            return item;
    }
    return nullptr;
}

void ScrollIntoView(QQuickItem& item)
{
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable"))
            continue;
        // Measured anew for each list, from the innermost outwards, so that it counts the
        // scrolling just done.
        const QRectF place = item.mapRectToItem(list, item.boundingRect());
        const auto scroll = [list](const char* axis, double by) {
            list->setProperty(axis, list->property(axis).toDouble() + by);
        };
        scroll("contentX", Overhang(place.left(), place.right(), list->width()));
        scroll("contentY", Overhang(place.top(), place.bottom(), list->height()));
    }
}

QRectF PartInSight(const QQuickItem& item, const QQuickItem& viewer)
{
    QRectF part = item.mapRectToItem(&viewer, item.boundingRect());
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        // Only items that clip cut anything off; an item wholly cut off leaves an empty rectangle.
        if (above->clip())
            part &= above->mapRectToItem(&viewer, above->boundingRect());
    }
    return part;
}

} // namespace zendrik
