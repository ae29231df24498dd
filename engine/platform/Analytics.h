#pragma once
// Stand-in for the analytics and crash-reporting service: appends one JSON object per line,
// {"time": ISO-8601 UTC, "kind": "exception"|"error", "type"?: ..., "message": ...}, to
// "analytics.jsonl" in the persistent data folder. Thread-safe; never throws — a record that cannot
// be written is logged and dropped.

#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class Analytics {
public:
    // Writes to `file`; without one, to the data folder that is current at each record.
    explicit Analytics(std::optional<std::filesystem::path> file = std::nullopt);

    static Analytics& Instance();
    // Routes engine::UnhandledExceptions to Instance().
    static void InstallAsUnhandledExceptionReporter();

    void RecordException(const std::exception& exception);
    // For catch (...) blocks: records the exception being handled whatever its type.
    void RecordCurrentException();
    void RecordError(std::string message);

    void SetFile(std::optional<std::filesystem::path> file);
    std::filesystem::path File() const;

private:
    void Append(const char* kind, const std::optional<std::string>& type,
                const std::string& message);

    mutable std::mutex _mutex;
    std::optional<std::filesystem::path> _file;
};

}  // namespace engine
