#include "kit/Pressable.h"

namespace zendrik {

Pressable::Pressable(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Pressable::mousePressEvent(QMouseEvent*)
{
    // Takes the keyboard from a text box, which thereby finishes its edit.
    forceActiveFocus(Qt::MouseFocusReason);
    SetPressed(true);
}

void Pressable::mouseReleaseEvent(QMouseEvent* event)
{
    const bool completes = pressed && contains(event->position());
    SetPressed(false);
    if (completes)
        emit clicked();
}

void Pressable::SetPressed(bool value)
{
    if (pressed == value)
        return;
    pressed = value;
    emit pressedChanged();
}

} // namespace zendrik

#include "moc_Pressable.cpp"
