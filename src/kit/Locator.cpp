#include "kit/Locator.h"

#include "kit/ItemTree.h"
#include "kit/Pressable.h"
#include "kit/canvas/Artwork.h"
#include "kit/canvas/RichText.h"

#include <QJSValue>
#include <QQuickWindow>
#include <algorithm>

namespace zendrik {
namespace {

/// Layout passes between two looks for what lies on the screen.
constexpr int LookInterval = 5;
/// A picture fainter than this is a shadow of one, which the eye passes over.
constexpr qreal FaintestPicture = 0.15;

/// A rectangle from a view's list comes wrapped.
QRectF RectOf(const QVariant& value)
{
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant().toRectF() : value.toRectF();
}

qreal OpacityOf(const QQuickItem& item)
{
    qreal opacity = 1;
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        opacity *= above->opacity();
    return opacity;
}

/// A soft light behind a picture, a faint one, or one stretched over a scene as its ground, is no picture that the eye
/// stops at.
bool IsPicture(const Artwork& picture)
{
    return !picture.property("picture").toString().startsWith("effects/") && !picture.property("stretch").toBool()
           && OpacityOf(picture) >= FaintestPicture;
}

/// Of the item's box, what an arrow is not to lie on: the letters of words, the picture drawn, the whole of a control,
/// of a part of one such as a slider's bar and handle, or of a mark such as a badge's dot.
QRectF TakenPlace(QQuickItem& item, bool holdsPointed)
{
    if (auto* text = qobject_cast<RichText*>(&item))
        return text->property("text").toString().isEmpty() ? QRectF() : text->WordsPlace();
    if (item.property("landmark").toBool())
        return item.boundingRect();
    if (holdsPointed)
        return {};
    if (const auto* picture = qobject_cast<const Artwork*>(&item))
        return IsPicture(*picture) ? picture->PicturePlace() : QRectF();
    const bool control = qobject_cast<const Pressable*>(&item) || item.property("controlPart").toBool();
    return control ? item.boundingRect() : QRectF();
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
    pointed = nullptr;
    for (qsizetype position = 0; position < names.size(); ++position) {
        QQuickItem* item = Find(position);
        if (!item)
            continue;
        if (const QRectF part = PartInSight(*item, *this); !part.isEmpty())
            now << part;
        if (pointing) {
            pointed = item;
            break;
        }
    }
    if (std::exchange(places, now) != now)
        emit placesChanged();
    if (!lanes.isEmpty() && ++passesSinceLook >= LookInterval)
        LookForClearLane();
}

void Locator::LookForClearLane()
{
    passesSinceLook = 0;
    QList<QRectF> obstacles;
    CollectObstacles(*window()->contentItem(), pointed, obstacles);
    const auto isTaken = [&obstacles](QRectF lane) {
        return std::any_of(obstacles.begin(), obstacles.end(), [lane](QRectF place) { return place.intersects(lane); });
    };
    int clear = -1;
    for (qsizetype lane = 0; lane < lanes.size() && clear < 0; ++lane) {
        if (!isTaken(RectOf(lanes[lane])))
            clear = static_cast<int>(lane);
    }
    if (std::exchange(clearLane, clear) != clear)
        emit clearLaneChanged();
}

void Locator::CollectObstacles(const QQuickItem& item, const QQuickItem* pointed, QList<QRectF>& obstacles)
{
    for (QQuickItem* child : item.childItems()) {
        if (!child->isVisible() || child == parentItem())
            continue;
        // What holds the item pointed at is under the arrow as the item is, but its neighbours within are not.
        const bool holdsPointed = pointed && (child == pointed || child->isAncestorOf(pointed));
        if (const QRectF taken = TakenPlace(*child, holdsPointed); !taken.isEmpty()) {
            if (const QRectF sight = PartInSight(*child, *this); !sight.isEmpty())
                obstacles << child->mapRectToItem(this, taken).intersected(sight);
        }
        CollectObstacles(*child, pointed, obstacles);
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
