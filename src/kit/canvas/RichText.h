#pragma once

#include "kit/canvas/CanvasItem.h"
#include "kit/canvas/TextLayout.h"

#include <QColor>

namespace zendrik {

/// A label with colours, sizes and pictures (see ParseMarkup) that wraps and shrinks to stay in its box.
/// Its implicit width is that of the unwrapped text, its implicit height that of the text wrapped at full size;
/// while it is hidden they keep their last values.
class RichText : public CanvasItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(qreal size MEMBER fontSize NOTIFY sizeChanged)
    Q_PROPERTY(qreal minimumSize MEMBER minimumSize NOTIFY minimumSizeChanged)
    Q_PROPERTY(bool bold MEMBER bold NOTIFY boldChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY wrapChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int verticalAlignment MEMBER verticalAlignment NOTIFY alignmentChanged)
    /// Outlines text that is too dark for a panel. Turn it off on a light ground.
    Q_PROPERTY(bool lightEdge MEMBER lightEdge NOTIFY lightEdgeChanged)
    /// The text had to be squeezed below its minimum size.
    Q_PROPERTY(bool overflowing READ IsOverflowing NOTIFY overflowingChanged)

public:
    explicit RichText(QQuickItem* parent = nullptr);

    bool IsOverflowing() { return Layout().squeezed; }
    /// The part of the box that the words take, in this item's coordinates.
    Q_INVOKABLE QRectF WordsPlace();

signals:
    void textChanged();
    void colorChanged();
    void sizeChanged();
    void minimumSizeChanged();
    void boldChanged();
    void wrapChanged();
    void alignmentChanged();
    void lightEdgeChanged();
    void overflowingChanged();

private:
    QSGNode* Draw(QSGNode* node) override;
    void Shown() override { Reshape(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

    void Reshape();
    void Rewrap();
    void Refit();
    const TextLayout& Layout();

    QString text;
    QColor color = QColor::fromRgb(0xe8ecf8);
    qreal fontSize = 11;
    qreal minimumSize = 8;
    bool bold = false;
    bool wrap = true;
    int horizontalAlignment = Qt::AlignLeft;
    int verticalAlignment = Qt::AlignVCenter;
    bool lightEdge = true;

    ShapedText shaped;
    QSizeF naturalSize{0, 0};
    /// Empty until it is next needed.
    std::optional<TextLayout> layout;
    bool wasOverflowing = false;
};

} // namespace zendrik
