#pragma once

#include "core/PlayerData.h"
#include "core/PremiumData.h"
#include "platform/CloudService.h"

#include <vector>

namespace zendrik {

class Logger;
class SaveEnvelope;

namespace CloudKeys {
inline constexpr const char* Player = "ZendrikData_New";
inline constexpr const char* Premium = "ZendrikData_Premium";
inline constexpr const char* PremiumEmergency = "ZendrikData_PremiumEmergency";

// From before one value held both layers.
inline constexpr const char* OutdatedFlasks = "ZendrikData_Flask";
inline constexpr const char* OutdatedTubes = "ZendrikData_Tube";
inline constexpr const char* OutdatedCylinders = "ZendrikData_Cylinder";
inline constexpr const char* OutdatedShared = "ZendrikData_Global";
} // namespace CloudKeys

/// What an account holds. The game plays the player record, but always takes the local premium record.
struct CloudCopy {
    PlayerData PlayfabPlayerData;
    PremiumData PlayfabPremiumData;
    /// The old keys that can go once the player record has been uploaded.
    std::vector<std::string> outdatedKeys;
};

/// Merges the values of older builds. Throws `DecodeError`, except for an old layer, which is logged and passed over.
CloudCopy ReadCloudCopy(const CloudValues& values, const SaveEnvelope& envelope, Logger& log);

} // namespace zendrik
