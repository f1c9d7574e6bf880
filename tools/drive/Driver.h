#pragma once

#include "app/Application.h"
#include "app/screens/GameWindow.h"
#include "platform/qt/QtPlatform.h"
#include "ui/NavigationTree.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zendrik {

struct Data;

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    QString dataFolder;
    QSize size{1600, 720};
    std::uint64_t seed = 1;
    DateTime now = DateTime::FromIso("2026-03-01T12:00:00Z").value();
    FileLogger::Echo echo = FileLogger::Echo::Errors;
};

/// Plays the real scenes and views off screen, on a simulated clock, by real input. It starts at the title menu.
/// What cannot be done throws a `DriverError`.
class Driver {
    // Comes first, so that it outlives the game that points at it.
    std::unique_ptr<Data> previewRecord;

public:
    /// Must come before the `QGuiApplication` is made.
    static void ChooseOffScreenPlatform();

    explicit Driver(const DriverOptions& options);
    ~Driver();

    void Play();
    /// Presses a side-bar entry, such as "Accelerators/Boosters", after opening its groups.
    void Go(const std::string& path);
    /// Presses the best of the shown controls whose own markup contains `text`, or the one that many places after it.
    void Tap(const std::string& text, int skipped = 0);
    void Hold(double seconds, const std::string& text);
    /// Presses the control of the widget with that name.
    void TapNamed(const std::string& name);
    void Click(QPoint point);
    void Drag(QPoint from, QPoint to);
    /// A key such as "Space" or "Shift+E".
    void Key(const std::string& name);
    void Type(const std::string& text);
    void Wait(double seconds);
    void Away(double seconds);
    /// Travels to the Cylinders layer, lends it a record that is thrown away, and opens one of its screens.
    void Preview(const std::string& name);

    std::vector<std::string> Texts();
    void Shot(const std::string& path);
    /// Where the shown item of the widget with that name lies in the window, in pixels.
    QRect PlaceOf(const std::string& name);

    SimulatedClock clock;
    QtPlatform device;
    Application app;
    GameWindow window;

private:
    void Frame(double realStep, GameWindow::Views views = GameWindow::Views::Refreshed);
    double FrameSeconds() const { return 1.0 / app.TargetFrameRate(); }
    /// Lets an input take effect, and lays the views out.
    void Settle();
    void LayOut();
    void Press(QPoint point, double seconds);
    QPoint Reach(QQuickItem& control, const std::string& description);
    QPoint ReachText(const std::string& text, int skipped);
    QQuickItem& Named(const std::string& name);
    void OpenGroupsAbove(NavEntry entry);
    Game& RunningGame();
};

} // namespace zendrik
