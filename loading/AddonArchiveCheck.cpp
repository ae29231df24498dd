/*
 * Judges a zip archive from its end backwards. Problem opens the file and takes its size, then
 * ProblemOf finds the end record in the tail, takes the directory's place and entry count from it
 * (or from the zip64 record), and walks the directory entry by entry. Each step relies on the
 * bounds the steps before it have proved, so the order of the tests matters. The first problem
 * found ends the check and its text is returned; an empty optional means that every test passed.
 */
#include "loading/AddonArchiveCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

constexpr std::uint32_t LocalHeaderSignature = 0x04034b50;
constexpr std::uint32_t DirectoryEntrySignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::uint32_t Zip64EndSignature = 0x06064b50;
constexpr std::uint32_t Zip64LocatorSignature = 0x07064b50;
constexpr std::size_t EndBytes = 22;
constexpr std::size_t Zip64EndBytes = 56;
constexpr std::size_t Zip64LocatorBytes = 20;
constexpr std::size_t DirectoryEntryBytes = 46;
// The comment's length is a 16-bit field, so the end record starts at most 22 + 65535 = 65557
// bytes before the end of the file.
constexpr std::size_t LongestComment = 0xFFFF;

// Put together byte by byte, lowest first, so neither the alignment of the buffer nor the byte
// order of the processor matters: 50 4b gives 0x4b50.
std::uint16_t Read16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

std::uint32_t Read32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(Read16(at)) |
           (static_cast<std::uint32_t>(Read16(at + 2)) << 16);
}

std::uint64_t Read64(const std::uint8_t* at) {
    return static_cast<std::uint64_t>(Read32(at)) |
           (static_cast<std::uint64_t>(Read32(at + 4)) << 32);
}

class File {
public:
    // With O_NOFOLLOW the open fails when the last part of the path is a symbolic link. A failure
    // leaves -1 here, and errno for Problem to read.
    explicit File(const std::filesystem::path& path)
        : _fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)) {}
    // A copy would close the same descriptor a second time.
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    int Descriptor() const { return _fd; }

    // Exactly `size` bytes at `offset`, or false.
    bool ReadAt(std::uint64_t offset, std::size_t size, std::uint8_t* into) const {
        // pread may deliver fewer bytes than asked for, so the loop goes on from where it stopped.
        // A return of 0 is the end of the file: the range is not all there.
        while (size > 0) {
            const ssize_t got = ::pread(_fd, into, size, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;
            }
            into += got;
            size -= static_cast<std::size_t>(got);
            offset += static_cast<std::uint64_t>(got);
        }
        return true;
    }

private:
    int _fd;
};

struct Directory {
    std::uint64_t entries = 0;
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
    // Where the directory must end: the end record, or the zip64 end record.
    std::uint64_t end = 0;
};

// The locator sits directly before the end record at endAt and gives the position of the zip64
// record. `directory` is changed only when both records are found.
std::optional<std::string> Zip64Directory(const File& file, std::uint64_t endAt,
                                          Directory& directory) {
    if (endAt < Zip64LocatorBytes) {
        return "a zip64 archive without its locator";
    }
    std::uint8_t locator[Zip64LocatorBytes];
    if (!file.ReadAt(endAt - Zip64LocatorBytes, sizeof locator, locator) ||
        Read32(locator) != Zip64LocatorSignature) {
        return "a zip64 archive without its locator";
    }
    const std::uint64_t recordAt = Read64(locator + 8);
    std::uint8_t record[Zip64EndBytes];
    // The first comparison keeps the subtraction in the second from wrapping round. With endAt
    // 1000 the locator starts at 980, so a record of 56 bytes may start at 924 at the latest.
    if (recordAt > endAt - Zip64LocatorBytes ||
        endAt - Zip64LocatorBytes - recordAt < Zip64EndBytes ||
        !file.ReadAt(recordAt, sizeof record, record) || Read32(record) != Zip64EndSignature) {
        return "its zip64 end record is not where the locator says";
    }
    directory.entries = Read64(record + 32);
    directory.size = Read64(record + 40);
    directory.offset = Read64(record + 48);
    directory.end = recordAt;
    return std::nullopt;
}

std::optional<std::string> ProblemOf(const File& file, std::uint64_t fileSize) {
    if (fileSize < EndBytes) {
        return "too short for an archive (" + std::to_string(fileSize) + " bytes)";
    }
    const std::size_t area =
        static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, EndBytes + LongestComment));
    std::vector<std::uint8_t> tail(area);
    const std::uint64_t tailAt = fileSize - area;
    if (!file.ReadAt(tailAt, area, tail.data())) {
        return "cannot be read";
    }
    // The last record whose comment reaches exactly to the end of the file.
    std::optional<std::size_t> endAt;
    // Counts down without an unsigned index passing below 0: in a file of 22 bytes only position 0
    // is tried. The length test rejects a signature that merely occurs inside other data.
    for (std::size_t at = area - EndBytes + 1; at-- > 0;) {
        if (Read32(&tail[at]) == EndSignature && at + EndBytes + Read16(&tail[at + 20]) == area) {
            endAt = at;
            break;
        }
    }
    if (!endAt) {
        return "no end-of-central-directory record (cut short or not an archive)";
    }
    const std::uint8_t* end = &tail[*endAt];
    Directory directory{Read16(end + 10), Read32(end + 12), Read32(end + 16), tailAt + *endAt};
    if (Read16(end + 4) != 0 || Read16(end + 6) != 0) {
        return "an archive split over several disks";
    }
    // A field at its highest value says that the real number is in the zip64 record.
    if (directory.entries == 0xFFFF || directory.size == 0xFFFFFFFF ||
        directory.offset == 0xFFFFFFFF) {
        if (auto problem = Zip64Directory(file, directory.end, directory)) {
            return problem;
        }
    }
    // Tested in this order because the subtraction would wrap round for an offset past the end.
    // Offset 1000 and size 200 pass only with an end of 1200.
    if (directory.offset > directory.end || directory.end - directory.offset != directory.size) {
        return "its central directory (" + std::to_string(directory.size) + " bytes at " +
               std::to_string(directory.offset) + ") does not end where its end record begins (" +
               std::to_string(directory.end) + ")";
    }
    if (directory.size > AddonArchiveCheck::MaxDirectoryBytes) {
        return "a central directory of more than " +
               std::to_string(AddonArchiveCheck::MaxDirectoryBytes) + " bytes";
    }
    // An entry takes at least 46 bytes, so 460 bytes hold at most 10. Dividing avoids the overflow
    // that multiplying a huge count could cause.
    if (directory.entries > directory.size / DirectoryEntryBytes) {
        return std::to_string(directory.entries) + " entries do not fit a central directory of " +
               std::to_string(directory.size) + " bytes";
    }
    // Allocated only after the size has passed the limit, so a damaged size field cannot demand a
    // huge buffer.
    std::vector<std::uint8_t> entries(static_cast<std::size_t>(directory.size));
    if (!file.ReadAt(directory.offset, entries.size(), entries.data())) {
        return "its central directory cannot be read";
    }
    // `at` never exceeds entries.size() when a round starts, which keeps the subtraction below
    // from wrapping round; the test at the end of each round ensures it.
    std::size_t at = 0;
    for (std::uint64_t i = 0; i < directory.entries; ++i) {
        if (entries.size() - at < DirectoryEntryBytes ||
            Read32(&entries[at]) != DirectoryEntrySignature) {
            return "entry " + std::to_string(i + 1) + " of " + std::to_string(directory.entries) +
                   " of its central directory is damaged";
        }
        // 0xFFFFFFFF stands for an offset kept in the entry's zip64 extra field; such an entry
        // skips the position test.
        const std::uint32_t localAt = Read32(&entries[at + 42]);
        if (localAt != 0xFFFFFFFF && localAt >= directory.offset) {
            return "entry " + std::to_string(i + 1) + " points past its data";
        }
        // The name, extra field and comment follow the fixed part. An entry with a 9-byte name and
        // nothing else moves `at` by 46 + 9 = 55.
        at += DirectoryEntryBytes + Read16(&entries[at + 28]) + Read16(&entries[at + 30]) +
              Read16(&entries[at + 32]);
        if (at > entries.size()) {
            return "entry " + std::to_string(i + 1) + " runs past its central directory";
        }
    }
    if (at != entries.size()) {
        return "its central directory holds more than its " + std::to_string(directory.entries) +
               " entries";
    }
    // The directory can be whole while the start of the file is overwritten, so the first bytes
    // are looked at too. An archive without entries has no local header to find.
    std::uint8_t first[4];
    if (directory.entries > 0 &&
        (!file.ReadAt(0, sizeof first, first) || Read32(first) != LocalHeaderSignature)) {
        return "its first entry is damaged";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AddonArchiveCheck::Problem(const std::filesystem::path& path) {
    const File file(path);
    if (file.Descriptor() < 0) {
        return std::string("cannot be opened: ") + std::strerror(errno);
    }
    // Asked of the open descriptor, not the path, so type and size belong to the very file that is
    // read, even if the path is replaced meanwhile.
    struct stat info {};
    if (::fstat(file.Descriptor(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return "not a regular file";
    }
    return ProblemOf(file, static_cast<std::uint64_t>(info.st_size));
}
