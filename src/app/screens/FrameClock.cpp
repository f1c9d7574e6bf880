/*
 * Drives the game by a single-shot timer that each tick arms again once its frame is done. A tick
 * measures the time since the last one on the boot clock, hands it to the window as the frame's
 * step and plans the next tick. Changes of the application's state pause and resume the game, and
 * share lastTick with the ticks.
 */
#include "app/screens/FrameClock.h"

#include "app/screens/GameWindow.h"

#include <QGuiApplication>
#include <ctime>

namespace zendrik {
namespace {

/// Unlike the steady clock, this one goes on while the machine sleeps.
double SecondsSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

FrameClock::FrameClock(Application& app, GameWindow& window)
    : app(app), window(window), lastTick(SecondsSinceBoot()), nextTick(lastTick)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.callOnTimeout([this] { Tick(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &timer,
                     [this](Qt::ApplicationState state) { Follow(state); });
    timer.start(0);
}

void FrameClock::Tick()
{
    const double now = SecondsSinceBoot();
    const double step = now - std::exchange(lastTick, now);
    // Asked again after the frame, since the frame itself can bring the quit about. The timer is
    // not armed after that.
    if (!app.HasQuit())
        window.Frame(step, window.isExposed() ? GameWindow::Views::Refreshed : GameWindow::Views::Skipped);
    if (app.HasQuit()) {
        QCoreApplication::exit();
        return;
    }
    // A late frame is not made up for, and always leaves a moment for input and drawing.
    constexpr double ShortestRest = 0.002;
    const double done = SecondsSinceBoot();
    // Counts on from the planned time, so small timer errors do not add up. At 60 frames a second,
    // a tick planned for 0 ms whose frame is done at 30 ms gets max(16.7, 32), and the timer runs
    // for 2 ms.
    nextTick = std::max(nextTick + 1.0 / app.TargetFrameRate(), done + ShortestRest);
    timer.start(qRound((nextTick - done) * 1000));
}

void FrameClock::Follow(Qt::ApplicationState state)
{
    app.FocusChanged(state == Qt::ApplicationActive);
    if (state == Qt::ApplicationSuspended) {
        RunGuarded([this] { app.Pause(SecondsSinceBoot() - lastTick); });
    } else if (app.IsPaused()) {
        RunGuarded([this] { app.Resume(); });
        // Otherwise the next tick's step would span the whole suspension.
        lastTick = SecondsSinceBoot();
    }
}

} // namespace zendrik
