/*
 * Checks the text helpers: durations as clocks and as words, splitting and slicing of strings, and
 * the sprite tags for each layer. The tables pair an input with its exact text, including the line
 * break that starts every wording above 60 seconds.
 */
#include "core/Strings.h"
#include "core/TimeText.h"
#include "core/Words.h"

#include <gtest/gtest.h>

namespace zendrik {
namespace {

using namespace Methods;

TEST(TimeText, Clocks)
{
    // The sign is dropped, and so are whole days: 90'061 seconds are 1 day, 1 hour, 1 minute and 1
    // second, of which FormatTime shows the last three and FormatTime2 all four. Times too large
    // for a clock, and NaN, give dashes.
    const std::pair<LargeNumber, const char*> cases[] = {
        {3725, "1:02:05"},
        {-3725, "1:02:05"},
        {90'061, "1:01:01"},
        {59.9996, "0:01:00"},
        {59.4, "0:00:59"},
        {1e13, "--:--:--"},
        {LargeNumber::NaN(), "--:--:--"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(FormatTime(time), text);
    EXPECT_EQ(FormatTime2(90'061), "1:01:01:01");
    EXPECT_EQ(FormatClock(3725), "01:02:05");
}

TEST(TimeText, WordsChangeUnitJustAboveEachThreshold)
{
    // A threshold itself still belongs to the smaller unit: 60 stays in seconds and 61 moves to
    // minutes. A month counts 2'628'000 seconds, which is why that value reads as 30 days and 10
    // hours.
    const std::pair<LargeNumber, const char*> cases[] = {
        {1, "1 Second"},
        {59.9, "59 Seconds"},
        {60, "60 Seconds"},
        {61, "\n1 Minute 1 Second"},
        {3600, "\n60 Minutes 0 Seconds"},
        {3725, "\n1 Hour 2 Minutes 5 Seconds"},
        {86'400, "\n24 Hours 0 Minutes 0 Seconds"},
        {86'460, "\n1 Day 0 Hours 1 Minute 0 Seconds"},
        {2'628'000, "\n30 Days 10 Hours 0 Minutes 0 Seconds"},
        {2'628'001, "\n1 Month"},
        {31'540'000, "\n12 Months"},
        {31'540'001, "\n1 Year"},
        {1e20, "\n3.171T Years"},
        {LargeNumber::Infinity(), "\nInfinity Years"},
        {LargeNumber::NaN(), "NaN Seconds"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(FormatTimeLarge({.monospace = false}, time), text);
    EXPECT_EQ(FormatTimeMedium(1e8), "\n38 Months");
}

TEST(Words, SplitAndSlice)
{
    // Empty pieces are dropped, and the empty separator must not cut between letters.
    EXPECT_EQ(Split(",a, b--,c", {",", " ", "--", ""}), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Slice("MI-", 0, -1), "MI");
    EXPECT_EQ(Slice("abc", 1, 9), "bc");
}

TEST(Strings, TagsFollowTheLayer)
{
    EXPECT_EQ(Strings::Item(ContentLayer::Tubes, 3), R"(<sprite="TubeSheet" index=3>)");
    EXPECT_EQ(Strings::Energy(ContentLayer::Cylinders), R"(<sprite="RedEnergy" index=0>)");
    EXPECT_EQ(Strings::Item(ContentLayer{LayerCount}, 3), "");
    EXPECT_EQ(Strings::Diamonds("5"), R"(<color=#37EFF4>5 <sprite="Diamonds" index=0>)");
    EXPECT_EQ(Strings::Roman(10), "X");
    EXPECT_EQ(Strings::Roman(-1), "");
}

} // namespace
} // namespace zendrik
