/*
 * Registers the QML types once, taking the existence of the shared resources as the sign that it
 * has run. Calling CanvasResources::Get before this would leave the types unregistered.
 */
#include "kit/canvas/CanvasItems.h"

#include "kit/canvas/Artwork.h"
#include "kit/canvas/Box.h"
#include "kit/canvas/CanvasResources.h"
#include "kit/canvas/RichText.h"
#include "kit/canvas/Surface.h"

namespace zendrik {

void RegisterCanvasItems()
{
    if (CanvasResources::Find())
        return;
    CanvasResources::Get();

    constexpr auto Module = "Zendrik.Canvas";
    qmlRegisterType<Surface>(Module, 1, 0, "Surface");
    qmlRegisterType<RichText>(Module, 1, 0, "RichText");
    qmlRegisterType<Artwork>(Module, 1, 0, "Artwork");
    qmlRegisterType<Box>(Module, 1, 0, "Box");
}

} // namespace zendrik
