/*
 * Turns exceptions and error texts into JSON lines and appends them to a log file of limited size.
 * The recording methods meet in Append, which builds the line, asks File for the path and then
 * holds _mutex while AppendLine checks the size, moves a full file aside and writes. The file is
 * opened anew for each record, so the path is the state that lasts between calls. A failure comes
 * back as text and ends as a logged warning.
 */
#include "engine/platform/Analytics.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc buffer, so it is released with free rather than delete.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

// "2024-05-01T12:30:05.123Z"
std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // strftime writes 19 characters here; snprintf starts at that offset and replaces the
    // terminator, so 123 ms adds ".123Z".
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace

Analytics::Analytics(std::optional<std::filesystem::path> file) : _file(std::move(file)) {}

Analytics& Analytics::Instance() {
    static Analytics instance;
    return instance;
}

void Analytics::InstallAsUnhandledExceptionReporter() {
    UnhandledExceptions::SetReporter(
        [](const std::exception& exception) { Instance().RecordException(exception); });
}

void Analytics::RecordException(const std::exception& exception) {
    // typeid on a reference to a polymorphic class yields the object's dynamic type, so a
    // std::runtime_error is not recorded as std::exception.
    Append("exception", TypeName(typeid(exception)), Log::Describe(exception));
}

// Rethrows the exception being handled to learn its type. Call it only during handling: with no
// exception active, the bare throw ends in std::terminate.
void Analytics::RecordCurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        RecordException(exception);
    } catch (...) {
        Append("exception", "unknown", "exception of a type not derived from std::exception");
    }
}

void Analytics::RecordError(std::string message) {
    Append("error", std::nullopt, message);
}

void Analytics::SetFile(std::optional<std::filesystem::path> file) {
    std::lock_guard lock(_mutex);
    _file = std::move(file);
}

std::filesystem::path Analytics::File() const {
    std::lock_guard lock(_mutex);
    return _file ? *_file : Paths::PersistentDataPath() / "analytics.jsonl";
}

std::filesystem::path Analytics::OlderGeneration(const std::filesystem::path& file) {
    std::filesystem::path older = file;
    older.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return older;
}

void Analytics::Append(const char* kind, const std::optional<std::string>& type,
                       const std::string& message) {
    nlohmann::ordered_json record = {{"time", UtcNow()}, {"kind", kind}};
    if (type) {
        record["type"] = *type;
    }
    record["message"] = message.size() <= MostMessageBytes
                            ? message
                            : message.substr(0, MostMessageBytes) + " [cut short]";
    // Cutting by bytes can split a UTF-8 character; the replace handler substitutes U+FFFD where
    // dump would otherwise throw. Newlines in the message are escaped, so a record stays on one
    // line.
    std::string line =
        record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    // File locks _mutex itself and the mutex is not recursive, so the path is fetched before the
    // lock below.
    std::filesystem::path file = File();
    std::string problem;
    {
        std::lock_guard lock(_mutex);
        problem = AppendLine(file, line);
    }
    if (!problem.empty()) {
        Log::Warning("analytics record dropped: cannot append to '" + file.string() +
                     "': " + problem);
    }
}

std::string Analytics::AppendLine(const std::filesystem::path& file, const std::string& line) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Non-blocking, so that a named pipe in the file's place never holds the caller.
        const int fd = ::open(
            file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (fd < 0) {
            return std::strerror(errno);
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return "not a regular file";
        }
        const std::uint64_t size = static_cast<std::uint64_t>(info.st_size);
        // With 1048000 bytes in the file, a 576-byte line still fits, while a 577-byte line moves
        // the file aside. The second attempt skips this test, so one record causes at most one
        // move.
        if (attempt == 0 && size > 0 && size + line.size() > MostFileBytes) {
            ::close(fd);
            std::error_code error;
            std::filesystem::rename(file, OlderGeneration(file), error);
            if (error) {
                return "cannot move the full file aside: " + error.message();
            }
            continue;
        }
        std::size_t written = 0;
        // write may accept just part of the line, so the loop resumes after the bytes already
        // taken.
        while (written < line.size()) {
            const ssize_t done = ::write(fd, line.data() + written, line.size() - written);
            if (done < 0 && errno == EINTR) {
                continue;
            }
            if (done <= 0) {
                // close may change errno, so it is saved first.
                const int error = errno;
                ::close(fd);
                return std::strerror(error);
            }
            written += static_cast<std::size_t>(done);
        }
        ::close(fd);
        return {};
    }
    return "the file filled again at once";
}

}  // namespace engine
