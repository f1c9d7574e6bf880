/*
 * Asks a configured server for a list of version records at the start, again after 50 seconds and
 * then hourly, and keeps the game version and the live flag from it. A failed request or an
 * unreadable answer leaves the earlier values in place.
 */
#include "ui/VersionCheck.h"

#include "core/Links.h"
#include "platform/Config.h"
#include "platform/HttpClient.h"

#include <nlohmann/json.hpp>

namespace zendrik {
namespace {

constexpr double SecondsBetweenRequests = 3600;
constexpr double SecondsToSecondRequest = 50;

/// Places in the answer's list.
constexpr std::size_t LiveRecord = 3;
constexpr std::size_t VersionRecord = 7;

// An entry that is not an object, or has a field of the wrong type, throws and makes the whole
// list fail; a missing or null GameVersion just leaves that field at its default.
std::optional<std::vector<GameVersionC>> ParseVersions(const std::string& body)
try {
    const auto answer = nlohmann::json::parse(body);
    if (!answer.is_array())
        return std::nullopt;
    std::vector<GameVersionC> records;
    for (const nlohmann::json& entry : answer) {
        records.push_back({.YouTubeLive = entry.value("YouTubeLive", false)});
        if (const auto version = entry.find("GameVersion"); version != entry.end() && !version->is_null())
            records.back().GameVersion = version->get<std::string>();
    }
    return records;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

} // namespace

void VersionCheck::Update()
{
    versionTimer += game.RealDeltaTime;
    if (versionTimer < SecondsBetweenRequests)
        return;
    versionTimer = 0;
    GetVersion();
}

void VersionCheck::StartAPI()
{
    GetVersion();
    // The timer starts at 3550, so it reaches 3600 after 50 seconds.
    versionTimer = SecondsBetweenRequests - SecondsToSecondRequest;
}

void VersionCheck::GoToLiveStream()
{
    OpenLink(game.platform, Link::Videos);
}

void VersionCheck::GetVersion()
{
    const std::string host = game.platform.config.Value("versions/host");
    if (host.empty())
        return;
    game.platform.http.Get("http://" + host + ":1337/versions", {},
                           [asker = std::weak_ptr(self)](const std::optional<std::string>& body) {
                               if (const auto check = asker.lock(); check && body)
                                   (*check)->Read(*body);
                           });
}

void VersionCheck::Read(const std::string& body)
{
    auto records = ParseVersions(body);
    if (!records)
        return;
    GameVersion = std::move(*records);
    // Index 7 needs at least 8 records, which covers index 3 as well. A shorter list is stored,
    // but the two values below stay.
    if (GameVersion.size() <= VersionRecord)
        return;
    gameVersion = GameVersion[VersionRecord].GameVersion;
    Live = GameVersion[LiveRecord].YouTubeLive;
}

} // namespace zendrik
