#include "server/LoginThrottle.h"

#include <gtest/gtest.h>

namespace zendrik {
namespace {

using namespace std::chrono_literals;

TEST(LoginThrottle, TheWaitDoublesToACapUntilThePasswordIsRight)
{
    LoginThrottle throttle;
    auto now = LoginThrottle::Clock::now();
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(throttle.Try("ada", now), 0s);

    for (const auto wait : {2s, 4s, 8s, 16s, 32s, 64s, 128s, 256s, 300s, 300s}) {
        EXPECT_EQ(throttle.Try("ada", now), wait);
        EXPECT_EQ(throttle.Try("ada", now + wait - 1ms), 1s);
        now += wait;
        EXPECT_EQ(throttle.Try("ada", now), 0s);
    }
    EXPECT_EQ(throttle.Try("bob", now), 0s);

    throttle.Forgive("ada");
    EXPECT_EQ(throttle.Try("ada", now), 0s);
    EXPECT_EQ(throttle.Try("ada", now), 0s);
}

} // namespace
} // namespace zendrik
