#pragma once

#include "kit/canvas/BoxPainter.h"
#include "kit/canvas/Pictures.h"
#include "kit/canvas/TextPainter.h"
#include "kit/canvas/Typeface.h"

#include <QObject>

namespace zendrik {

/// What all canvas items share, caches above all. The application object owns it.
class CanvasResources : public QObject {
    Q_OBJECT

public:
    static CanvasResources* Find();
    /// Makes the resources on first use.
    static CanvasResources& Get();

    Typeface typeface;
    Pictures pictures;
    TextPainter textPainter{typeface, pictures};
    BoxPainter boxPainter;

private:
    using QObject::QObject;
};

} // namespace zendrik
