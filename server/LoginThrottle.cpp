#include "server/LoginThrottle.h"

#include <algorithm>

namespace zendrik {
namespace {

constexpr int FreeTries = 5;
constexpr std::chrono::seconds FirstWait{2};
constexpr std::chrono::seconds LongestWait{300};

} // namespace

std::chrono::seconds LoginThrottle::Try(const std::string& accountId, Clock::time_point now)
{
    const std::scoped_lock lock(mutex);
    Record& record = records[accountId];
    if (now < record.nextTry)
        return std::chrono::ceil<std::chrono::seconds>(record.nextTry - now);
    if (++record.tries >= FreeTries) {
        record.wait = std::clamp(2 * record.wait, FirstWait, LongestWait);
        record.nextTry = now + record.wait;
    }
    return {};
}

void LoginThrottle::Forgive(const std::string& accountId)
{
    const std::scoped_lock lock(mutex);
    records.erase(accountId);
}

} // namespace zendrik
