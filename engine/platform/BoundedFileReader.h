#pragma once
// Whole reads of files that come from outside the app: only a regular file, never more than a given
// number of bytes. A named pipe or a device is refused without waiting on it; messages name the
// file.

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class BoundedFileReader {
public:
    enum class Problem { None, Missing, NotRegular, TooLarge, Unreadable };

    struct Result {
        std::string content;
        Problem problem = Problem::None;
        // What is wrong, without the file's name ("a named pipe, not a regular file").
        std::string reason;
        // The whole message, starting with the file's path; empty when the file was read.
        std::string message;
    };

    static Result TryRead(const std::filesystem::path& file, std::uint64_t mostBytes);
    // The content; throws std::runtime_error with the result's message when it cannot be had.
    static std::string Read(const std::filesystem::path& file, std::uint64_t mostBytes);
};

}  // namespace engine
