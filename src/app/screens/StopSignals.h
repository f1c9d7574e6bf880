#pragma once

#include <QSocketNotifier>

namespace zendrik {

class Application;

/// Turns the system's requests to end (SIGTERM at a shutdown, SIGHUP at a log-out, SIGINT from Ctrl+C) into the
/// game's own save and quit, on the main loop. The handler stays for the rest of the program, so a second request
/// while the last writes run cannot cut them short.
class StopSignals {
public:
    explicit StopSignals(Application& app);

private:
    void Answer();

    Application& app;
    QSocketNotifier notifier;
};

} // namespace zendrik
