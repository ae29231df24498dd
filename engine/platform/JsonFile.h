#pragma once
// Whole JSON documents read from files the app ships or keeps. Every failure throws
// std::runtime_error whose message starts with the file's path: a file that cannot be read or is
// not a regular file, one larger than the limit, text that is not JSON, a number beyond a double.

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonFile {
public:
    // Far above any settings or catalogue file the app ships.
    static constexpr std::uint64_t MostBytes = std::uint64_t{16} << 20;

    static nlohmann::json Read(const std::filesystem::path& file,
                               std::uint64_t mostBytes = MostBytes);
    // What the parser found wrong, without the library's "[json.exception.…] " tag.
    static std::string ProblemOf(const nlohmann::json::exception& error);
};

}  // namespace engine
