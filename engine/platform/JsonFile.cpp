/*
 * Reads a whole file through BoundedFileReader, parses it with nlohmann::json and turns the
 * parser's exceptions into std::runtime_error.
 */
#include "engine/platform/JsonFile.h"

#include <stdexcept>

#include "engine/platform/BoundedFileReader.h"

namespace engine {

nlohmann::json JsonFile::Read(const std::filesystem::path& file, std::uint64_t mostBytes) {
    // Kept outside the try: its own exception already carries the path.
    const std::string text = BoundedFileReader::Read(file, mostBytes);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Not only parse errors: a number too large for a double is out_of_range.
        throw std::runtime_error(file.string() + ": not valid JSON: " + ProblemOf(error));
    }
}

std::string JsonFile::ProblemOf(const nlohmann::json::exception& error) {
    const std::string problem = error.what();
    const std::size_t tagEnd = problem.find("] ");
    // Skips the two characters of "] "; text without a tag is returned whole.
    return tagEnd == std::string::npos ? problem : problem.substr(tagEnd + 2);
}

}  // namespace engine
