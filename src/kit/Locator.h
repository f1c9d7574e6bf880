#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace zendrik {

/// Tells where other views have put the items of some object names. It looks after each layout, and only while visible.
class Locator : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QStringList names MEMBER names NOTIFY namesChanged)
    /// Looks no further than the first name that is shown, and scrolls its item into view on finding it.
    Q_PROPERTY(bool pointing MEMBER pointing)
    /// The rectangles of those that are in sight, in this item's coordinates.
    Q_PROPERTY(QVariantList places READ Places NOTIFY placesChanged)
    /// Rectangles in this item's coordinates, of which `clearLane` is the first that no shown control, picture, words
    /// or badge's dot lie on, or -1. What this item's own view shows does not count, nor, while pointing, the item
    /// pointed at and what holds it; but what lies within that item does.
    Q_PROPERTY(QVariantList lanes MEMBER lanes NOTIFY lanesChanged)
    Q_PROPERTY(int clearLane MEMBER clearLane NOTIFY clearLaneChanged)

public:
    explicit Locator(QQuickItem* parent = nullptr);
    ~Locator() override;

    QVariantList Places() const;

signals:
    void namesChanged();
    void placesChanged();
    void lanesChanged();
    void clearLaneChanged();

private:
    void FollowWindow();
    void Restart();
    void Locate();
    QQuickItem* Find(qsizetype position);
    void LookForClearLane();
    /// Where every shown control and picture lies, and the letters of every shown text, in this item's units, within
    /// what shows of each.
    void CollectObstacles(const QQuickItem& item, const QQuickItem* pointed, QList<QRectF>& obstacles);

    QStringList names;
    bool pointing = false;
    QList<QRectF> places;
    /// While pointing, the item pointed at.
    QPointer<QQuickItem> pointed;
    /// By name, so that the views are searched only for what is missing.
    std::vector<QPointer<QQuickItem>> found;
    QMetaObject::Connection layouts;
    QVariantList lanes;
    int clearLane = -1;
    /// What lies on the screen moves seldom, so it is looked for again only now and then, and when the lanes change.
    int passesSinceLook = 0;
};

} // namespace zendrik
