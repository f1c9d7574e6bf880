// Loads a running zendrik-server on this machine the way a hostile client would, and reports how the server holds up:
// its memory, and how long a normal request takes meanwhile. It speaks to loopback addresses only, and its counts and
// its time are bounded.
//
//   zendrik-server-load bodies  --port P --pid PID [--count 500] [--addresses 50]
//   zendrik-server-load idle    --port P --pid PID [--count 2000] [--addresses 20]
//   zendrik-server-load guesses --port P --pid PID [--count 600] [--addresses 100]
//   zendrik-server-load calls   --port P --pid PID [--count 64] [--addresses 8]

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int MostConnections = 5000;
constexpr int MostAddresses = 200;
constexpr auto LongestRun = 60s;
constexpr std::size_t BodyBytes = 4 << 20;

struct Options {
    std::string mode;
    int port = 0;
    int pid = 0;
    int count = 0;
    int addresses = 0;
};

std::string Loopback(int host)
{
    return fmt::format("127.0.{}.{}", host / 250, 2 + host % 250);
}

int Connect(int port, const std::string& from, bool blocking)
{
    const int connection = socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    bind(connection, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return connection;
}

/// The server's resident memory now and at its peak, in MB, from its status file.
std::pair<double, double> Memory(int pid)
{
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::pair<double, double> megabytes{-1, -1};
    for (std::string line; std::getline(status, line);) {
        const auto kilobytes = [&] { return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024; };
        if (line.starts_with("VmRSS:"))
            megabytes.first = kilobytes();
        else if (line.starts_with("VmHWM:"))
            megabytes.second = kilobytes();
    }
    return megabytes;
}

std::string Request(const std::string& method, const std::string& path, const std::string& body)
{
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       method, path, body.size(), body);
}

std::string Credentials(const char* password)
{
    return fmt::format(R"({{"title": "zendrik", "email": "load@example.org", "password": "{}", "username": "load"}})",
                       password);
}

struct Exchanged {
    int status = 0; ///< 0 if none came in time.
    Clock::duration took{};
    std::string body;
};

/// Sends a whole request and returns what came back within `patience`.
Exchanged ExchangeWhole(int port, const std::string& from, const std::string& request, Clock::duration patience = 10s)
{
    const auto start = Clock::now();
    const int connection = Connect(port, from, true);
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    for (pollfd polled{.fd = connection, .events = POLLIN}; Clock::now() - start < patience;) {
        if (poll(&polled, 1, 10) != 1)
            continue;
        char buffer[4096];
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0)
            break;
        answer.append(buffer, received);
    }
    close(connection);
    Exchanged exchanged{.took = Clock::now() - start};
    if (answer.starts_with("HTTP/1.1 "))
        std::from_chars(answer.data() + 9, answer.data() + 12, exchanged.status);
    if (const auto end = answer.find("\r\n\r\n"); end != std::string::npos)
        exchanged.body = answer.substr(end + 4);
    return exchanged;
}

std::pair<int, Clock::duration> Exchange(int port, const std::string& from, const std::string& request,
                                         Clock::duration patience = 10s)
{
    const auto [status, took, body] = ExchangeWhole(port, from, request, patience);
    return {status, took};
}

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

/// The normal request: the owner's log-in, from the address that made the account.
void Normal(const Options& options, const char* when)
{
    const auto [status, took] =
        Exchange(options.port, "127.0.0.1", Request("POST", "/v1/login", Credentials("a password")));
    const auto [rss, peak] = Memory(options.pid);
    fmt::print("{}: a normal log-in answered {} in {:.3f} s; server memory {:.0f} MB, peak {:.0f} MB\n", when, status,
               Seconds(took), rss, peak);
}

/// The status of the first answer in what arrived, or 0.
int StatusOf(const std::string& answer)
{
    int status = 0;
    if (answer.starts_with("HTTP/1.1 "))
        std::from_chars(answer.data() + 9, answer.data() + 12, status);
    return status;
}

void Bodies(const Options& options)
{
    // Each sends its headers and all of a 4 MiB body but its last byte, then waits.
    struct Sender {
        int socket = -1;
        std::size_t sent = 0;
        std::string answer;
    };
    const std::string start = fmt::format("PATCH /v1/users/x/data HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                          "Content-Length: {}\r\n\r\n",
                                          BodyBytes);
    const std::string filler(64 << 10, 'x');
    const std::size_t whole = start.size() + BodyBytes - 1;
    std::vector<Sender> senders(options.count);
    for (int i = 0; i < options.count; ++i)
        senders[i].socket = Connect(options.port, Loopback(i % options.addresses), false);

    const auto began = Clock::now();
    std::vector<pollfd> polled;
    for (bool busy = true; busy && Clock::now() - began < 30s;) {
        busy = false;
        polled.clear();
        for (auto& sender : senders) {
            if (sender.socket < 0)
                continue;
            const bool sending = sender.sent < whole;
            busy = busy || sending;
            polled.push_back({.fd = sender.socket, .events = static_cast<short>(POLLIN | (sending ? POLLOUT : 0))});
        }
        poll(polled.data(), polled.size(), 100);
        for (std::size_t i = 0, j = 0; i < senders.size(); ++i) {
            Sender& sender = senders[i];
            if (sender.socket < 0)
                continue;
            const pollfd& entry = polled[j++];
            if (entry.revents & POLLIN) {
                char buffer[512];
                const ssize_t received = recv(sender.socket, buffer, sizeof buffer, 0);
                if (received > 0)
                    sender.answer.append(buffer, received);
                if (received <= 0 || StatusOf(sender.answer) != 0) {
                    close(std::exchange(sender.socket, -1));
                    continue;
                }
            }
            if ((entry.revents & POLLOUT) && sender.sent < whole) {
                const std::string_view piece =
                    sender.sent < start.size()
                        ? std::string_view(start).substr(sender.sent)
                        : std::string_view(filler).substr(0, std::min(filler.size(), whole - sender.sent));
                const ssize_t written = send(sender.socket, piece.data(), piece.size(), MSG_NOSIGNAL);
                if (written > 0)
                    sender.sent += written;
                else if (errno != EAGAIN)
                    close(std::exchange(sender.socket, -1));
            }
        }
    }
    std::map<int, int> statuses;
    int holding = 0;
    for (const auto& sender : senders) {
        if (sender.socket >= 0 && sender.sent == whole)
            ++holding;
        else
            ++statuses[StatusOf(sender.answer)];
    }
    fmt::print("{} bodies from {} addresses after {:.1f} s: {} held back whole by the server", options.count,
               options.addresses, Seconds(Clock::now() - began), holding);
    for (const auto& [status, count] : statuses)
        fmt::print(", {} answered {}", count, status == 0 ? std::string("nothing (closed)") : std::to_string(status));
    fmt::print("\n");
    Normal(options, "while they wait");
    for (const auto& sender : senders)
        if (sender.socket >= 0)
            close(sender.socket);
}

void Idle(const Options& options)
{
    std::vector<int> idle;
    for (int i = 0; i < options.count; ++i)
        idle.push_back(Connect(options.port, Loopback(i % options.addresses), false));
    std::this_thread::sleep_for(1s);
    fmt::print("{} idle connections from {} addresses\n", options.count, options.addresses);
    for (int i = 0; i < 3; ++i)
        Normal(options, "meanwhile");
    for (const int connection : idle)
        close(connection);
}

void Guesses(const Options& options)
{
    const std::string guess = Request("POST", "/v1/login", Credentials("a guess"));
    std::vector<int> guessers;
    std::vector<std::string> answers(options.count);
    const auto began = Clock::now();
    for (int i = 0; i < options.count; ++i) {
        guessers.push_back(Connect(options.port, Loopback(i % options.addresses), true));
        send(guessers.back(), guess.data(), guess.size(), MSG_NOSIGNAL);
    }
    std::thread owner([&] { Normal(options, "during the guesses"); });
    std::vector<pollfd> polled;
    for (std::size_t open = guessers.size(); open > 0 && Clock::now() - began < LongestRun;) {
        polled.clear();
        for (const int socket : guessers)
            polled.push_back({.fd = socket, .events = static_cast<short>(socket < 0 ? 0 : POLLIN)});
        poll(polled.data(), polled.size(), 100);
        for (std::size_t i = 0; i < guessers.size(); ++i) {
            if (guessers[i] < 0 || !(polled[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[512];
            const ssize_t received = recv(guessers[i], buffer, sizeof buffer, 0);
            if (received > 0)
                answers[i].append(buffer, received);
            else {
                close(std::exchange(guessers[i], -1));
                --open;
            }
        }
    }
    owner.join();
    std::map<int, int> statuses;
    for (const auto& answer : answers)
        ++statuses[StatusOf(answer)];
    fmt::print("{} wrong log-ins from {} addresses, all answered in {:.2f} s:", options.count, options.addresses,
               Seconds(Clock::now() - began));
    for (const auto& [status, count] : statuses)
        fmt::print(" {} answered {};", count, status);
    fmt::print(" each 401 is a password checked\n");
}

/// The text of `name` in a small JSON object of texts.
std::string TextOf(const std::string& json, const std::string& name)
{
    const std::string key = fmt::format("\"{}\":\"", name);
    const auto start = json.find(key);
    if (start == std::string::npos)
        return {};
    const auto from = start + key.size();
    return json.substr(from, json.find('"', from) - from);
}

/// Reads of one account's data as fast as `clients` clients can make them one after another, for a few seconds.
void Calls(const Options& options)
{
    const std::string credentials = Credentials("a password");
    const std::string access = ExchangeWhole(options.port, "127.0.0.1", Request("POST", "/v1/login", credentials)).body;
    const std::string read =
        fmt::format("GET /v1/users/{}/data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n\r\n",
                    TextOf(access, "id"), TextOf(access, "token"));
    for (const int clients : {1, 8, options.count}) {
        std::vector<std::vector<double>> took(clients);
        std::vector<int> failed(clients);
        const auto end = Clock::now() + 3s;
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                while (Clock::now() < end) {
                    const auto [status, time, body] =
                        ExchangeWhole(options.port, Loopback(i % options.addresses), read);
                    if (status == 200)
                        took[i].push_back(Seconds(time) * 1000);
                    else
                        ++failed[i];
                }
            });
        for (auto& thread : threads)
            thread.join();
        std::vector<double> all;
        for (const auto& times : took)
            all.insert(all.end(), times.begin(), times.end());
        std::ranges::sort(all);
        const auto at = [&](double share) { return all.empty() ? 0 : all[std::size_t(share * (all.size() - 1))]; };
        int failures = 0;
        for (const int count : failed)
            failures += count;
        fmt::print(
            "{:2} clients: {:.0f} calls a second; each took {:.2f} ms, {:.2f} ms for the slowest tenth; {} failed\n",
            clients, all.size() / 3.0, at(0.5), at(0.9), failures);
    }
}

std::optional<Options> Read(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    Options options{.mode = argv[1]};
    const std::map<std::string, std::pair<int, int>> defaults{
        {"bodies", {500, 50}}, {"idle", {2000, 20}}, {"guesses", {600, 100}}, {"calls", {64, 8}}};
    if (!defaults.contains(options.mode))
        return std::nullopt;
    std::tie(options.count, options.addresses) = defaults.at(options.mode);
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        int* value = name == "--port"        ? &options.port
                     : name == "--pid"       ? &options.pid
                     : name == "--count"     ? &options.count
                     : name == "--addresses" ? &options.addresses
                                             : nullptr;
        if (!value)
            return std::nullopt;
        *value = std::atoi(argv[i + 1]);
    }
    if (options.port <= 0 || options.pid <= 0)
        return std::nullopt;
    options.count = std::clamp(options.count, 1, MostConnections);
    options.addresses = std::clamp(options.addresses, 1, MostAddresses);
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = Read(argc, argv);
    if (!options) {
        std::fputs(
            "Usage: zendrik-server-load bodies|idle|guesses|calls --port PORT --pid PID [--count N] [--addresses N]\n",
            stderr);
        return 2;
    }
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    // The account that the normal request logs in to, made from the address that it logs in from.
    Exchange(options->port, "127.0.0.1", Request("POST", "/v1/register", Credentials("a password")));
    Normal(*options, "before");
    if (options->mode == "bodies")
        Bodies(*options);
    else if (options->mode == "idle")
        Idle(*options);
    else if (options->mode == "calls")
        Calls(*options);
    else
        Guesses(*options);
    Normal(*options, "after");
}
