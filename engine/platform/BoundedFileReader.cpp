/*
 * Reads a whole regular file into memory, giving up once it proves larger than the caller's limit.
 * TryRead opens the path, checks type and size through that same descriptor, then reads to the end
 * of the file without relying on the reported size, which may have changed. Failures travel back
 * as a Result built by Failure; Read turns them into a std::runtime_error.
 */
#include "engine/platform/BoundedFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// Owns the descriptor, so the early returns in TryRead close it too. Copying is deleted because
// two owners would close the same number twice; a negative value from a failed open is left alone.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    int Get() const { return _fd; }

private:
    int _fd;
};

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return S_ISSOCK(mode) ? "a socket" : "a special file";
}

using Problem = BoundedFileReader::Problem;

BoundedFileReader::Result Failure(const std::filesystem::path& file, Problem problem,
                                  std::string reason) {
    // The message is built before reason is moved into the result. A missing file's message leaves
    // the reason out, so callers find "no such file" in reason alone.
    BoundedFileReader::Result result;
    result.problem = problem;
    if (problem == Problem::Missing) {
        result.message = file.string() + ": cannot be read";
    } else if (problem == Problem::TooLarge) {
        result.message = file.string() + ": " + reason;
    } else {
        result.message = file.string() + ": cannot be read: " + reason;
    }
    result.reason = std::move(reason);
    return result;
}

// `size` is empty for a file that grew while it was read.
std::string TooLarge(const std::string& size, std::uint64_t mostBytes) {
    return (size.empty() ? "" : size + " bytes, ") + "more than the limit of " +
           std::to_string(mostBytes) + " bytes";
}

}  // namespace

BoundedFileReader::Result BoundedFileReader::TryRead(const std::filesystem::path& file,
                                                     std::uint64_t mostBytes) {
    // Non-blocking, so that opening a named pipe that no one writes to returns at once.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return Failure(file, Problem::Missing, "no such file");
        }
        return Failure(file, Problem::Unreadable, std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return Failure(file, Problem::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Failure(file, Problem::NotRegular,
                       std::string(KindOf(info.st_mode)) + ", not a regular file");
    }
    // A file of exactly mostBytes passes.
    if (static_cast<std::uint64_t>(info.st_size) > mostBytes) {
        return Failure(file, Problem::TooLarge, TooLarge(std::to_string(info.st_size), mostBytes));
    }

    Result result;
    result.content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (true) {
        // Room for one byte beyond the limit tells a file that grew since fstat.
        if (filled == result.content.size()) {
            if (filled > mostBytes) {
                return Failure(file, Problem::TooLarge, TooLarge("", mostBytes));
            }
            // With a limit of 10 and a 10-byte file, room is 1: a read of 0 bytes then means
            // success, while one more byte makes filled 11 and the check above fails the read.
            // Growing by at most 64 KiB keeps a high limit from reserving its full size at once.
            const std::uint64_t room = std::min<std::uint64_t>(mostBytes + 1 - filled, 64 << 10);
            result.content.resize(filled + static_cast<std::size_t>(room));
        }
        const ssize_t got =
            ::read(fd.Get(), result.content.data() + filled, result.content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failure(file, Problem::Unreadable, std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    // Drops the spare room, and also the unfilled tail if the file shrank after fstat.
    result.content.resize(filled);
    return result;
}

std::string BoundedFileReader::Read(const std::filesystem::path& file, std::uint64_t mostBytes) {
    Result result = TryRead(file, mostBytes);
    if (result.problem != Problem::None) {
        throw std::runtime_error(result.message);
    }
    // Returning a member would copy the string, hence the explicit move.
    return std::move(result.content);
}

}  // namespace engine
