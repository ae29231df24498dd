#pragma once
// Where exceptions that escape engine callbacks go: always the log, plus an optional reporter
// (the app routes it to its analytics sink). Thread-safe.

#include <exception>
#include <functional>

namespace engine {

class UnhandledExceptions {
public:
    using Reporter = std::function<void(const std::exception&)>;

    static void SetReporter(Reporter reporter);
    static void Report(const std::exception& exception);
    // For catch (...) blocks: reports the current exception whatever its type.
    static void ReportCurrent();
};

}  // namespace engine
