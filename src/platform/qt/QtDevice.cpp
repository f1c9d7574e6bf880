/*
 * Connects the game to the desktop through Qt: clipboard, links, window mode, screenshots,
 * embedded assets and the system's time. The window arrives through `Attach`; until then there is
 * no safe area to report and a screenshot ends in a logged warning.
 */
#include "platform/qt/QtDevice.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <chrono>
#include <utility>

namespace zendrik {
namespace {

bool IsOffScreen()
{
    return QGuiApplication::platformName() == "offscreen";
}

} // namespace

void QtDevice::Attach(QQuickWindow& shown)
{
    window = &shown;
}

std::string QtDevice::ClipboardText() const
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtDevice::SetClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDevice::OpenLink(const std::string& url)
{
    qInfo("Opening %s", url.c_str());
    if (!IsOffScreen())
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtDevice::SetWindowMode(WindowMode mode)
{
    // Left alone while the mode stays, so that a maximised window stays maximised from scene to scene.
    if (std::exchange(windowMode, mode) == mode || !window || IsOffScreen())
        return;
    // A desktop compositor knows one kind of full screen, which serves for both modes.
    window->setVisibility(mode == WindowMode::Windowed ? QWindow::Windowed : QWindow::FullScreen);
}

// Gives the left and right edges as fractions of the screen's width. On a screen 2000 wide whose
// free area runs from 100 to 1900 they are 0.05 and 0.95. The screen's own left edge is subtracted
// because a second monitor need not start at 0.
Span QtDevice::SafeArea() const
{
    if (!window || window->visibility() != QWindow::FullScreen)
        return {};
    const QRectF whole = window->screen()->geometry();
    const QRectF safe = window->screen()->availableGeometry();
    return {(safe.left() - whole.left()) / whole.width(), (safe.right() - whole.left()) / whole.width()};
}

void QtDevice::CaptureScreenshot(const std::string& fileName)
{
    const QString path = dataFolder.filePath(QString::fromStdString(fileName));
    QFile file(path);
    // The window is tested first, so that without one no file is created or emptied.
    const bool opened =
        window
        && file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!opened || !window->grabWindow().save(&file, "PNG"))
        qWarning("Could not write the screenshot %s", qUtf8Printable(path));
}

// Nothing is returned for a file that cannot be opened, whereas an empty file gives an empty
// string.
std::optional<std::string> QtAssets::Read(const std::string& path) const
{
    QFile file(":/assets/" + QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll().toStdString()) : std::nullopt;
}

DateTime SystemClock::Now() const
{
    // Held as a double to keep fractions of a second. This clock follows the system's time and may
    // jump when that is changed.
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

} // namespace zendrik
