/*
 * Registers the kit's item types for the whole process and adds the import path to this one
 * engine, which must happen before it loads a view that imports them.
 */
#include "kit/KitEngine.h"

#include "kit/Locator.h"
#include "kit/Pressable.h"
#include "kit/canvas/CanvasItems.h"

#include <QQmlEngine>

namespace zendrik {

void PrepareKit(QQmlEngine& engine)
{
    RegisterCanvasItems();
    qmlRegisterType<Pressable>("Zendrik.Canvas", 1, 0, "Pressable");
    qmlRegisterType<Locator>("Zendrik.Canvas", 1, 0, "Locator");
    engine.addImportPath("qrc:/views/kit");
}

} // namespace zendrik
