#pragma once
// The content opener: hands a file to the application the desktop has registered for its type.
// The open-with program (xdg-open unless set) is started without a shell with the file's absolute
// path as its only argument, and waited for within a time limit; its exit code is read as
// xdg-open's. Headless runs only log and record the request, unless the program was set to run
// headless too. OpenWith blocks while the program runs; any thread.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class FileOpener {
public:
    enum class Outcome {
        // The program accepted the file (exit code 0).
        Opened,
        // No application can open the file (xdg-open's 3 and 4: no method, or the action failed).
        NoApplication,
        // Not a regular file, the program could not start, failed otherwise or hung.
        Failed,
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        // Why it failed, for the log.
        std::string reason;
    };

    enum class HeadlessRuns { RecordOnly, StartProgram };

    // Receives requests for existing regular files instead of the program and the headless
    // record (tests, embedding).
    using Handler = std::function<Result(const std::filesystem::path& file)>;

    static constexpr const char* DefaultProgram = "xdg-open";
    static constexpr std::chrono::milliseconds DefaultTimeLimit{10000};

    static Result OpenWith(const std::filesystem::path& file);

    // `program` is looked up on PATH unless it holds a '/'.
    static void SetProgram(std::string program, HeadlessRuns headless = HeadlessRuns::RecordOnly);
    static std::string Program();
    // How long the program may run before it is killed and the request counts as failed.
    static void SetTimeLimit(std::chrono::milliseconds limit);

    // An empty handler restores the default behaviour.
    static void SetHandler(Handler handler);
    // Absolute paths asked for in headless runs, oldest first.
    static std::vector<std::filesystem::path> LastRequests();
    static void ClearRequests();
};

}  // namespace engine
