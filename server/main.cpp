/*
 * Runs the account server from its command line until it is told to stop. The arguments become one
 * `Options`, from which `Serve` sets up the accounts, the limits and the HTTP server; the main
 * thread then waits in sigwait. SIGINT, SIGTERM and a failure reported by the server all end that
 * wait in the same way. The exit code is 0 after an orderly stop or `--help`, `BadUsage` for bad
 * arguments and EXIT_FAILURE for an exception.
 */
#include "server/Accounts.h"
#include "server/HttpApi.h"
#include "server/HttpServer.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <fmt/format.h>
#include <thread>
#include <unistd.h>

namespace zendrik {
namespace {

constexpr auto Usage =
    R"(Usage: zendrik-server [--host 127.0.0.1] [--port 8713] [--database FILE] [--request-seconds 30]
                      [--token-days 30] [--proxy ADDRESS]

Keeps Zendrik's cloud accounts.

  --host ADDRESS             the address to listen on
  --port NUMBER              the port to listen on; 0 picks a free one
  --database FILE            the SQLite file, made if it is missing (default: zendrik-server.db)
  --request-seconds SECONDS  how long a request may take to arrive, and its answer to leave (default: 30)
  --token-days DAYS          how long a log-in lasts (default: 30)
  --proxy ADDRESS            a reverse proxy whose X-Real-IP header names the client
  --help                     shows this text
)";
constexpr int BadUsage = 2;

// `Usage` repeats these defaults as plain text, so the two must change together.
struct Options {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8713;
    std::string database = "zendrik-server.db";
    double requestSeconds = 30;
    double tokenDays = 30;
    std::string proxy;
};

// The whole text must be the number: "30s" fails for its leftover letter, and 70000 fails as a
// port because it does not fit 16 bits.
bool ReadNumber(std::string_view text, auto& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool SetOption(Options& options, std::string_view name, std::string_view value)
{
    if (name == "--port")
        return ReadNumber(value, options.port);
    // The bounds also turn away "nan" and "inf", which from_chars accepts, and keep the
    // milliseconds computed in `Serve` below 1e9.
    if (name == "--request-seconds")
        return ReadNumber(value, options.requestSeconds) && options.requestSeconds > 0 && options.requestSeconds < 1e6;
    if (name == "--token-days")
        return ReadNumber(value, options.tokenDays) && options.tokenDays > 0 && options.tokenDays < 1e6;
    if (name == "--host")
        options.host = value;
    else if (name == "--database")
        options.database = value;
    else if (name == "--proxy")
        options.proxy = value;
    else
        return false;
    return !value.empty();
}

std::optional<Options> ReadOptions(const std::vector<std::string_view>& arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // Arguments go in pairs, so a last name without a value is refused. An option given twice
        // keeps its later value.
        if (i + 1 == arguments.size() || !SetOption(options, arguments[i], arguments[i + 1])) {
            fmt::print(stderr, "zendrik-server: bad argument: {}\n\n{}", arguments[i], Usage);
            return std::nullopt;
        }
    }
    return options;
}

/// Blocks them in this thread and in all that it starts, so that they arrive through sigwait alone.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const Options& options)
{
    // Must come before anything that starts a thread: one started earlier would leave the signals
    // unblocked, and their default action would end the process without `Stop`.
    const sigset_t stopSignals = BlockStopSignals();
    const std::uint64_t files = RaiseOpenFileLimit();
    // Declared before the server, so it is destroyed after it.
    Accounts accounts(options.database, options.tokenDays);
    // hardware_concurrency may return 0, which the minimum of 4 workers covers. Of the open files,
    // 64 are set aside below: 1024 leave at most 960 connections, and 80 or fewer give 16.
    HttpServer::Limits limits{
        .deadline = std::chrono::milliseconds(static_cast<std::int64_t>(options.requestSeconds * 1000)),
        .workers = static_cast<int>(std::max(4U, std::thread::hardware_concurrency())),
        .proxy = options.proxy,
    };
    // Some descriptors are kept for the database and the like.
    limits.connections = static_cast<unsigned>(std::clamp<std::uint64_t>(files, 80, limits.connections + 64) - 64);
    limits.connectionsPerAddress = options.proxy.empty() ? std::min(limits.connectionsPerAddress, limits.connections)
                                                         : limits.connections; // Everyone comes through the proxy.
    HttpServer server(AccountsApi(accounts), limits);
    // The signal is blocked, so it stays pending until sigwait takes it, and a failure before the
    // wait is not lost.
    server.OnFailure([] { kill(getpid(), SIGTERM); });
    fmt::print("Listening on {}\n", server.Listen(options.host, options.port));
    // Output to a pipe is buffered, and a reader there may need this line to learn which port was
    // picked for `--port 0`.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    if (!server.Stop())
        throw std::runtime_error("cannot serve connections");
}

} // namespace
} // namespace zendrik

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Looked for before the pairs are read, so it works in any position and beside bad arguments.
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        std::fputs(zendrik::Usage, stdout);
        return EXIT_SUCCESS;
    }
    const auto options = zendrik::ReadOptions(arguments);
    if (!options)
        return zendrik::BadUsage;
    try {
        zendrik::Serve(*options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zendrik-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
