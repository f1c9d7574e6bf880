#pragma once

#include "kit/canvas/CanvasItem.h"

#include <QColor>

namespace zendrik {

/// One of the game's pictures, such as "flasksheet/3".
class Artwork : public CanvasItem {
    Q_OBJECT
    Q_PROPERTY(QString picture MEMBER picture NOTIFY pictureChanged)
    /// Multiplies the picture's colours.
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY lookChanged)
    /// The fraction of the picture that shows, from the bottom up.
    Q_PROPERTY(qreal fill MEMBER fill NOTIFY lookChanged)
    /// Covers the whole item and crops the picture, instead of fitting it in.
    Q_PROPERTY(bool stretch MEMBER stretch NOTIFY lookChanged)

public:
    explicit Artwork(QQuickItem* parent = nullptr);

    /// The part of the box that the picture takes, in this item's coordinates; empty while it shows nothing.
    Q_INVOKABLE QRectF PicturePlace() const;

signals:
    void pictureChanged();
    void lookChanged();

private:
    QSGNode* Draw(QSGNode* node) override;
    void Shown() override { Resolve(); }
    void Resolve();
    bool IsInWindow() const;

    QString picture;
    QColor tint = Qt::white;
    qreal fill = 1;
    bool stretch = false;
    QSizeF naturalSize;
};

} // namespace zendrik
