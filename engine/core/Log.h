#pragma once
// Leveled log to standard error, with a replaceable listener so tests can read what was logged.
// Thread-safe.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Writes the exception's type-independent text; nested exceptions are unwrapped.
    static void Exception(const std::exception& exception);
    static void Write(LogLevel level, std::string_view message);

    static void SetMinimumLevel(LogLevel level);
    // Listeners see every message at or above the minimum level, on the thread that logged it.
    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Whether messages also go to standard error (on by default).
    static void SetEchoToStandardError(bool echo);

    static std::string Describe(const std::exception& exception);
};

}  // namespace engine
