#pragma once

#include "kit/canvas/CanvasItem.h"

#include <QColor>

namespace zendrik {

/// A rounded rectangle whose corners stay smooth at any zoom. It keeps no raster of its own.
class Box : public CanvasItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    /// When set, the fill runs from `color` at the top to this.
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor RESET ResetBottomColor NOTIFY bottomColorChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY radiusChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY borderColorChanged)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth NOTIFY borderWidthChanged)

public:
    explicit Box(QQuickItem* parent = nullptr);

signals:
    void colorChanged();
    void bottomColorChanged();
    void radiusChanged();
    void borderColorChanged();
    void borderWidthChanged();

private:
    QSGNode* Draw(QSGNode* node) override;
    void ResetBottomColor() { setProperty("bottomColor", QColor()); }

    QColor color = Qt::transparent;
    QColor bottomColor;
    qreal radius = 8;
    QColor borderColor = Qt::transparent;
    qreal borderWidth = 0;
};

} // namespace zendrik
