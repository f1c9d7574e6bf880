#pragma once

// What other platforms' builds would fill in: a chat presence, store hooks, a tracking prompt and a browser's
// dialogs. Here they do nothing.

#include "core/Feature.h"

#include <cstdint>
#include <string>

namespace zendrik {

/// The status that a chat application shows beside the player's name.
struct Presence {
    std::string state;
    std::string details;
    /// Milliseconds since 1970.
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::string largeImage;
    std::string largeText;
    bool instance = false;
};

/// Words the status. No chat client is ever started here, so nothing is published.
class DiscordController : public Feature {
public:
    using Feature::Feature;

    void InitiateStatus();
    void UpdateStatus();

    Presence activity;
    float elapsedTime = 0;
};

struct AttPermissionRequest {};

struct SteamAchievements {};

struct SteamManager {
    static constexpr bool Initialized = false;
};

struct Itch {
    bool IsNonSteamBuild = false;
};

struct SocketAccess {
    void Connect() {}
    static void ForceQuit() {}

    std::string NotificationMessage;
};

struct WebNativeDialog {
    static std::string OpenNativeStringDialog(const std::string& /*title*/, std::string defaultValue)
    {
        return defaultValue;
    }
    static void SetUpOverlayDialog(const std::string&, const std::string&, const std::string&, const std::string&) {}
    static bool IsOverlayDialogActive() { return false; }
    static bool IsOverlayDialogCanceled() { return false; }
    static std::string GetOverlayDialogValue() { return ""; }
};

/// What a browser build adds to a text box.
struct WebGLNativeInputField {
    enum class EDialogType { PromptPopup, OverlayHtml };

    std::string m_DialogTitle = "Input Text";
    std::string m_DialogOkBtn = "OK";
    std::string m_DialogCancelBtn = "Cancel";
    EDialogType m_DialogType = EDialogType::OverlayHtml;
};

} // namespace zendrik
