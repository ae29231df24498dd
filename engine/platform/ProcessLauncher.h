#pragma once
// Starts programs without a shell: each argument reaches the program exactly as given. Start
// detaches the program and does not wait; Run waits for it to end within a time limit. Standard
// input comes from /dev/null. Any thread.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How a program run with ProcessLauncher::Run ended.
struct ProcessOutcome {
    enum class Kind {
        // `exitCode` holds its exit status; a program ended by a signal reads 128 + the signal.
        Exited,
        // It never ran (missing program, no processes left); `reason` says why.
        NotStarted,
        // Still running at the time limit; it was killed.
        TimedOut,
    };
    Kind kind = Kind::NotStarted;
    int exitCode = 0;
    std::string reason;
};

class ProcessLauncher {
public:
    // `command[0]` is looked up on PATH. Returns nothing once the program is running, else why it
    // could not be started (a missing program, no processes left).
    static std::optional<std::string> Start(const std::vector<std::string>& command);

    // Runs `command` (`command[0]` looked up on PATH unless it holds a '/') detached from this
    // process's terminal (setsid) and blocks until it ends or `timeLimit` has passed.
    static ProcessOutcome Run(const std::vector<std::string>& command,
                              std::chrono::milliseconds timeLimit);
};

}  // namespace engine
