#pragma once

#include "kit/ItemTree.h"

namespace zendrik {

/// The items that are shown below `root`, from back to front; those scrolled out of view are among them.
QList<QQuickItem*> ShownItems(QQuickItem& root);
QStringList ShownMarkup(QQuickItem& root);

/// The shown controls whose own markup contains `text`, the best match first.
QList<QQuickItem*> ControlsWithText(QQuickItem& root, const QString& text);
/// The foremost shown item of that object name.
QQuickItem* ItemNamed(QQuickItem& root, const QString& name);

/// A point of the window at which a press reaches `control`.
std::optional<QPoint> ReachablePoint(QQuickItem& root, QQuickItem& control);

} // namespace zendrik
