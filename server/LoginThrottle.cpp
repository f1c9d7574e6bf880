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

} // namespace

/// An IPv6 address stands for its /64 network, and an IPv4 address mapped into IPv6, as a server listening on both
/// gets it, for the IPv4 address; any other text for itself.
std::string ClientNetwork(const std::string& client)
{
    in6_addr address{};
    if (inet_pton(AF_INET6, client.c_str(), &address) != 1)
        return client;
    char text[INET6_ADDRSTRLEN] = {};
    if (IN6_IS_ADDR_V4MAPPED(&address)) {
        inet_ntop(AF_INET, address.s6_addr + 12, text, sizeof text);
        return text;
    }
    std::memset(address.s6_addr + 8, 0, 8);
    inet_ntop(AF_INET6, &address, text, sizeof text);
    return std::string(text) + "/64";
}

std::string LoginThrottle::Key(const std::string& accountId, const std::string& client)
{
    return accountId + ' ' + ClientNetwork(client);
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

double GuessBudget::Filled(const Bucket& bucket, Clock::time_point now) const
{
    const std::chrono::duration<double> since = now - bucket.filled;
    return std::min<double>(rate.tries, bucket.tries + since / rate.refill);
}

std::chrono::seconds GuessBudget::Take(const std::string& key, Clock::time_point now)
{
    const std::scoped_lock lock(mutex);
    ForgetFull(now);
    Bucket& bucket = buckets.try_emplace(key, Bucket{.tries = double(rate.tries), .filled = now}).first->second;
    bucket.tries = Filled(bucket, now);
    bucket.filled = now;
    if (bucket.tries < 1)
        return std::chrono::ceil<std::chrono::seconds>((1 - bucket.tries) * rate.refill);
    bucket.tries -= 1;
    return {};
}

void GuessBudget::Refund(const std::string& key)
{
    const std::scoped_lock lock(mutex);
    if (const auto entry = buckets.find(key); entry != buckets.end())
        entry->second.tries = std::min<double>(rate.tries, entry->second.tries + 1);
}

void GuessBudget::ForgetFull(Clock::time_point now)
{
    if (now - lastSweep < SweepInterval)
        return;
    lastSweep = now;
    std::erase_if(buckets, [&](const auto& entry) { return Filled(entry.second, now) >= rate.tries; });
}

} // namespace zendrik
