#include "kit/Locator.h"

#include "kit/ItemTree.h"

#include <QQuickWindow>

namespace zendrik {

Locator::Locator(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, &Locator::FollowWindow);
    connect(this, &QQuickItem::visibleChanged, this, &Locator::FollowWindow);
    connect(this, &Locator::namesChanged, this, &Locator::Restart);
}

Locator::~Locator()
{
    // An item leaves its window, and says so, when only its base class is left.
    disconnect(this, nullptr, this, nullptr);
}

QVariantList Locator::Places() const
{
    return {places.begin(), places.end()};
}

void Locator::FollowWindow()
{
    disconnect(layouts);
    // Comes between the layout and the drawing of a frame, so what points at an item never lags behind it.
    if (window() && isVisible())
        layouts = connect(window(), &QQuickWindow::afterAnimating, this, &Locator::Locate);
}

void Locator::Restart()
{
    found.assign(names.size(), nullptr);
    if (window())
        window()->update();
}

void Locator::Locate()
{
    QList<QRectF> now;
    for (qsizetype position = 0; position < names.size(); ++position) {
        const QQuickItem* item = Find(position);
        if (!item)
            continue;
        if (const QRectF part = PartInSight(*item, *this); !part.isEmpty())
            now << part;
        if (pointing)
            break;
    }
    if (std::exchange(places, now) != now)
        emit placesChanged();
}

QQuickItem* Locator::Find(qsizetype position)
{
    QPointer<QQuickItem>& item = found[position];
    if (item && item->isVisible() && item->objectName() == names[position])
        return item;
    item = FirstItemNamed(*window()->contentItem(), names[position]);
    if (item && pointing)
        ScrollIntoView(*item);
    return item;
}

} // namespace zendrik

#include "moc_Locator.cpp"
