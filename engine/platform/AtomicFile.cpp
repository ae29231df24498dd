/*
 * Writes content to a temporary file, forces it to disk and renames it over the target, so the
 * target's name never refers to a half-written file. WriteAndSync does everything up to the close,
 * and Write does the rename and the folder flush. Errors travel as optional strings, where nothing
 * means success. The order matters: flush, close, rename, then flush the folder.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Failure(const std::filesystem::path& file, std::string_view step, int error) {
    return "cannot " + std::string(step) + " '" + file.string() + "': " + std::strerror(error);
}

// Closes the descriptor on every path out of Write.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int Get() const { return _fd; }
    // Returns errno of a failed close, 0 otherwise.
    int Close() {
        int result = 0;
        // Negative after a failed open or an earlier Close, so the destructor does nothing after
        // an explicit Close.
        if (_fd >= 0 && ::close(_fd) != 0) {
            result = errno;
        }
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

std::optional<std::string> WriteAndSync(const std::filesystem::path& temporary,
                                        std::string_view content) {
    // O_TRUNC discards a temporary file left by an interrupted run.
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        return Failure(temporary, "create", errno);
    }
    while (!content.empty()) {
        ssize_t written = ::write(file.Get(), content.data(), content.size());
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            return Failure(temporary, "write", errno);
        }
        // write may accept fewer bytes than offered: if 4 of 10 are taken, the loop goes on with
        // the remaining 6.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // Must come before the rename, or after a power loss the new name could point at data that
    // never reached the disk.
    if (::fsync(file.Get()) != 0) {
        return Failure(temporary, "flush", errno);
    }
    // Closed by hand because the destructor would drop the error.
    if (int error = file.Close(); error != 0) {
        return Failure(temporary, "close", error);
    }
    return std::nullopt;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    // Appends without a separator: "a/save.json" becomes "a/save.json.tmp". Staying in the same
    // folder keeps both on one file system, which rename needs.
    temporary += ".tmp";
    return temporary;
}

}  // namespace

std::optional<std::string> AtomicFile::Write(const std::filesystem::path& target,
                                             std::string_view content) {
    std::filesystem::path temporary = TemporaryPathFor(target);
    if (auto failure = WriteAndSync(temporary, content)) {
        ::unlink(temporary.c_str());
        return failure;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        // Kept before unlink, which may overwrite errno.
        int error = errno;
        ::unlink(temporary.c_str());
        return Failure(target, "replace", error);
    }
    // The rename is durable only once the folder entry is on disk. The new content is already in
    // place, so a folder that cannot be flushed is worth a warning, not a failed write.
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    // A folder can only be opened for reading, which is enough for fsync.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0 || ::fsync(directory.Get()) != 0) {
        Log::Warning(Failure(folder, "flush folder", errno));
    }
    return std::nullopt;
}

}  // namespace engine
