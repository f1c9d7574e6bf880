/*
 * Shapes parsed markup with the canvas typeface, then checks how BreakLines parts it into lines
 * and how Fit places it in a box. Box widths are taken from measured text instead of fixed
 * numbers, so the cases do not hang on the glyph widths of one typeface. Fit first shrinks, then
 * breaks inside words, and squeezes as a last resort; amounts with digits are kept whole
 * throughout.
 */
#include "kit/canvas/TextLayout.h"

#include "kit/canvas/CanvasItems.h"
#include "kit/canvas/CanvasResources.h"

#include <gmock/gmock.h>

namespace zendrik {
namespace {

using testing::ElementsAre;

constexpr qreal FullSize = 16;
constexpr qreal MinimumSize = 8;

ShapedText Shaped(const QString& markup)
{
    RegisterCanvasItems();
    return Shape(ParseMarkup(markup, {.size = FullSize}), CanvasResources::Get().typeface);
}

// Under Wrap::Never the width of 0 sets no limit, so this is the natural width at FullSize.
qreal WidthOf(const QString& markup)
{
    return BreakLines(Shaped(markup), 0, Wrap::Never).extent.width();
}

TextLayout Fitted(const QString& markup, QSizeF box, bool wrap = true)
{
    return Fit(Shaped(markup), {.box = box, .size = FullSize, .minimumSize = MinimumSize, .wrap = wrap});
}

// Line offsets are applied to the source string itself, so the text must hold no tags, which would
// shift them.
std::vector<std::string> LinesOf(const QString& text, const TextLayout& layout)
{
    std::vector<std::string> lines;
    for (const Line& line : layout.lines)
        lines.push_back(text.sliced(line.begin, line.end - line.begin).toStdString());
    return lines;
}

std::vector<std::string> Lines(const QString& text, qreal width, Wrap wrap = Wrap::AtBlanks)
{
    return LinesOf(text, BreakLines(Shaped(text), width, wrap));
}

TEST(TextLayout, BreaksAtBlanksAndLineBreaks)
{
    EXPECT_THAT(Lines("one two   three", WidthOf("one two")), ElementsAre("one two", "three"));
    EXPECT_THAT(Lines("one\n\n  two\tthree", WidthOf("  two")), ElementsAre("one", "", "  two", "three"));
    EXPECT_THAT(Lines("unbreakable a", 1), ElementsAre("unbreakable", "a"));
    EXPECT_THAT(Lines("", 100), ElementsAre());
}

TEST(TextLayout, ShrinksThenBreaksWordsThenSqueezes)
{
    const QString word = "Incomprehensibilities";
    const qreal width = WidthOf(word);
    EXPECT_EQ(Fitted(word, {width, 100}).scale, 1);

    const TextLayout shrunk = Fitted(word, {width * 0.75, 100});
    EXPECT_EQ(shrunk.lines.size(), 1);
    EXPECT_EQ(shrunk.scale, 0.75);

    // Shrinking alone would need 0.4 * 16 = 6.4, below the least size of 8, so the word is split
    // and set at 8.
    const TextLayout broken = Fitted(word, {width * 0.4, 100});
    EXPECT_EQ(broken.lines.size(), 2);
    EXPECT_EQ(broken.scale * FullSize, MinimumSize);
    EXPECT_FALSE(broken.squeezed);

    // Two lines at size 8 do not fit a height of 10, and without wrapping the word would need size
    // 6.4; both end in a squeeze.
    EXPECT_TRUE(Fitted(word, {width * 0.4, 10}).squeezed);
    EXPECT_TRUE(Fitted(word, {width * 0.4, 100}, false).squeezed);
}

TEST(TextLayout, NeverBreaksAnAmount)
{
    const QString number = "1.478SxQdMC-SpVgScMI-OQdCe";
    const qreal width = WidthOf(number);
    EXPECT_EQ(Fitted(number, {width * 0.6, 100}).lines.size(), 1);

    // Rather than be parted, an amount goes a little below the least size, and only then counts as squeezed.
    const struct {
        qreal share;
        bool squeezed;
    } boxes[] = {{0.45, false}, {0.3, true}};
    for (const auto& [share, squeezed] : boxes) {
        for (const bool wrap : {true, false}) {
            // The height leaves room for two full-size lines, so a single line proves that the
            // amount was kept whole, not that space ran out. A share of 0.45 means size 7.2, which
            // is still tolerated; 0.3 means 4.8, which is not.
            const TextLayout layout = Fitted(number, {width * share, 2 * FullSize * Typeface::LineHeight}, wrap);
            EXPECT_THAT(LinesOf(number, layout), ElementsAre(number.toStdString())) << share;
            EXPECT_LT(layout.scale * FullSize, MinimumSize) << share;
            EXPECT_EQ(layout.squeezed, squeezed) << share;
        }
    }

    // Nor is it parted anywhere, or from the picture of its unit; words without digits still are.
    const QString goal = "0.00/10.000TMI-DTgTc<sprite=\"Energy\" index=0>";
    for (const Wrap wrap : {Wrap::AfterHyphens, Wrap::Anywhere})
        EXPECT_EQ(BreakLines(Shaped(goal), WidthOf("0.00/10.000TMI-"), wrap).lines.size(), 1);
    EXPECT_THAT(Lines("Self-Made", WidthOf("Self-Ma"), Wrap::AfterHyphens), ElementsAre("Self-", "Made"));

    // A blank still comes first, and a minus sign stays with its number.
    EXPECT_THAT(Lines("12.5MI-Qa 3.5MI-Qa", WidthOf("12.5MI-Qa 3.5"), Wrap::AfterHyphens),
                ElementsAre("12.5MI-Qa", "3.5MI-Qa"));
    EXPECT_THAT(Lines("-123456789", WidthOf("-1234"), Wrap::AfterHyphens), ElementsAre("-123456789"));
}

TEST(TextLayout, NeverLeavesItsBox)
{
    const QString markup = "Buy <size=150%>1,234.56Qa</size><sprite=\"Energy\" index=0> for the\nlaboratory";
    for (qreal width = 5; width < 400; width *= 1.3) {
        for (qreal height = 3; height < 100; height *= 1.3) {
            // The extent is measured before scaling, hence the products below. Requiring a line
            // keeps an empty layout from passing.
            const TextLayout layout = Fitted(markup, {width, height});
            EXPECT_FALSE(layout.lines.empty());
            EXPECT_LE(layout.extent.width() * layout.scale, width + 0.01);
            EXPECT_LE(layout.extent.height() * layout.scale, height + 0.01);
        }
    }
}

TEST(TextLayout, FixedDigitsKeepANumberStill)
{
    // Both amounts have six digits, so this check shows that digit widths differ, which gives the
    // next one its meaning.
    EXPECT_LT(WidthOf("1,111.11"), WidthOf("4,080.74"));
    EXPECT_DOUBLE_EQ(WidthOf("<mspace=0.6em>1,111.11"), WidthOf("<mspace=0.6em>4,080.74"));
}

} // namespace
} // namespace zendrik
