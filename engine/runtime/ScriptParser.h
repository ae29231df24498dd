#pragma once
// Reads scripts of the headless runner: one step per line, words separated by spaces or tabs,
// blank lines ignored, a word starting with '#' begins a comment to the end of the line.
//
//   wait frames N | wait seconds S | tap X Y | drag X1 Y1 X2 Y2 [SECONDS] | back
//   screenshot FILE | key NAME | quit
//
// Numbers are decimal; counts, durations and coordinates must not be negative.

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
    // Throws ScriptError at the first bad line.
    static Script Parse(std::string_view text, const std::string& sourceName);
    // The file's path is the source name. Throws ScriptError also when the file cannot be read.
    static Script ParseFile(const std::filesystem::path& path);
};

}  // namespace engine
