/*
 * Draws a box in one of two ways, chosen by the window's renderer: a painted node for the software
 * renderer, a mesh of triangles for the others. A change of any style property asks for a redraw,
 * in which Draw gathers them all into one BoxStyle.
 */
#include "kit/canvas/Box.h"

#include "kit/canvas/BoxMesh.h"
#include "kit/canvas/CanvasResources.h"

namespace zendrik {
namespace {

class PaintedBox : public PainterNode {
public:
    PaintedBox(QQuickWindow& window, BoxPainter& boxPainter) : PainterNode(window), boxPainter(boxPainter) {}

    void Show(QSizeF newSize, const BoxStyle& newStyle)
    {
        // Kept because Paint is handed only a painter and a transform.
        size = newSize;
        style = newStyle;
        Repaint({{}, size});
    }

private:
    void Paint(QPainter& painter, const QTransform& toPixels) override
    {
        boxPainter.Paint(painter, toPixels, size, style);
    }

    BoxPainter& boxPainter;
    QSizeF size;
    BoxStyle style;
};

} // namespace

Box::Box(QQuickItem* parent) : CanvasItem(parent)
{
    for (const auto changed : {&Box::colorChanged, &Box::bottomColorChanged, &Box::radiusChanged,
                               &Box::borderColorChanged, &Box::borderWidthChanged})
        connect(this, changed, this, &Box::Redraw);
}

QSGNode* Box::Draw(QSGNode* node)
{
    // Without a bottom colour both ends are equal, which makes a plain fill. An invisible border
    // counts as having no width, so that it does not push the fill inwards.
    const BoxStyle style{.top = color.rgba(),
                         .bottom = (bottomColor.isValid() ? bottomColor : color).rgba(),
                         .border = borderColor.rgba(),
                         .radius = radius,
                         .borderWidth = borderColor.alpha() > 0 ? borderWidth : 0};
    if (qAlpha(style.top) == 0 && qAlpha(style.bottom) == 0 && style.borderWidth <= 0)
        return nullptr;

    if (UsesSoftwareRenderer(*window())) {
        // Both casts rely on the node coming from the same branch, so the renderer must stay the
        // same for as long as a node lives.
        auto* painted = node ? static_cast<PaintedBox*>(node) : new PaintedBox(*window(), resources.boxPainter);
        painted->Show(size(), style);
        return painted;
    }
    auto* mesh = node ? static_cast<BoxMesh*>(node) : new BoxMesh(*window());
    mesh->Show(size(), style, PixelScale());
    return mesh;
}

} // namespace zendrik

#include "moc_Box.cpp"
