#include "engine/runtime/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos || line[at] == '#') {
            return words;
        }
        std::size_t end = line.find_first_of(" \t\r", at);
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

// One script line being turned into a step; every complaint names the source and line.
class LineParser {
public:
    LineParser(const std::string& sourceName, int line, std::vector<std::string_view> words)
        : _sourceName(sourceName), _line(line), _words(std::move(words)) {}

    ScriptStep Parse() {
        std::string_view name = _words[0];
        if (name == "wait") {
            return ParseWait();
        }
        if (name == "tap") {
            ExpectArguments(2, 2, "X Y");
            return TapStep{Point(1, "X", "Y")};
        }
        if (name == "drag") {
            ExpectArguments(4, 5, "X1 Y1 X2 Y2 [SECONDS]");
            DragStep step{Point(1, "X1", "Y1"), Point(3, "X2", "Y2")};
            if (_words.size() == 6) {
                step.seconds = static_cast<float>(NonNegative(5, "SECONDS"));
            }
            return step;
        }
        if (name == "back") {
            ExpectArguments(0, 0, "");
            return BackStep{};
        }
        if (name == "screenshot") {
            ExpectArguments(1, 1, "FILE");
            return ScreenshotStep{std::filesystem::path(_words[1])};
        }
        if (name == "key") {
            ExpectArguments(1, 1, "NAME");
            return KeyStep{std::string(_words[1])};
        }
        if (name == "quit") {
            ExpectArguments(0, 0, "");
            return QuitStep{};
        }
        Fail("unknown step '" + std::string(name) +
             "' (steps are wait, tap, drag, back, screenshot, key, quit)");
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw ScriptError(_sourceName + ":" + std::to_string(_line) + ": " + problem);
    }

    void ExpectArguments(std::size_t least, std::size_t most, std::string_view usage) const {
        std::size_t count = _words.size() - 1;
        if (count >= least && count <= most) {
            return;
        }
        std::string expected = least == most
                                   ? std::to_string(least)
                                   : std::to_string(least) + " or " + std::to_string(most);
        std::string form = usage.empty() ? "" : " (" + std::string(usage) + ")";
        Fail("'" + std::string(_words[0]) + "' takes " + expected + " argument" +
             (most == 1 ? "" : "s") + form + ", got " + std::to_string(count));
    }

    ScriptStep ParseWait() const {
        std::string_view unit = _words.size() > 1 ? _words[1] : std::string_view();
        if ((unit != "frames" && unit != "seconds") || _words.size() != 3) {
            Fail("'wait' takes 'frames N' or 'seconds S'");
        }
        if (unit == "seconds") {
            return WaitSecondsStep{NonNegative(2, "S")};
        }
        int frames = 0;
        std::string_view word = _words[2];
        auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), frames);
        if (status != std::errc() || end != word.data() + word.size()) {
            Fail("frame count '" + std::string(word) + "' is not a whole number");
        }
        if (frames < 0) {
            Fail("frame count must not be negative, got " + std::string(word));
        }
        return WaitFramesStep{frames};
    }

    double NonNegative(std::size_t index, std::string_view what) const {
        std::string_view word = _words[index];
        double value = 0.0;
        auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (status != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail(std::string(what) + " '" + std::string(word) + "' is not a number");
        }
        if (value < 0.0) {
            Fail(std::string(what) + " must not be negative, got " + std::string(word));
        }
        return value;
    }

    Vector2 Point(std::size_t index, std::string_view xName, std::string_view yName) const {
        return {static_cast<float>(NonNegative(index, xName)),
                static_cast<float>(NonNegative(index + 1, yName))};
    }

    const std::string& _sourceName;
    int _line;
    std::vector<std::string_view> _words;
};

}  // namespace

Script ScriptParser::Parse(std::string_view text, const std::string& sourceName) {
    Script script{sourceName, {}, {}};
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            continue;
        }
        script.steps.push_back(LineParser(sourceName, lineNumber, std::move(words)).Parse());
        script.lines.push_back(lineNumber);
    }
    return script;
}

Script ScriptParser::ParseFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::error_code error;
    if (!stream || std::filesystem::is_directory(path, error)) {
        throw ScriptError(path.string() + ": cannot read the script (missing or not a file)");
    }
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        throw ScriptError(path.string() + ": cannot read the script");
    }
    return Parse(text, path.string());
}

}  // namespace engine
