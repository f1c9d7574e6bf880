#pragma once

#include "core/Feature.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zendrik {

struct GameVersionC {
    std::optional<std::string> GameVersion;
    bool YouTubeLive = false;
};

/// Asks a server once an hour for the current versions, and for whether the makers are streaming.
class VersionCheck : public Feature {
public:
    using Feature::Feature;

    void Update();
    /// Asks at once, and again soon after.
    void StartAPI();

    bool IsLiveButtonShown() const { return Live && !YouTubeClosed; }
    void GoToLiveStream();
    void CloseYouTube() { YouTubeClosed = true; }
    void CloseUpdateReady() { UpdateClosed = true; }

    std::vector<GameVersionC> GameVersion;
    std::optional<std::string> gameVersion;
    bool Live = false;
    bool YouTubeClosed = false;
    bool UpdateClosed = false;

private:
    void GetVersion();
    void Read(const std::string& body);

    double versionTimer = 0;
    /// An answer may arrive after the scene has ended; it holds this only weakly.
    std::shared_ptr<VersionCheck*> self = std::make_shared<VersionCheck*>(this);
};

} // namespace zendrik
