#pragma once
// An open folder reached from a trusted folder through a relative path without following any
// symbolic link on the way, so what is created through it stays inside the trusted folder. Files
// are then named relative to it (openat, renameat). Any thread; not shared between threads.

#include <filesystem>
#include <optional>

namespace catalogue {

class NoFollowFolder {
public:
    enum class Missing { Create, Fail };

    // Opens folder/relative. With Missing::Create every missing folder on the way (the trusted one
    // included) is made; with Missing::Fail a missing one gives none. Throws
    // std::filesystem::filesystem_error when a part is a symbolic link (ELOOP), not a folder, or
    // cannot be opened or made.
    static std::optional<NoFollowFolder> Open(const std::filesystem::path& folder,
                                              const std::filesystem::path& relative,
                                              Missing missing);

    NoFollowFolder(NoFollowFolder&& other) noexcept;
    NoFollowFolder& operator=(NoFollowFolder&& other) noexcept;
    NoFollowFolder(const NoFollowFolder&) = delete;
    NoFollowFolder& operator=(const NoFollowFolder&) = delete;
    ~NoFollowFolder();

    int Descriptor() const { return _fd; }
    const std::filesystem::path& Path() const { return _path; }

private:
    NoFollowFolder(int fd, std::filesystem::path path) : _fd(fd), _path(std::move(path)) {}

    int _fd = -1;
    std::filesystem::path _path;
};

}  // namespace catalogue
