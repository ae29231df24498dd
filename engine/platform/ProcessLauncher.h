#pragma once
// Starts a program detached from this process (no shell: each argument reaches it as is) and does
// not wait for it to finish. Any thread.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class ProcessLauncher {
public:
    // `command[0]` is looked up on PATH. Returns nothing once the program is running, else why it
    // could not be started (a missing program, no processes left).
    static std::optional<std::string> Start(const std::vector<std::string>& command);
};

}  // namespace engine
