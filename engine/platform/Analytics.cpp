/*
 * Turns exceptions and error messages into single JSON lines appended to a file. The Record
 * methods pick a kind and, for exceptions, a type name, then hand over to Append, which builds the
 * line, resolves the path and writes. One mutex guards both the stored path and the writing; it is
 * not recursive, so Append asks for the path before it takes the lock.
 */
#include "engine/platform/Analytics.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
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
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with std::free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails the mangled name is recorded instead.
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

// "2024-05-01T12:30:05.123Z"
std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder within the current second: 1714566605123 ms gives 123.
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    // gmtime_r fills the caller's struct, so threads recording at once share no buffer.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // The date takes 19 characters, so the suffix overwrites the terminator at index 19.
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
    // typeid on a reference to a polymorphic class gives the thrown object's own class, not
    // std::exception.
    Append("exception", TypeName(typeid(exception)), Log::Describe(exception));
}

void Analytics::RecordCurrentException() {
    try {
        // Rethrows the exception being handled to learn its type; outside a catch block this would
        // end in std::terminate.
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

void Analytics::Append(const char* kind, const std::optional<std::string>& type,
                       const std::string& message) {
    nlohmann::ordered_json record = {{"time", UtcNow()}, {"kind", kind}};
    if (type) {
        // ordered_json keeps insertion order, which puts the type between kind and message.
        record["type"] = *type;
    }
    record["message"] = message;
    // Line breaks inside the message are escaped, so a record stays on one line; invalid UTF-8 is
    // replaced rather than making dump throw.
    std::string line =
        record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    std::filesystem::path file = File();
    bool written = false;
    {
        std::lock_guard lock(_mutex);
        std::ofstream stream(file, std::ios::app | std::ios::binary);
        // Flushing before the test lets a full disk show up in the stream's state.
        written = static_cast<bool>(stream << line << std::flush);
    }
    if (!written) {
        Log::Warning("analytics record dropped: cannot append to '" + file.string() + "'");
    }
}

}  // namespace engine
