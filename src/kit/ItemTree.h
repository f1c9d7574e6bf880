#pragma once

#include <QQuickItem>

namespace zendrik {

/// The first shown item of that object name below `root`; one that is scrolled out of view counts as shown.
QQuickItem* FirstItemNamed(const QQuickItem& root, const QString& name);
void ScrollIntoView(QQuickItem& item);
/// The part of `item` that its lists do not cut off, in the coordinates of `viewer`.
QRectF PartInSight(const QQuickItem& item, const QQuickItem& viewer);

} // namespace zendrik
