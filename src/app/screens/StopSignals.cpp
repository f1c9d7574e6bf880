#include "app/screens/StopSignals.h"

#include "app/Application.h"
#include "kit/Widgets.h"
#include "persistence/SaveSystem.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zendrik {
namespace {

constexpr auto Requests = std::to_array({SIGTERM, SIGINT, SIGHUP});

/// The handler does nothing but write to this pipe, which is safe in a handler; the main loop reads it. Both ends
/// are set before the handler is.
std::array<int, 2> requestPipe{-1, -1};

void Note(int /*signal*/)
{
    const int saved = errno;
    const char mark = 1;
    // A full pipe already holds a request, which is all the main loop needs to know.
    [[maybe_unused]] const ssize_t written = write(requestPipe[1], &mark, 1);
    errno = saved;
}

int ReadEnd()
{
    if (requestPipe[0] < 0 && pipe2(requestPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("No pipe for the system's requests to end");
    return requestPipe[0];
}

/// The game that an `exit` from the main loop would end, while one runs.
Application* running = nullptr;
std::thread::id mainThread;

void SaveBeforeExit()
{
    Application* app = std::exchange(running, nullptr);
    // On another thread the main loop may be using the game at this moment.
    if (!app || std::this_thread::get_id() != mainThread)
        return;
    // Only the file writes are waited for: the cloud's replies would need the main loop, which ends the program again
    // once the display has gone.
    RunGuarded([app] {
        app->QuitBySystem();
        app->saveSystem->WaitForWrites();
    });
}

} // namespace

StopSignals::StopSignals(Application& app) : app(app), notifier(ReadEnd(), QSocketNotifier::Read)
{
    static const bool registered = std::atexit(SaveBeforeExit) == 0;
    if (registered) {
        running = &app;
        mainThread = std::this_thread::get_id();
    }
    QObject::connect(&notifier, &QSocketNotifier::activated, [this] { Answer(); });
    struct sigaction action {};
    action.sa_handler = Note;
    sigfillset(&action.sa_mask);
    // The file writes of a save go on undisturbed.
    action.sa_flags = SA_RESTART;
    for (const int request : Requests)
        sigaction(request, &action, nullptr);
}

StopSignals::~StopSignals()
{
    running = nullptr;
}

void StopSignals::Answer()
{
    std::array<char, 16> marks{};
    while (read(requestPipe[0], marks.data(), marks.size()) > 0) {
    }
    RunGuarded([this] { app.QuitBySystem(); });
}

} // namespace zendrik
