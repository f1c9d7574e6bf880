/*
 * Builds an account's records from its stored values: the combined player value first, then the
 * values of older keys over their parts of it, then the repair. Nothing is uploaded or deleted
 * here; the old keys are only listed for the caller.
 */
#include "persistence/CloudCopy.h"

#include "core/DecodeError.h"
#include "core/Repair.h"
#include "persistence/SaveEnvelope.h"
#include "platform/Logger.h"

namespace zendrik {
namespace {

constexpr char TagEnd = '>';

// "a>b" gives "b"; a value without the mark comes back whole.
std::string_view AfterTag(std::string_view value)
{
    const std::size_t end = value.find(TagEnd);
    return end == std::string_view::npos ? value : value.substr(end + 1);
}

} // namespace

CloudCopy ReadCloudCopy(const CloudValues& values, const SaveEnvelope& envelope, Logger& log)
{
    using namespace CloudKeys;

    CloudCopy copy;
    PlayerData& player = copy.PlayfabPlayerData;
    // The key is listed only once its value has been read: when `Load` throws, the part and the
    // list stay as they were.
    const auto merge = [&]<typename Part>(const char* key, Part& part) {
        if (!values.contains(key))
            return;
        part = envelope.Load<Part>(AfterTag(values.at(key)));
        copy.outdatedKeys.emplace_back(key);
    };
    const auto mergeLayer = [&](const char* key, Data& layer) {
        try {
            merge(key, layer);
        } catch (const DecodeError& error) {
            log.Error(std::string(key) + ": " + error.what());
        }
    };

    // Has to come before the merges, since it replaces the whole record, merged parts included.
    if (values.contains(Player))
        player = envelope.Load<PlayerData>(values.at(Player));
    if (values.contains(Premium) && values.at(Premium).find(TagEnd) != std::string::npos)
        copy.PlayfabPremiumData = envelope.Load<PremiumData>(AfterTag(values.at(Premium)));
    mergeLayer(OutdatedFlasks, player.Flasks);
    mergeLayer(OutdatedTubes, player.Tubes);
    if (values.contains(OutdatedCylinders))
        copy.outdatedKeys.emplace_back(OutdatedCylinders);
    merge(OutdatedShared, player.Shared);
    Repair::TryCatches(player);
    return copy;
}

} // namespace zendrik
