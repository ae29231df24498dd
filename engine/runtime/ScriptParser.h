#pragma once
// Reads scripts of the headless runner: one step per line, words separated by spaces or tabs,
// blank lines ignored, a word starting with '#' begins a comment to the end of the line. A word
// holding spaces is written in double quotes ("Try again"; \" and \\ inside stand for " and \).
//
//   wait frames N | wait seconds S | wait visible PATH [S]
//   tap X Y | tap PATH | drag X1 Y1 X2 Y2 [SECONDS] | back | key NAME | hold NAME | release NAME
//   expect visible PATH | expect hidden PATH | expect text PATH TEXT | expect QUERY VALUE
//   screenshot FILE | quit
//
// PATH is a ScriptObjectPath. Numbers are decimal and bounded: counts, durations and coordinates
// must not be negative, durations are at most LongestSeconds, frame counts at most MostFrames and
// coordinates at most LargestCoordinate, so that no script can wait for ever.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/runtime/Script.h"

namespace engine {

// what() is "<source>:<line>: <what is wrong>", or "<source>: <what is wrong>" for an unreadable
// file.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptParser {
public:
    static constexpr double LongestSeconds = 600.0;
    static constexpr int MostFrames = 36000;
    static constexpr double LargestCoordinate = 100000.0;
    // Far more than a long hand-written script.
    static constexpr std::uint64_t MostFileBytes = std::uint64_t{1} << 20;

    // Throws ScriptError at the first bad line.
    static Script Parse(std::string_view text, const std::string& sourceName);
    // The file's path is the source name. Throws ScriptError also when the file cannot be read, is
    // not a regular file (a named pipe, a device) or is larger than MostFileBytes.
    static Script ParseFile(const std::filesystem::path& path);

    // `value` as it may appear in a message: cut after a few dozen characters.
    static std::string Shown(std::string_view value);
};

}  // namespace engine
