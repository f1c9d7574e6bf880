#pragma once

#include "kit/canvas/BoxStyle.h"
#include "kit/canvas/Nodes.h"

#include <QSGVertexColorMaterial>

namespace zendrik {

/// A box for the GPU: coloured triangles, with a fringe one pixel wide that smooths every edge.
class BoxMesh : public SnappingNode {
public:
    explicit BoxMesh(const QQuickWindow& window);

    void Show(QSizeF size, const BoxStyle& style, qreal pixelScale);

private:
    QSGGeometry geometry;
    QSGVertexColorMaterial material;
    QSGGeometryNode triangles;
};

} // namespace zendrik
