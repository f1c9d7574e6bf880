#include "app/screens/StopSignals.h"

#include "app/Application.h"
#include "kit/Widgets.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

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

} // namespace

StopSignals::StopSignals(Application& app) : app(app), notifier(ReadEnd(), QSocketNotifier::Read)
{
    QObject::connect(&notifier, &QSocketNotifier::activated, [this] { Answer(); });
    struct sigaction action {};
    action.sa_handler = Note;
    sigfillset(&action.sa_mask);
    // The file writes of a save go on undisturbed.
    action.sa_flags = SA_RESTART;
    for (const int request : Requests)
        sigaction(request, &action, nullptr);
}

void StopSignals::Answer()
{
    std::array<char, 16> marks{};
    while (read(requestPipe[0], marks.data(), marks.size()) > 0) {
    }
    RunGuarded([this] { app.QuitBySystem(); });
}

} // namespace zendrik
