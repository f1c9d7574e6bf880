/*
 * Runs the server as a child process and manages it by signals. `Start` forks, points the child's
 * output at a pipe and its errors at a log file, and waits for the greeting line to learn the
 * port. `Kill` ends and reaps the child, and the folder with the database outlives it, so
 * `Restart` continues with the same data.
 */
#include "support/ServerProcess.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace zendrik {
namespace {

// Reads single bytes and stops at a newline, at the end of the stream or on an error, so a server
// that dies early gives a short or empty line.
std::string ReadLine(int descriptor)
{
    std::string line;
    for (char letter; read(descriptor, &letter, 1) == 1 && letter != '\n';)
        line += letter;
    return line;
}

} // namespace

ServerProcess::ServerProcess(std::vector<std::string> options, int openFiles)
    : options(std::move(options)), openFiles(openFiles),
      folder(std::filesystem::temp_directory_path() / "zendrik-server-XXXXXX")
{
    // `mkdtemp` overwrites the X characters inside `folder` itself, which then holds the real
    // name.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make " + folder);
    Start();
}

ServerProcess::~ServerProcess()
{
    Kill();
    std::filesystem::remove_all(folder);
}

int ServerProcess::Kill(int signal)
{
    // This guard matters: `kill` with 0 would signal the test's own process group, and with -1,
    // which a failed fork leaves, every process it may signal.
    if (process <= 0)
        return -1;
    kill(process, signal);
    int status = 0;
    // Waits until the child has ended, so a signal that does not end it blocks here. Setting
    // `process` to 0 makes a second call return -1.
    waitpid(std::exchange(process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServerProcess::Restart()
{
    Kill();
    Start();
}

void ServerProcess::Freeze()
{
    if (process > 0 && kill(process, SIGSTOP) == 0)
        waitpid(process, nullptr, WUNTRACED);
}

void ServerProcess::Thaw()
{
    if (process > 0)
        kill(process, SIGCONT);
}

void ServerProcess::Start()
{
    const std::string database = folder + "/accounts.db";
    const std::string log = folder + "/server.log";
    int output[2];
    // The flag closes both pipe ends when the server is executed; the copy that `dup2` makes on
    // standard output stays open.
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const auto [readEnd, writeEnd] = output;

    process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // A test that crashes leaves no server behind.
        if (rlimit files{}; openFiles > 0 && getrlimit(RLIMIT_NOFILE, &files) == 0) {
            // A process may not raise its soft limit above the hard one, so the request is capped.
            files.rlim_cur = std::min<rlim_t>(openFiles, files.rlim_max);
            setrlimit(RLIMIT_NOFILE, &files);
        }
        dup2(writeEnd, STDOUT_FILENO);
        dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR), STDERR_FILENO);
        // The port is "0" on the first start, which lets the system pick one. Later starts pass
        // the port found then.
        std::vector<const char*> arguments{ZENDRIK_SERVER, "--port", port.c_str(), "--database", database.c_str()};
        for (const std::string& option : options)
            arguments.push_back(option.c_str());
        arguments.push_back(nullptr);
        execv(ZENDRIK_SERVER, const_cast<char* const*>(arguments.data()));
        // Reached only if `execv` fails. `_exit` skips the exit handlers and buffers inherited
        // from the test.
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, reading could never reach the end of the stream if the
    // server died.
    close(writeEnd);
    const std::string greeting = ReadLine(readEnd);
    close(readEnd);
    if (!greeting.starts_with("Listening on http://127.0.0.1:"))
        throw std::runtime_error("zendrik-server did not start; see " + log);
    port = greeting.substr(greeting.rfind(':') + 1);
}

} // namespace zendrik
