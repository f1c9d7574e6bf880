/*
 * Keeps one shared instance as a direct child of the application object and finds it there by
 * type, without a static pointer.
 */
#include "kit/canvas/CanvasResources.h"

#include <QCoreApplication>

namespace zendrik {

CanvasResources* CanvasResources::Find()
{
    return QCoreApplication::instance()->findChild<CanvasResources*>(QString(), Qt::FindDirectChildrenOnly);
}

CanvasResources& CanvasResources::Get()
{
    CanvasResources* found = Find();
    return found ? *found : *new CanvasResources(QCoreApplication::instance());
}

} // namespace zendrik

#include "moc_CanvasResources.cpp"
