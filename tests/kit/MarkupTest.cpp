/*
 * Feeds markup strings to ParseMarkup and compares the spans it returns, flattened to one readable
 * line, with the expected line. One table holds tags that take effect, the other broken or unknown
 * tags that must come out unchanged as text. Because Describe puts '|' between spans, both tables
 * also check where the text is split.
 */
#include "kit/canvas/Markup.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zendrik {
namespace {

constexpr qreal BaseSize = 10;

/// The spans, joined by '|', each followed by the ways in which it differs from plain text.
std::string Describe(const QString& markup)
{
    QStringList described;
    for (const Span& span : ParseMarkup(markup, {.size = BaseSize})) {
        QString text = span.picture.isEmpty() ? span.text : '[' + span.picture + ']';
        if (span.tint)
            text += QString(" tint:%1").arg(*span.tint, 8, 16);
        if (span.style.color)
            text += QString(" color:%1").arg(*span.style.color, 8, 16);
        if (span.style.size != BaseSize)
            text += QString(" size:%1").arg(span.style.size);
        if (span.style.digitAdvance > 0)
            text += QString(" mspace:%1").arg(span.style.digitAdvance);
        described << text + (span.style.bold ? " bold" : "") + (span.style.italic ? " italic" : "");
    }
    return described.join('|').toStdString();
}

TEST(Markup, ReadsEveryFormOfTag)
{
    // Percentages and signed sizes count from the base of 10, not from the enclosing tag: 50%
    // inside size 12 gives 5, +3 gives 13 and -3 gives 7, and one closing tag goes back to 13.
    // Eight-digit colours are written with alpha last but stored with it first, so 11223380
    // becomes 80112233.
    const std::pair<const char*, const char*> cases[] = {
        {R"(5<sprite="FlaskSheet" index=12>/s)", "5|[flasksheet/12]|/s"},
        {R"(<sprite="particles" color=#FF0000 index=1>)", "[particles/1] tint:ffff0000"},
        {R"(<sprite="particles" index=1 color=#00FF00>)", "[particles/1] tint:ff00ff00"},
        {R"(<sprite="particles" color=# index=2>)", "[particles/2]"},
        {"<color=#37EFF4>a</color>b", "a color:ff37eff4|b"},
        {"<color=#11223380>a<color=#f00>b", "a color:80112233|b color:ffff0000"},
        {R"(<color="white">a<COLOR=Black>b</color>c</color>d)", "a color:ffffffff|b color:ff000000|c color:ffffffff|d"},
        {"<size=12>a<size=50%>b<size=+3>c<size=-3>d</size>e", "a size:12|b size:5|c size:13|d size:7|e size:13"},
        {"<b>a<i>b</b>c</i>d", "a bold|b bold italic|c italic|d"},
        {"<mspace=0.6em>1</mspace>2", "1 mspace:0.6|2"},
        {"a</color></b>b", "ab"},
        {"1 < 2 <b>x", "1 < 2 |x bold"},
    };
    for (const auto& [markup, spans] : cases)
        EXPECT_EQ(Describe(markup), spans) << markup;
}

TEST(Markup, ShowsWhatIsMalformedAsText)
{
    // A match with the input also proves a single plain span, since a split would add '|'.
    for (const char* markup : {"<", "<>", "a<b", "<space related>", "</u>", "<color=>", "<color=#12345>", "<color=#>",
                               "<color=nocolour>", "<size=big>", "<size=-10>", "<size=1e9>", "<size=nan>", "<sprite>",
                               R"(<sprite="Energy" index=x>)", R"(<sprite="Energy index=0>)"})
        EXPECT_EQ(Describe(markup), markup);
}

} // namespace
} // namespace zendrik
