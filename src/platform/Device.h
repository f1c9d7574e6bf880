#pragma once

#include <string>

namespace zendrik {

/// In the order of the saved `FullscreenSetting`.
enum class WindowMode { Windowed, Fullscreen, Borderless };
constexpr int WindowModeCount = 3;

/// A stretch of the window's width, in shares of it.
struct Span {
    double left = 0;
    double right = 1;
};

/// The window and the desktop around it.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void OpenLink(const std::string& url) = 0;
    virtual void SetWindowMode(WindowMode mode) = 0;
    /// What no cut-out or panel of the display hides.
    virtual Span SafeArea() const = 0;
    /// Writes a picture of the window into the data folder.
    virtual void CaptureScreenshot(const std::string& fileName) = 0;
};

} // namespace zendrik
