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
    /// Rectangles in this item's coordinates, of which `clearLane` is the first that no shown words lie on, or -1.
    /// The words of this item's own view do not count.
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
    /// Where the letters of every shown text lie, in this item's units, within what shows of each.
    void CollectWords(const QQuickItem& item, QList<QRectF>& words);

    QStringList names;
    bool pointing = false;
    QList<QRectF> places;
    /// By name, so that the views are searched only for what is missing.
    std::vector<QPointer<QQuickItem>> found;
    QMetaObject::Connection layouts;
    QVariantList lanes;
    int clearLane = -1;
    /// Words move seldom, so they are looked for again only now and then, and when the lanes change.
    int passesSinceLook = 0;
};

} // namespace zendrik
