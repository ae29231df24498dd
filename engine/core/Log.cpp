/*
 * Filters log messages and delivers them to standard error and the listeners. All settings and
 * listeners sit in one shared state behind one mutex, which a write holds from the level check to
 * the last listener, so messages from different threads do not interleave.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Info;
    bool echo = true;
    // Counts up, so a removed listener's id is not handed to the next one.
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

// Built on first use, so logging already works while other files' statics are being initialised.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

}  // namespace

// Recurses through nested exceptions, outermost first: "load failed" wrapping "no file" gives
// "load failed <- no file". Without a nested exception, rethrow_if_nested does nothing.
std::string Log::Describe(const std::exception& exception) {
    std::string text = exception.what();
    try {
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        text += " <- " + Describe(inner);
    } catch (...) {
        text += " <- unknown error";
    }
    return text;
}

void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Exception, Describe(exception));
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) {
        return;
    }
    std::string text(message);
    if (state.echo) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    }
    // The mutex is not recursive and is still held here, so a listener must not log or add or
    // remove listeners.
    for (auto& [id, listener] : state.listeners) {
        listener(level, text);
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

void Log::SetEchoToStandardError(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

}  // namespace engine
