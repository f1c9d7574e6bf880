#include "kit/Locator.h"

#include "kit/ItemTree.h"
#include "kit/canvas/RichText.h"

#include <QJSValue>
#include <QQuickWindow>
#include <algorithm>

namespace zendrik {
namespace {

/// Layout passes between two looks for words.
constexpr int LookInterval = 5;

/// A rectangle from a view's list comes wrapped.
QRectF RectOf(const QVariant& value)
{
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant().toRectF() : value.toRectF();
}

} // namespace

Locator::Locator(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, &Locator::FollowWindow);
    connect(this, &QQuickItem::visibleChanged, this, &Locator::FollowWindow);
    connect(this, &Locator::namesChanged, this, &Locator::Restart);
    connect(this, &Locator::lanesChanged, this, [this] { passesSinceLook = LookInterval; });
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
    if (!lanes.isEmpty() && ++passesSinceLook >= LookInterval)
        LookForClearLane();
}

void Locator::LookForClearLane()
{
    passesSinceLook = 0;
    QList<QRectF> words;
    CollectWords(*window()->contentItem(), words);
    const auto holdsWords = [&words](QRectF lane) {
        return std::any_of(words.begin(), words.end(), [lane](QRectF place) { return place.intersects(lane); });
    };
    int clear = -1;
    for (qsizetype lane = 0; lane < lanes.size() && clear < 0; ++lane) {
        if (!holdsWords(RectOf(lanes[lane])))
            clear = static_cast<int>(lane);
    }
    if (std::exchange(clearLane, clear) != clear)
        emit clearLaneChanged();
}

void Locator::CollectWords(const QQuickItem& item, QList<QRectF>& words)
{
    for (QQuickItem* child : item.childItems()) {
        if (!child->isVisible() || child == parentItem())
            continue;
        auto* text = qobject_cast<RichText*>(child);
        if (text && !text->property("text").toString().isEmpty()) {
            if (const QRectF sight = PartInSight(*child, *this); !sight.isEmpty())
                words << text->mapRectToItem(this, text->WordsPlace()).intersected(sight);
        }
        CollectWords(*child, words);
    }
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
