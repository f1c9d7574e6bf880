/*
 * Checks how instants turn into text and back, in ISO form and as the whole numbers kept in
 * preferences, and that a timer does not drift. The fixture fixes the time zone of the process,
 * because both the written text and text without an offset depend on it.
 */
#include "core/DateTime.h"

#include "core/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace zendrik {
namespace {

/// Runs in a zone 3:30 behind UTC, with summer time.
class DateTimeTest : public testing::Test {
protected:
    DateTimeTest()
    {
        // The value is copied into a string, since setenv may overwrite what getenv points to. It
        // stays empty if there was no TZ, and the destructor then unsets the variable.
        if (const char* zone = std::getenv("TZ"))
            formerZone = zone;
        setenv("TZ", "AAA3:30BBB,M3.2.0,M11.1.0", 1);
        tzset();
    }

    ~DateTimeTest() override
    {
        formerZone ? setenv("TZ", formerZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    const DateTime noon = DateTime::FromUnixSeconds(1'772'366'400);
    std::optional<std::string> formerZone;
};

TEST_F(DateTimeTest, IsWrittenInLocalTime)
{
    // Noon UTC less 3:30 is 08:30. The date 31 days later falls in summer time, so the offset
    // shrinks to 2:30 and the same UTC hour reads 09:30.
    EXPECT_EQ(noon.ToIso(), "2026-03-01T08:30:00-03:30");
    EXPECT_EQ((noon + 31 * 86'400 + 0.025).ToIso(), "2026-04-01T09:30:00.025-02:30");
    for (const DateTime instant : {DateTime(), DateTime() + 1, noon + 1e-7, noon + INFINITY})
        EXPECT_EQ(DateTime::FromIso(instant.ToIso()), instant) << instant.ToIso();
}

TEST_F(DateTimeTest, ReadsAnyOffsetAndNoImpossibleDate)
{
    // 01:00 on 2 March less 13 hours is noon on the 1st, and the 9 nanoseconds are too fine to be
    // kept. The last text has no offset and is read as local time.
    for (const char* text : {"2026-03-01T12:00:00Z", "2026-03-02T01:00:00.000000009+13:00", "2026-03-01T08:30:00"})
        EXPECT_EQ(DateTime::FromIso(text), noon) << text;
    for (const char* text : {"", "2026-03-01", "2026-02-30T12:00:00Z", "2026-03-01T24:00:00Z", "2026-03-01T12:00:00+1"})
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
}

TEST_F(DateTimeTest, ReadsAndWritesPreferenceStamps)
{
    EXPECT_EQ(noon.ToSerial(), "-8584292404854775808");
    // Three different numbers are read as the same instant, though ToSerial writes only the first
    // form. A minus sign is therefore valid, yet -1 is refused.
    for (const char* text : {"-8584292404854775808", "5250765650427387904", "639079506000000000"})
        EXPECT_EQ(DateTime::FromSerial(text), noon) << text;
    for (const char* text : {"", "12x", "-1", "99999999999999999999"})
        EXPECT_FALSE(DateTime::FromSerial(text)) << text;
}

TEST(Timer, KeepsTrueTimeAtLargeValues)
{
    // Near 600,000 a float moves in steps of 1/16, so adding 1/60 would round away and the timer
    // would stand still.
    Timer timer = 600'000;
    for (int frame = 0; frame < 3'600; ++frame)
        timer += 1.0 / 60;
    EXPECT_NEAR(timer, 600'060, 1e-3);
}

} // namespace
} // namespace zendrik
