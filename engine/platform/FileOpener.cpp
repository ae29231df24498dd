#include "engine/platform/FileOpener.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ProcessLauncher.h"

namespace engine {
namespace {

FileOpener::Handler& CurrentHandler() {
    static FileOpener::Handler handler;
    return handler;
}

std::vector<std::filesystem::path>& Requests() {
    static std::vector<std::filesystem::path> requests;
    return requests;
}

}  // namespace

bool FileOpener::OpenWith(const std::filesystem::path& file) {
    std::error_code error;
    // Absolute, so that the path can never be read as an option of the opener.
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        Log::Warning("cannot open '" + file.string() + "': not a regular file");
        return false;
    }
    if (CurrentHandler()) {
        return CurrentHandler()(absolute);
    }
    if (Platform::IsHeadless()) {
        Log::Info("headless: would open '" + absolute.string() + "' with its application");
        Requests().push_back(absolute);
        return true;
    }
    if (auto failure = ProcessLauncher::Start({"xdg-open", absolute.string()})) {
        Log::Error("cannot open '" + absolute.string() + "': " + *failure);
        return false;
    }
    return true;
}

void FileOpener::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

const std::vector<std::filesystem::path>& FileOpener::LastRequests() {
    return Requests();
}

void FileOpener::ClearRequests() {
    Requests().clear();
}

}  // namespace engine
