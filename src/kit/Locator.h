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

public:
    explicit Locator(QQuickItem* parent = nullptr);
    ~Locator() override;

    QVariantList Places() const;

signals:
    void namesChanged();
    void placesChanged();

private:
    void FollowWindow();
    void Restart();
    void Locate();
    QQuickItem* Find(qsizetype position);

    QStringList names;
    bool pointing = false;
    QList<QRectF> places;
    /// By name, so that the views are searched only for what is missing.
    std::vector<QPointer<QQuickItem>> found;
    QMetaObject::Connection layouts;
};

} // namespace zendrik
