#include "engine/platform/ProcessLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {

// Only async-signal-safe calls between fork and exec: the parent may have other threads.
[[noreturn]] void ReportAndExit(int pipe, int error) {
    [[maybe_unused]] ssize_t ignored = ::write(pipe, &error, sizeof error);
    ::_exit(127);
}

// Blocks until `process` has ended and returns its wait status; -1 when it cannot be waited for.
int WaitFor(pid_t process) {
    int status = 0;
    while (::waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return status;
}

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// The spawn settings: standard input from /dev/null, detached from our terminal (setsid),
// default signal handling and no blocked signals whatever this process has set up.
class SpawnSettings {
public:
    SpawnSettings() {
        ::posix_spawn_file_actions_init(&_actions);
        ::posix_spawn_file_actions_addopen(&_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        ::posix_spawnattr_init(&_attributes);
        sigset_t signals;
        sigfillset(&signals);
        ::posix_spawnattr_setsigdefault(&_attributes, &signals);
        sigemptyset(&signals);
        ::posix_spawnattr_setsigmask(&_attributes, &signals);
        ::posix_spawnattr_setflags(
            &_attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSettings() {
        ::posix_spawnattr_destroy(&_attributes);
        ::posix_spawn_file_actions_destroy(&_actions);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    const posix_spawn_file_actions_t* Actions() const { return &_actions; }
    const posix_spawnattr_t* Attributes() const { return &_attributes; }

private:
    posix_spawn_file_actions_t _actions;
    posix_spawnattr_t _attributes;
};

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
    WaitFor(child);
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

ProcessOutcome ProcessLauncher::Run(const std::vector<std::string>& command,
                                    std::chrono::milliseconds timeLimit) {
    if (command.empty()) {
        return {ProcessOutcome::Kind::NotStarted, 0, "no program to start"};
    }
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);

    const SpawnSettings settings;
    pid_t process = 0;
    const int spawnError = ::posix_spawnp(&process, arguments[0], settings.Actions(),
                                          settings.Attributes(), arguments.data(), environ);
    if (spawnError != 0) {
        return {ProcessOutcome::Kind::NotStarted, 0,
                "cannot start '" + command[0] + "': " + std::strerror(spawnError)};
    }

    // Polled with short naps: a child's end cannot be waited for with a time limit otherwise
    // without signal handling that would reach into the rest of the process.
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    auto nap = std::chrono::milliseconds(1);
    while (true) {
        int status = 0;
        const pid_t ended = ::waitpid(process, &status, WNOHANG);
        if (ended == process) {
            return {ProcessOutcome::Kind::Exited, ExitCodeOf(status), {}};
        }
        if (ended < 0 && errno != EINTR) {
            return {ProcessOutcome::Kind::NotStarted, 0,
                    "cannot wait for '" + command[0] + "': " + std::strerror(errno)};
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            break;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(nap, deadline - now));
        nap = std::min(nap * 2, std::chrono::milliseconds(20));
    }
    ::kill(process, SIGKILL);
    WaitFor(process);
    return {ProcessOutcome::Kind::TimedOut, 0,
            "'" + command[0] + "' did not end within " + std::to_string(timeLimit.count()) + " ms"};
}

}  // namespace engine
