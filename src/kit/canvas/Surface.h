#pragma once

#include <QQuickItem>

namespace zendrik {

/// Magnifies itself and its children about its top left. Unlike `scale`, the zoom keeps canvas items sharp.
class Surface : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal zoom READ Zoom WRITE SetZoom NOTIFY zoomChanged)

public:
    explicit Surface(QQuickItem* parent = nullptr);

    qreal Zoom() const { return zoom; }
    void SetZoom(qreal value);

signals:
    void zoomChanged();

private:
    class Magnifier;

    qreal zoom = 1;
    Magnifier* magnifier;
};

} // namespace zendrik
