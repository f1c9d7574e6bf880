/*
 * Declares the Qt versions of the device, the assets and the clock, of which only the device keeps
 * any state.
 */
#pragma once

#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/Device.h"

#include <QDir>

class QQuickWindow;

namespace zendrik {

class QtDevice final : public Device {
public:
    explicit QtDevice(const QDir& dataFolder) : dataFolder(dataFolder) {}

    /// Off screen the window keeps its size and no browser is started.
    void Attach(QQuickWindow& shown);

    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void OpenLink(const std::string& url) override;
    void SetWindowMode(WindowMode mode) override;
    Span SafeArea() const override;
    void CaptureScreenshot(const std::string& fileName) override;

private:
    // Screenshots are written here.
    QDir dataFolder;
    // Null until `Attach`, and not owned: the window must outlive every use of it through this
    // object.
    QQuickWindow* window = nullptr;
    // The mode last asked for, which can differ from what the window shows.
    WindowMode windowMode = WindowMode::Windowed;
};

class QtAssets final : public Assets {
public:
    std::optional<std::string> Read(const std::string& path) const override;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

} // namespace zendrik
