/*
 * Answers how wide a character is, how a pair of letters sits together and what a glyph's outline
 * is, in ems. Both weights are loaded at 1024 pixels and Qt's answers are divided by that size, so
 * one answer serves every size of text. Results pass through `Remembered` into a table of their
 * weight and stay there; kerning also draws on the stored advances.
 */
#include "kit/canvas/Typeface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTransform>

namespace zendrik {
namespace {

/// Large enough that rounding to pixels does not show in the measures.
constexpr int ReferenceSize = 1024;

QFont LoadFont(const char* path, QFont::Weight weight)
{
    // A failed load only warns. The family is still asked for by name, and Qt then substitutes
    // another font.
    if (QFontDatabase::addApplicationFont(path) < 0)
        qWarning("The font %s could not be loaded", path);
    QFont font("Inter");
    font.setWeight(weight);
    font.setPixelSize(ReferenceSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal Measure(const QFont& font, const std::u32string& text)
{
    return QFontMetricsF(font).horizontalAdvance(QString::fromStdU32String(text)) / ReferenceSize;
}

template <typename Key, typename Value>
Value Remembered(QHash<Key, Value>& known, const Key& key, const auto& find)
{
    // `find` runs only on a miss. The answer is returned by value, so later growth of the table
    // cannot invalidate it.
    const auto entry = known.constFind(key);
    return entry != known.cend() ? *entry : *known.insert(key, find());
}

} // namespace

Typeface::Typeface()
    : regular{.font = LoadFont(":/fonts/Inter-Regular.otf", QFont::Normal)}, semiBold{.font = LoadFont(
                                                                                          ":/fonts/Inter-SemiBold.otf",
                                                                                          QFont::DemiBold)}
{
}

qreal Typeface::Advance(char32_t character, bool bold)
{
    Weight& weight = WeightOf(bold);
    return Remembered(weight.advances, character, [&] { return Measure(weight.font, {character}); });
}

qreal Typeface::Kerning(char32_t left, char32_t right, bool bold)
{
    // Figures are left alone, so that a running number does not shift more than it must.
    if (!QChar::isLetter(left) || !QChar::isLetter(right))
        return 0;
    Weight& weight = WeightOf(bold);
    return Remembered(weight.kernings, {left, right}, [&] {
        // A pair 1.30 wide with advances of 0.70 and 0.65 gives -0.05, which pulls the letters
        // together.
        return Measure(weight.font, {left, right}) - Advance(left, bold) - Advance(right, bold);
    });
}

QPainterPath Typeface::Outline(char32_t character, bool bold)
{
    Weight& weight = WeightOf(bold);
    return Remembered(weight.outlines, character, [&] {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addText(0, 0, weight.font, QString::fromUcs4(&character, 1));
        return QTransform::fromScale(1.0 / ReferenceSize, 1.0 / ReferenceSize).map(path);
    });
}

} // namespace zendrik
