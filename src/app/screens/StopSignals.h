#pragma once

#include <QSocketNotifier>

namespace zendrik {

class Application;

/// Turns the system's requests to end (SIGTERM at a shutdown, SIGHUP at a log-out, SIGINT from Ctrl+C) into the
/// game's own save and quit, on the main loop. The handler stays for the rest of the program, so a second request
/// while the last writes run cannot cut them short.
///
/// While it lives, an end of the program by `exit` saves first too: Qt ends it so when the display goes away, as at a
/// log-out that closes the display before it sends any signal.
class StopSignals {
public:
    explicit StopSignals(Application& app);
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

private:
    void Answer();

    Application& app;
    QSocketNotifier notifier;
};

} // namespace zendrik
