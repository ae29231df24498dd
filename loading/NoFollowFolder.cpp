/*
 * Walks the relative path one part at a time, opening each folder through the descriptor of the
 * one before it, so a part that is replaced by a symbolic link during the walk is refused instead
 * of followed. Each object owns one descriptor, and a move leaves -1 behind so that it is closed
 * only once.
 */
#include "loading/NoFollowFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace catalogue {

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path,
                                            std::error_code(error, std::generic_category()));
}

}  // namespace

std::optional<NoFollowFolder> NoFollowFolder::Open(const std::filesystem::path& folder,
                                                   const std::filesystem::path& relative,
                                                   Missing missing) {
    if (missing == Missing::Create) {
        std::filesystem::create_directories(folder);
    }
    // The starting folder may itself be reached through a symbolic link; O_NOFOLLOW applies only
    // to the parts below it.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && missing == Missing::Fail) {
            return std::nullopt;
        }
        Fail("cannot open folder", folder, errno);
    }
    // Takes ownership at once, so every return and throw below closes the descriptor.
    NoFollowFolder current(fd, folder);
    for (const std::filesystem::path& part : relative) {
        const std::filesystem::path path = current._path / part;
        // EEXIST is accepted because the folder may be there already or have just been made by
        // someone else; if the name belongs to a file or a link, the openat below fails.
        if (missing == Missing::Create && ::mkdirat(current._fd, part.c_str(), 0755) != 0 &&
            errno != EEXIST) {
            Fail("cannot create folder", path, errno);
        }
        int next =
            ::openat(current._fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            // Saved first because fstatat may overwrite errno.
            const int error = errno;
            if (error == ENOENT && missing == Missing::Fail) {
                return std::nullopt;
            }
            // A symbolic link opened with O_NOFOLLOW | O_DIRECTORY fails with ENOTDIR on some
            // kernels; name it as the link it is.
            struct stat info {};
            const bool isLink =
                ::fstatat(current._fd, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(info.st_mode);
            Fail("cannot open folder", path, isLink ? ELOOP : error);
        }
        // The assignment closes the parent's descriptor, which is no longer needed once the child
        // is open.
        current = NoFollowFolder(next, path);
    }
    return current;
}

NoFollowFolder::NoFollowFolder(NoFollowFolder&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _path(std::move(other._path)) {}

NoFollowFolder& NoFollowFolder::operator=(NoFollowFolder&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (_fd >= 0) {
            ::close(_fd);
        }
        _fd = std::exchange(other._fd, -1);
        _path = std::move(other._path);
    }
    return *this;
}

NoFollowFolder::~NoFollowFolder() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

}  // namespace catalogue
