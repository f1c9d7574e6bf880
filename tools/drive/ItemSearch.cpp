#include "drive/ItemSearch.h"

#include "kit/Pressable.h"
#include "kit/canvas/RichText.h"

#include <algorithm>

namespace zendrik {
namespace {

QList<QQuickItem*> ShownChildren(const QQuickItem& item)
{
    QList<QQuickItem*> children = item.childItems();
    children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

QString MarkupOf(QQuickItem* item)
{
    return qobject_cast<RichText*>(item) ? item->property("text").toString() : QString();
}

QStringList OwnMarkup(const QQuickItem& item)
{
    QStringList markup;
    for (QQuickItem* child : ShownChildren(item)) {
        if (qobject_cast<Pressable*>(child))
            continue;
        markup << MarkupOf(child) << OwnMarkup(*child);
    }
    return markup;
}

/// Lower comes first: the foremost pop-up, the screen, the banners, the side bar.
int Precedence(const QQuickItem* item, const QList<QQuickItem*>& shown)
{
    for (; item; item = item->parentItem()) {
        if (item->objectName() == "popUp")
            return -static_cast<int>(shown.indexOf(item));
        if (item->objectName() == "banners")
            return 1;
        if (item->objectName() == "sideBarPanel")
            return 2;
    }
    return 0;
}

QQuickItem* PressReceiver(QQuickItem& item, QPointF scenePoint)
{
    const bool inside = item.contains(item.mapFromScene(scenePoint));
    if (!item.isEnabled() || (item.clip() && !inside))
        return nullptr;
    const QList<QQuickItem*> children = ShownChildren(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* receiver = PressReceiver(**child, scenePoint))
            return receiver;
    }
    return inside && item.acceptedMouseButtons().testFlag(Qt::LeftButton) ? &item : nullptr;
}

} // namespace

QList<QQuickItem*> ShownItems(QQuickItem& root)
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : ShownChildren(root))
        items << child << ShownItems(*child);
    return items;
}

QStringList ShownMarkup(QQuickItem& root)
{
    QStringList markup;
    for (QQuickItem* item : ShownItems(root))
        markup << MarkupOf(item);
    markup.removeAll(QString());
    return markup;
}

QList<QQuickItem*> ControlsWithText(QQuickItem& root, const QString& text)
{
    const QList<QQuickItem*> shown = ShownItems(root);
    QList<QQuickItem*> controls = shown;
    controls.removeIf(
        [&](QQuickItem* item) { return !qobject_cast<Pressable*>(item) || OwnMarkup(*item).filter(text).empty(); });

    const auto rank = [&](QQuickItem* control) {
        return std::tuple(Precedence(control, shown), !OwnMarkup(*control).contains(text), !control->isEnabled());
    };
    std::stable_sort(controls.begin(), controls.end(), [&](QQuickItem* a, QQuickItem* b) { return rank(a) < rank(b); });
    return controls;
}

QQuickItem* ItemNamed(QQuickItem& root, const QString& name)
{
    const QList<QQuickItem*> shown = ShownItems(root);
    const auto found =
        std::find_if(shown.rbegin(), shown.rend(), [&](QQuickItem* item) { return item->objectName() == name; });
    return found == shown.rend() ? nullptr : *found;
}

std::optional<QPoint> ReachablePoint(QQuickItem& root, QQuickItem& control)
{
    for (const double down : {0.5, 0.15, 0.85}) {
        for (const double across : {0.5, 0.15, 0.85}) {
            const QPoint point = control.mapToScene({control.width() * across, control.height() * down}).toPoint();
            if (root.contains(point) && PressReceiver(root, point) == &control)
                return point;
        }
    }
    return std::nullopt;
}

} // namespace zendrik
