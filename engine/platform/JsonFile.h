#pragma once
// Whole JSON documents read from files the app ships or keeps. Every failure throws
// std::runtime_error whose message starts with the file's path: a file that cannot be read, text
// that is not JSON, a number beyond the range of a double.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonFile {
public:
    static nlohmann::json Read(const std::filesystem::path& file);
    // What the parser found wrong, without the library's "[json.exception.…] " tag.
    static std::string ProblemOf(const nlohmann::json::exception& error);
};

}  // namespace engine
