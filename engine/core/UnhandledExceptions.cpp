/*
 * Logs exceptions that no caller handled and passes them to a replaceable reporter, which a mutex
 * guards.
 */
#include "engine/core/UnhandledExceptions.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::mutex& ReporterMutex() {
    static std::mutex mutex;
    return mutex;
}

UnhandledExceptions::Reporter& CurrentReporter() {
    static UnhandledExceptions::Reporter reporter;
    return reporter;
}

}  // namespace

void UnhandledExceptions::SetReporter(Reporter reporter) {
    std::lock_guard lock(ReporterMutex());
    CurrentReporter() = std::move(reporter);
}

void UnhandledExceptions::Report(const std::exception& exception) {
    Log::Exception(exception);
    // Copied under the lock but called outside it, so a reporter may itself call Report or
    // SetReporter without deadlocking.
    Reporter reporter;
    {
        std::lock_guard lock(ReporterMutex());
        reporter = CurrentReporter();
    }
    if (reporter) {
        reporter(exception);
    }
}

void UnhandledExceptions::ReportCurrent() {
    try {
        // Needs an exception being handled, so call this from a catch block; a bare throw
        // elsewhere terminates the program.
        throw;
    } catch (const std::exception& exception) {
        Report(exception);
    } catch (...) {
        Report(std::runtime_error("unknown exception"));
    }
}

}  // namespace engine
