/*
 * Measures marked-up text, derives the label's implicit size from it and hands the painting to
 * ShowRaster. A change enters at one of four stages, and each leads on to the next: Reshape parses
 * and measures, Rewrap sets the implicit height, Refit drops the fitted layout, Redraw asks for a
 * new drawing. Layout fits the text again when it is next needed.
 */
#include "kit/canvas/RichText.h"

#include "kit/canvas/CanvasResources.h"
#include "kit/canvas/Raster.h"

namespace zendrik {

RichText::RichText(QQuickItem* parent) : CanvasItem(parent)
{
    for (const auto changed : {&RichText::textChanged, &RichText::sizeChanged, &RichText::boldChanged})
        connect(this, changed, this, &RichText::Reshape);
    for (const auto changed : {&RichText::wrapChanged, &RichText::minimumSizeChanged})
        connect(this, changed, this, &RichText::Rewrap);
    for (const auto changed : {&RichText::colorChanged, &RichText::alignmentChanged, &RichText::lightEdgeChanged})
        connect(this, changed, this, &RichText::Redraw);
}

void RichText::Reshape()
{
    // Changes made while hidden are not lost, because Shown runs Reshape.
    if (!IsShown())
        return;
    shaped = Shape(ParseMarkup(text, {.size = fontSize, .bold = bold}), resources.typeface);
    // The lines of a layout are indices into the glyphs just replaced.
    layout.reset();
    // Reports a missing picture even if the label is never scrolled into view.
    for (const Span& span : shaped.spans) {
        if (!span.picture.isEmpty())
            resources.pictures.NaturalSize(span.picture);
    }
    // Must be known before the implicit width is set: that can change the width, and
    // geometryChange then runs Rewrap, which reads it.
    naturalSize = BreakLines(shaped, 0, Wrap::Never).extent;
    // Whole units, because layouts round the sizes they hand out, and a hair less would wrap the text.
    setImplicitWidth(std::ceil(naturalSize.width()));
    Rewrap();
}

void RichText::Rewrap()
{
    if (!IsShown())
        return;
    Refit();
    // With a natural width of 120, a label 80 wide wraps and one 120 wide does not.
    const bool wraps = wrap && width() > 0 && width() < naturalSize.width();
    setImplicitHeight(std::ceil((wraps ? BreakLines(shaped, width(), Wrap::AtBlanks).extent : naturalSize).height()));
}

void RichText::Refit()
{
    layout.reset();
    // Leaves the overflow check to updatePolish, so that several changes in a row need only one
    // new layout.
    if (IsShown())
        polish();
    Redraw();
}

void RichText::geometryChange(const QRectF& now, const QRectF& before)
{
    CanvasItem::geometryChange(now, before);
    // Height alone does not affect where full-size lines break, so the implicit height can stay.
    if (now.width() != before.width())
        Rewrap();
    else if (now.height() != before.height())
        Refit();
}

const TextLayout& RichText::Layout()
{
    if (!layout)
        layout = Fit(shaped, {.box = size(), .size = fontSize, .minimumSize = minimumSize, .wrap = wrap});
    return *layout;
}

void RichText::updatePolish()
{
    if (std::exchange(wasOverflowing, IsOverflowing()) != IsOverflowing())
        emit overflowingChanged();
}

QRectF RichText::WordsPlace()
{
    const TextBlock block{.text = shaped,
                          .layout = Layout(),
                          .box = size(),
                          .alignment = Qt::Alignment::fromInt(horizontalAlignment | verticalAlignment)};
    return block.Bounds();
}

QSGNode* RichText::Draw(QSGNode* node)
{
    TextBlock block{.text = shaped,
                    .layout = Layout(),
                    .box = size(),
                    .alignment = Qt::Alignment::fromInt(horizontalAlignment | verticalAlignment),
                    .color = color.rgba(),
                    .lightEdge = lightEdge,
                    .pixelScale = PixelScale()};
    // Both values are read before the block is moved away below.
    const QRect bounds = block.Bounds();
    const qreal pixelScale = block.pixelScale;
    // The closure owns the block, as it may run after Draw has returned.
    auto make = [&painter = resources.textPainter, block = std::move(block)] { return painter.Paint(block); };
    return ShowRaster(*window(), node,
                      {.place = bounds, .shown = bounds, .pixelScale = pixelScale, .make = std::move(make)});
}

} // namespace zendrik

#include "moc_RichText.cpp"
