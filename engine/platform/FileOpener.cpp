/*
 * Checks that a path names a regular file, then passes it to exactly one of three receivers: the
 * handler if set, the headless record, or the external program. The settings and the record live
 * in one shared state behind a mutex. OpenWith copies what it needs and releases the lock before
 * it logs, calls the handler or waits for the program, so the setters stay usable meanwhile and
 * affect later requests.
 */
#include "engine/platform/FileOpener.h"

#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ProcessLauncher.h"

namespace engine {
namespace {

// The mutex guards all the other fields; hold it for any access to them.
struct OpenerState {
    std::mutex mutex;
    FileOpener::Handler handler;
    std::string program = FileOpener::DefaultProgram;
    FileOpener::HeadlessRuns headless = FileOpener::HeadlessRuns::RecordOnly;
    std::chrono::milliseconds timeLimit = FileOpener::DefaultTimeLimit;
    std::vector<std::filesystem::path> requests;
};

OpenerState& State() {
    // Built on first use, which C++ makes thread-safe, so it also works during the start-up of
    // other static objects.
    static OpenerState state;
    return state;
}

FileOpener::Result Failure(std::string reason) {
    return {FileOpener::Outcome::Failed, std::move(reason)};
}

// Only an exit has a code to read; for the other two kinds the launcher's reason is passed on.
// Code 0 is Opened, 3 and 4 are NoApplication, and others, such as 1, are Failed.
FileOpener::Result FromProgram(const ProcessOutcome& outcome, const std::string& program) {
    switch (outcome.kind) {
        case ProcessOutcome::Kind::NotStarted:
        case ProcessOutcome::Kind::TimedOut:
            return Failure(outcome.reason);
        case ProcessOutcome::Kind::Exited:
            break;
    }
    if (outcome.exitCode == 0) {
        return {FileOpener::Outcome::Opened, {}};
    }
    const std::string reason = "'" + program + "' ended with " + std::to_string(outcome.exitCode);
    if (outcome.exitCode == 3 || outcome.exitCode == 4) {
        return {FileOpener::Outcome::NoApplication, reason};
    }
    return Failure(reason);
}

}  // namespace

FileOpener::Result FileOpener::OpenWith(const std::filesystem::path& file) {
    std::error_code error;
    // Absolute, so that the path can never be read as an option of the program.
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // The overloads taking an error code do not throw; a missing file simply counts as not
    // regular. Symbolic links are followed.
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        return Failure("'" + file.string() + "' is not a regular file");
    }
    OpenerState& state = State();
    std::unique_lock lock(state.mutex);
    if (state.handler) {
        // Called through a copy with the lock released, so the handler may itself call SetHandler
        // or OpenWith without deadlock.
        const Handler handler = state.handler;
        lock.unlock();
        return handler(absolute);
    }
    // Comes after the handler test, so requests a handler takes are never recorded, even in
    // headless runs.
    if (Platform::IsHeadless() && state.headless == HeadlessRuns::RecordOnly) {
        state.requests.push_back(absolute);
        lock.unlock();
        Log::Info("headless: would open '" + absolute.string() + "' with its application");
        return {Outcome::Opened, {}};
    }
    // Copied under the lock, since the run below can last as long as the time limit.
    const std::string program = state.program;
    const std::chrono::milliseconds timeLimit = state.timeLimit;
    lock.unlock();
    Log::Info("opening '" + absolute.string() + "' with '" + program + "'");
    return FromProgram(ProcessLauncher::Run({program, absolute.string()}, timeLimit), program);
}

void FileOpener::SetProgram(std::string program, HeadlessRuns headless) {
    OpenerState& state = State();
    const std::lock_guard lock(state.mutex);
    // Both values change under one lock, so OpenWith cannot see a new program with the old
    // headless rule.
    state.program = std::move(program);
    state.headless = headless;
}

std::string FileOpener::Program() {
    OpenerState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.program;
}

void FileOpener::SetTimeLimit(std::chrono::milliseconds limit) {
    OpenerState& state = State();
    const std::lock_guard lock(state.mutex);
    state.timeLimit = limit;
}

void FileOpener::SetHandler(Handler handler) {
    OpenerState& state = State();
    const std::lock_guard lock(state.mutex);
    state.handler = std::move(handler);
}

std::vector<std::filesystem::path> FileOpener::LastRequests() {
    OpenerState& state = State();
    const std::lock_guard lock(state.mutex);
    // Returns a copy, as a reference would outlive the lock.
    return state.requests;
}

void FileOpener::ClearRequests() {
    OpenerState& state = State();
    const std::lock_guard lock(state.mutex);
    state.requests.clear();
}

}  // namespace engine
