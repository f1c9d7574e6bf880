#pragma once

#include <csignal>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zendrik {

/// The real zendrik-server on a free loopback port, with a new database, for as long as this object lives.
class ServerProcess {
public:
    /// `options` are given to it on the command line. It starts with a soft limit of `openFiles` open files, if that is
    /// not 0.
    explicit ServerProcess(std::vector<std::string> options = {}, int openFiles = 0);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + port; }
    int Port() const { return std::stoi(port); }
    pid_t Pid() const { return process; }
    /// Holds the database and the server's log.
    const std::string& Folder() const { return folder; }

    /// Returns the exit code, or -1 if the server did not exit by itself.
    int Kill(int signal = SIGKILL);
    /// Starts it again, at the same address and on the same database.
    void Restart();
    /// While it is frozen, connections are accepted and nothing is answered.
    void Freeze();
    void Thaw();

private:
    void Start();

    std::vector<std::string> options;
    int openFiles = 0;
    std::string folder;
    std::string port = "0";
    pid_t process = 0;
};

} // namespace zendrik
