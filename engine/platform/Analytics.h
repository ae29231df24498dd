#pragma once
// Stand-in for the analytics and crash-reporting service: appends one JSON object per line,
// {"time": ISO-8601 UTC, "kind": "exception"|"error", "type"?: ..., "message": ...}, to
// "analytics.jsonl" in the persistent data folder. A record that would take the file past
// MostFileBytes first moves it to "analytics.1.jsonl", replacing the generation before.
// Thread-safe; never throws — a record that cannot be written is logged and dropped.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class Analytics {
public:
    static constexpr std::uint64_t MostFileBytes = std::uint64_t{1} << 20;
    // Longer messages are cut, so that one record never fills a file.
    static constexpr std::size_t MostMessageBytes = 16 << 10;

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
    // Where the file goes when it is full: "analytics.1.jsonl" beside "analytics.jsonl".
    static std::filesystem::path OlderGeneration(const std::filesystem::path& file);

private:
    void Append(const char* kind, const std::optional<std::string>& type,
                const std::string& message);
    // Empty when the line was written, else what went wrong. Called under _mutex.
    static std::string AppendLine(const std::filesystem::path& file, const std::string& line);

    mutable std::mutex _mutex;
    std::optional<std::filesystem::path> _file;
};

}  // namespace engine
