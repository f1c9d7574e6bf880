/*
 * Checks how log-in guesses are slowed down: a wait that doubles per user and client, a budget of
 * tries that refills with time, and the rule that turns an address into the client it counts for.
 * The current time is passed in as an argument, so hours go by without any sleeping.
 */
#include "server/LoginThrottle.h"

#include <gtest/gtest.h>

namespace zendrik {
namespace {

using namespace std::chrono_literals;

constexpr auto Stranger = "192.0.2.7";

TEST(LoginThrottle, TheWaitDoublesToACapUntilThePasswordIsRight)
{
    LoginThrottle throttle;
    auto now = LoginThrottle::Clock::now();
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(throttle.Try("ada", Stranger, now), 0s);

    // Five tries are free, then each one let through doubles the next wait: 128s, 256s, and 300s
    // where doubling would give 512. Refused tries do not lengthen it.
    for (const auto wait : {2s, 4s, 8s, 16s, 32s, 64s, 128s, 256s, 300s, 300s}) {
        EXPECT_EQ(throttle.Try("ada", Stranger, now), wait);
        // The last millisecond is reported as a whole second: waits are rounded up, so a client
        // that obeys never comes back too early.
        EXPECT_EQ(throttle.Try("ada", Stranger, now + wait - 1ms), 1s);
        now += wait;
        EXPECT_EQ(throttle.Try("ada", Stranger, now), 0s);
    }
    EXPECT_EQ(throttle.Try("bob", Stranger, now), 0s);

    throttle.Forgive("ada", Stranger);
    EXPECT_EQ(throttle.Try("ada", Stranger, now), 0s);
    // A second free try in a row shows that the count itself was cleared, not just the current
    // wait.
    EXPECT_EQ(throttle.Try("ada", Stranger, now), 0s);
}

TEST(LoginThrottle, AStrangersGuessesHoldBackNoOtherClient)
{
    LoginThrottle throttle;
    auto now = LoginThrottle::Clock::now();
    for (int i = 0; i < 6; ++i)
        throttle.Try("ada", "2001:db8:1:2:3:4:5:6", now);
    EXPECT_GT(throttle.Try("ada", "2001:db8:1:2:ffff::1", now), 0s) << "the same /64 network";
    for (const char* owner : {"198.51.100.1", "2001:db8:1:3::1", "::ffff:192.0.2.8"})
        EXPECT_EQ(throttle.Try("ada", owner, now), 0s) << owner;

    now += LoginThrottle::Memory + 2min;
    EXPECT_EQ(throttle.Try("ada", "2001:db8:1:2::1", now), 0s) << "forgotten after a quiet hour";
}

TEST(GuessBudget, TriesComeBackSlowly)
{
    for (const auto [tries, refill] : {StrangersGuesses, NewAccounts}) {
        SCOPED_TRACE(tries);
        GuessBudget budget({tries, refill});
        auto now = GuessBudget::Clock::now();
        for (int i = 0; i < tries; ++i)
            ASSERT_EQ(budget.Take("ada", now), 0s);
        EXPECT_EQ(budget.Take("ada", now), refill);
        EXPECT_EQ(budget.Take("bob", now), 0s) << "each key has its own";
        budget.Refund("ada");
        EXPECT_EQ(budget.Take("ada", now), 0s) << "a right password gives its try back";

        // The budget is empty at this point, so one refill period brings exactly one try. A minute
        // after that is spent, the wait is the period less that minute.
        now += refill;
        EXPECT_EQ(budget.Take("ada", now), 0s);
        EXPECT_EQ(budget.Take("ada", now + 1min), refill - 1min);

        // A hundred periods pass, but only the starting number of tries is there to take.
        now += 100 * refill;
        for (int i = 0; i < tries; ++i)
            ASSERT_EQ(budget.Take("ada", now), 0s);
        EXPECT_GT(budget.Take("ada", now), 0s) << "it never holds more than it starts with";
    }
}

TEST(ClientNetwork, IsTheAddressOrItsNetwork)
{
    for (const auto& [client, network] : std::initializer_list<std::pair<const char*, const char*>>{
             {"192.0.2.7", "192.0.2.7"},
             {"::ffff:192.0.2.7", "192.0.2.7"},
             {"::FFFF:c000:207", "192.0.2.7"},
             {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
             {"2001:DB8:1:2::1", "2001:db8:1:2::/64"},
             {"::192.0.2.7", "::/64"},
             {"proxy", "proxy"},
         })
        EXPECT_EQ(ClientNetwork(client), network) << client;
}

} // namespace
} // namespace zendrik
