#pragma once

#include <QQuickItem>

namespace zendrik {

/// The root of every control that is pressed. Each tap counts, however quickly it follows the last; a drag passes to
/// the list that the control is in.
class Pressable : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed MEMBER pressed NOTIFY pressedChanged)

public:
    explicit Pressable(QQuickItem* parent = nullptr);

signals:
    void pressedChanged();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { SetPressed(false); }
    void touchUngrabEvent() override { SetPressed(false); }

private:
    void SetPressed(bool value);

    bool pressed = false;
};

} // namespace zendrik
