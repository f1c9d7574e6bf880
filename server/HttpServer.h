#pragma once

#include "server/Connections.h"

#include <httplib.h>

namespace zendrik {

/// httplib's server, with its sockets read and written by `Connections` rather than by its workers, which would each
/// wait on one client for as long as that client keeps sending a byte now and then.
class HttpServer : public httplib::Server {
public:
    /// `limits.bodyBytes` is taken from `set_payload_max_length`.
    explicit HttpServer(Connections::Limits limits);

private:
    class Queue;

    bool process_and_close_socket(socket_t socket) override;
    std::string Respond(const std::string& request, const Endpoint& peer, const Endpoint& local);

    Connections::Limits limits;
    Connections* connections = nullptr; ///< Those of the listening under way.
};

} // namespace zendrik
