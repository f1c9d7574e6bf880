#pragma once

#include <QQuickItem>

namespace zendrik {

class CanvasResources;

/// An item that draws itself at the resolution of the screen, and only while it is shown.
class CanvasItem : public QQuickItem {
    Q_OBJECT

protected:
    explicit CanvasItem(QQuickItem* parent);

    /// Brings the item's node up to date, or makes it if it is null. Returning null draws nothing.
    virtual QSGNode* Draw(QSGNode* node) = 0;
    /// Called when the item comes into view, to catch up on what it put off.
    virtual void Shown() {}

    bool IsShown() const { return isComponentComplete() && isVisible(); }
    void Redraw();
    /// Pixels to a unit: the zoom of every Surface around the item, times the device's pixel ratio.
    qreal PixelScale() const;

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    CanvasResources& resources;

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) final;
};

} // namespace zendrik
