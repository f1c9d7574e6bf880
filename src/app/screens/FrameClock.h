#pragma once

#include <QTimer>

namespace zendrik {

class Application;
class GameWindow;

/// Runs the frames at the target rate, whether or not the window is drawn, and ends the program when the game has quit.
class FrameClock {
public:
    FrameClock(Application& app, GameWindow& window);

private:
    void Tick();
    void Follow(Qt::ApplicationState state);

    Application& app;
    GameWindow& window;
    QTimer timer;
    double lastTick;
    double nextTick;
};

} // namespace zendrik
