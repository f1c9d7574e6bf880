#pragma once

#include "core/Feature.h"

#include <optional>
#include <string>

namespace zendrik {

/// Credits the active layer for the time since it was last played, and keeps the report for the player.
class Offline : public Feature {
public:
    using Feature::Feature;

    /// Moves the stamps on to now, so that running it again credits nothing twice.
    void LoadOfflineProduction();
    void CloseOffline() { OfflinePanel = false; }

    /// Whether the report is shown.
    bool OfflinePanel = false;
    /// The seconds that the last credit was for.
    double TimeAway = 0;
    /// A line for each gain, and an empty line between their groups.
    std::string Report;
    /// When the last credit was made.
    DateTime currentDate;

private:
    /// When the active layer was last played, and when any layer was.
    struct Stamps {
        DateTime layer;
        DateTime shared;
    };

    Stamps TakeStamps();
    std::optional<DateTime> OldStamp(const std::string& key) const;
    void RunCooldowns(double seconds);
};

} // namespace zendrik
