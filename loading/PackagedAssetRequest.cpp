#include "loading/PackagedAssetRequest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/BackgroundWork.h"

namespace catalogue {

namespace {

// Large enough that the per-call overhead vanishes, small enough that progress and abort stay
// responsive and memory stays flat whatever the file size.
constexpr std::size_t ChunkSize = 1 << 20;

std::filesystem::filesystem_error FileError(const char* step, int error,
                                            const std::filesystem::path& file) {
    return std::filesystem::filesystem_error(std::string("cannot ") + step, file,
                                             std::error_code(error, std::generic_category()));
}

// Errors that mean "this pair of files cannot be copied in the kernel", not a failed write.
bool NeedsUserSpaceCopy(int error) {
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

PackagedAssetRequest::PackagedAssetRequest(std::filesystem::path source,
                                           std::filesystem::path target)
    : _source(std::move(source)), _target(std::move(target)) {}

PackagedAssetRequest::~PackagedAssetRequest() {
    Abort();
    if (_worker.joinable()) {
        _worker.join();
    }
    // Left over only when Send failed after creating the temporary file.
    DiscardTemporary();
}

void PackagedAssetRequest::Send() {
    if (_target.has_parent_path()) {
        std::filesystem::create_directories(_target.parent_path());
    }
    // Replacing the file by rename would ignore its own write protection; honour it like an
    // in-place overwrite would.
    if (::faccessat(AT_FDCWD, _target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        throw FileError("overwrite", errno, _target);
    }
    std::string pattern =
        _target.string() + std::string(TemporaryMarker) + std::string(TemporaryUniqueLength, 'X');
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        throw FileError("create a file beside", errno, _target);
    }
    _temporary = pattern;
    _temporaryFd = fd;
    // mkostemp creates the file private to the owner; the copy is meant for other apps to open.
    ::fchmod(fd, 0644);
    _worker = std::thread([this, running = engine::BackgroundWork::Scope()] { Copy(); });
}

void PackagedAssetRequest::Abort() {
    _abortRequested.store(true, std::memory_order_release);
}

float PackagedAssetRequest::DownloadProgress() const {
    if (GetResult() == Result::Success) {
        return 1.0f;
    }
    std::uint64_t total = _bytesTotal.load(std::memory_order_relaxed);
    if (total == 0) {
        return 0.0f;
    }
    std::uint64_t copied = _bytesCopied.load(std::memory_order_relaxed);
    float progress = static_cast<float>(static_cast<double>(copied) / static_cast<double>(total));
    // The source may grow while it is read.
    return progress < 1.0f ? progress : 1.0f;
}

const std::string& PackagedAssetRequest::Error() const {
    static const std::string none;
    Result result = GetResult();
    return result == Result::InProgress || result == Result::Success ? none : _error;
}

std::exception_ptr PackagedAssetRequest::FileFailure() const {
    return GetResult() == Result::InProgress ? nullptr : _fileFailure;
}

std::string_view PackagedAssetRequest::ResultName(Result result) {
    switch (result) {
        case Result::InProgress:
            return "InProgress";
        case Result::Success:
            return "Success";
        case Result::ConnectionError:
            return "ConnectionError";
        case Result::ProtocolError:
            return "ProtocolError";
        case Result::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

void PackagedAssetRequest::Copy() {
    int sourceFd = ::open(_source.c_str(), O_RDONLY | O_CLOEXEC);
    if (sourceFd < 0) {
        DiscardTemporary();
        Finish(Result::ProtocolError,
               "cannot read packaged asset '" + _source.string() + "': " + std::strerror(errno));
        return;
    }
    struct stat info {};
    if (::fstat(sourceFd, &info) == 0 && S_ISREG(info.st_mode)) {
        _bytesTotal.store(static_cast<std::uint64_t>(info.st_size), std::memory_order_relaxed);
    }
    bool copied = Transfer(sourceFd);
    ::close(sourceFd);
    if (!copied) {
        return;
    }
    // No fsync: the rename alone keeps a crashed process from leaving a finished-looking file, and
    // after a power loss the copy is made again anyway, since each run copies afresh on first use.
    // Syncing would cost several times the copy itself.
    int closeError = ::close(_temporaryFd) == 0 ? 0 : errno;
    _temporaryFd = -1;
    if (closeError != 0) {
        return FailWriting("write", closeError, _temporary);
    }
    // Last chance for an abort: after the rename the copy counts as finished.
    if (_abortRequested.load(std::memory_order_acquire)) {
        DiscardTemporary();
        return Finish(Result::ConnectionError, "Request aborted");
    }
    if (::rename(_temporary.c_str(), _target.c_str()) != 0) {
        return FailWriting("replace", errno, _target);
    }
    _temporary.clear();
    Finish(Result::Success, {});
}

bool PackagedAssetRequest::Transfer(int sourceFd) {
    bool inKernel = true;
    std::unique_ptr<char[]> buffer;
    while (true) {
        if (_abortRequested.load(std::memory_order_acquire)) {
            DiscardTemporary();
            Finish(Result::ConnectionError, "Request aborted");
            return false;
        }
        ssize_t moved = 0;
        if (inKernel) {
            moved = ::copy_file_range(sourceFd, nullptr, _temporaryFd, nullptr, ChunkSize, 0);
            if (moved < 0 && errno != EINTR) {
                if (!NeedsUserSpaceCopy(errno)) {
                    FailWriting("write", errno, _temporary);
                    return false;
                }
                inKernel = false;
            }
            if (moved < 0) {
                continue;
            }
        } else {
            if (!buffer) {
                buffer = std::make_unique<char[]>(ChunkSize);
            }
            moved = ::read(sourceFd, buffer.get(), ChunkSize);
            if (moved < 0) {
                if (errno == EINTR) {
                    continue;
                }
                DiscardTemporary();
                Finish(Result::DataProcessingError, "cannot read packaged asset '" +
                                                        _source.string() +
                                                        "': " + std::strerror(errno));
                return false;
            }
            if (!WriteAll(_temporaryFd, buffer.get(), static_cast<std::size_t>(moved))) {
                FailWriting("write", errno, _temporary);
                return false;
            }
        }
        if (moved == 0) {
            return true;
        }
        _bytesCopied.fetch_add(static_cast<std::uint64_t>(moved), std::memory_order_relaxed);
    }
}

void PackagedAssetRequest::FailWriting(const char* step, int error,
                                       const std::filesystem::path& file) {
    auto failure = FileError(step, error, file);
    _fileFailure = std::make_exception_ptr(failure);
    DiscardTemporary();
    Finish(Result::DataProcessingError, failure.what());
}

void PackagedAssetRequest::DiscardTemporary() {
    if (_temporaryFd >= 0) {
        ::close(_temporaryFd);
        _temporaryFd = -1;
    }
    if (!_temporary.empty()) {
        ::unlink(_temporary.c_str());
        _temporary.clear();
    }
}

void PackagedAssetRequest::Finish(Result result, std::string error) {
    _error = std::move(error);
    _result.store(result, std::memory_order_release);
}

}  // namespace catalogue
