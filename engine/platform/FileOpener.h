#pragma once
// The content opener: hands a file to the application the system has registered for its type.
// On the desktop xdg-open is started with the file's absolute path as its single argument;
// headless the request is only logged and recorded. Main thread only.

#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

class FileOpener {
public:
    // Receives requests for existing regular files instead of xdg-open and the headless record
    // (tests, embedding); returns success.
    using Handler = std::function<bool(const std::filesystem::path& file)>;

    // False when `file` is not a regular file or the opener could not be started. Whether an
    // application for the file exists shows only in the opener's own window.
    static bool OpenWith(const std::filesystem::path& file);

    // An empty handler restores the default behaviour.
    static void SetHandler(Handler handler);
    // Absolute paths asked for in headless runs, oldest first.
    static const std::vector<std::filesystem::path>& LastRequests();
    static void ClearRequests();
};

}  // namespace engine
