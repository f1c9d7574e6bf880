#include "server/HttpServer.h"

#include <cstring>

namespace zendrik {
namespace {

/// A request that has arrived whole, and the answer that httplib writes to it.
class Exchange final : public httplib::Stream {
public:
    Exchange(const std::string& request, const Endpoint& peer, const Endpoint& local)
        : request(request), peer(peer), local(local)
    {
    }

    bool is_readable() const override { return position < request.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* data, size_t size) override
    {
        size = std::min(size, request.size() - position);
        std::memcpy(data, request.data() + position, size);
        position += size;
        return static_cast<ssize_t>(size);
    }

    ssize_t write(const char* data, size_t size) override
    {
        answer.append(data, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = peer.address;
        port = peer.port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = local.address;
        port = local.port;
    }

    socket_t socket() const override { return INVALID_SOCKET; }

    std::string answer;

private:
    const std::string& request;
    std::size_t position = 0;
    const Endpoint& peer;
    const Endpoint& local;
};

} // namespace

/// httplib hands each accepted socket to its queue, and shuts the queue down once it stops accepting.
class HttpServer::Queue final : public httplib::TaskQueue {
public:
    Queue(HttpServer& server, Connections::Limits limits)
        : server(server), connections([&server](auto&... exchange) { return server.Respond(exchange...); }, limits)
    {
        server.connections = &connections;
    }

    ~Queue() override { server.connections = nullptr; }

    /// Runs on the accepting thread; what it runs only passes the socket on.
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { connections.Finish(); }

private:
    HttpServer& server;
    Connections connections;
};

HttpServer::HttpServer(Connections::Limits limits) : limits(limits)
{
    new_task_queue = [this] {
        Connections::Limits now = this->limits;
        now.bodyBytes = payload_max_length_;
        return new Queue(*this, now);
    };
}

bool HttpServer::process_and_close_socket(socket_t socket)
{
    connections->Add(socket);
    return true;
}

std::string HttpServer::Respond(const std::string& request, const Endpoint& peer, const Endpoint& local)
{
    Exchange exchange(request, peer, local);
    bool closed = false;
    process_request(exchange, /*close_connection=*/true, closed, nullptr);
    return std::move(exchange.answer);
}

} // namespace zendrik
