#include "server/LoginThrottle.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>

namespace zendrik {
namespace {

constexpr int FreeTries = 5;
constexpr std::chrono::seconds FirstWait{2};
constexpr std::chrono::seconds LongestWait{300};
constexpr std::chrono::minutes SweepInterval{1};

/// An IPv6 address stands for its /64 network; any other text for itself.
std::string Network(const std::string& client)
{
    in6_addr address{};
    if (inet_pton(AF_INET6, client.c_str(), &address) != 1 || IN6_IS_ADDR_V4MAPPED(&address))
        return client;
    std::memset(address.s6_addr + 8, 0, 8);
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &address, text, sizeof text);
    return std::string(text) + "/64";
}

} // namespace

std::string LoginThrottle::Key(const std::string& accountId, const std::string& client)
{
    return accountId + ' ' + Network(client);
}

std::chrono::seconds LoginThrottle::Try(const std::string& accountId, const std::string& client, Clock::time_point now)
{
    const std::scoped_lock lock(mutex);
    ForgetQuiet(now);
    Record& record = records[Key(accountId, client)];
    if (now < record.nextTry)
        return std::chrono::ceil<std::chrono::seconds>(record.nextTry - now);
    record.lastTry = now;
    if (++record.tries >= FreeTries) {
        record.wait = std::clamp(2 * record.wait, FirstWait, LongestWait);
        record.nextTry = now + record.wait;
    }
    return {};
}

void LoginThrottle::Forgive(const std::string& accountId, const std::string& client)
{
    const std::scoped_lock lock(mutex);
    records.erase(Key(accountId, client));
}

void LoginThrottle::ForgetQuiet(Clock::time_point now)
{
    if (now - lastSweep < SweepInterval)
        return;
    lastSweep = now;
    std::erase_if(records, [now](const auto& entry) { return now - entry.second.lastTry > Memory; });
}

} // namespace zendrik
