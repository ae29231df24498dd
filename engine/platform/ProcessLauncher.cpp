#include "engine/platform/ProcessLauncher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Only async-signal-safe calls between fork and exec: the parent may have other threads.
[[noreturn]] void ReportAndExit(int pipe, int error) {
    [[maybe_unused]] ssize_t ignored = ::write(pipe, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

std::optional<std::string> ProcessLauncher::Start(const std::vector<std::string>& command) {
    if (command.empty()) {
        return "no program to start";
    }
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);

    // The started program's exec closes the write end; an errno arrives only when it fails.
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return std::string("cannot start '") + command[0] + "': " + std::strerror(errno);
    }
    // Forking twice hands the program to init, so no zombie is left behind for us to reap.
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        ::setsid();
        pid_t program = ::fork();
        if (program < 0) {
            ReportAndExit(pipe[1], errno);
        }
        if (program > 0) {
            ::_exit(0);
        }
        int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
        }
        ::execvp(arguments[0], arguments.data());
        ReportAndExit(pipe[1], errno);
    }
    int forkError = errno;
    ::close(pipe[1]);
    if (child < 0) {
        ::close(pipe[0]);
        return std::string("cannot start '") + command[0] + "': " + std::strerror(forkError);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int startError = 0;
    ssize_t received = 0;
    do {
        received = ::read(pipe[0], &startError, sizeof startError);
    } while (received < 0 && errno == EINTR);
    ::close(pipe[0]);
    if (received > 0) {
        return std::string("cannot start '") + command[0] + "': " + std::strerror(startError);
    }
    return std::nullopt;
}

}  // namespace engine
