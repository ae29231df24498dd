/*
 * Turns the text of a script into a list of steps and stops at the first line it cannot accept.
 * The text is cut into lines and each line into words; the words of a line that has some go to a
 * short-lived LineParser, which picks the step by the first word and checks the number and range
 * of the arguments. A refusal is a ScriptError that carries the source and line, or just the path
 * when the file cannot be read. Object paths are checked for form here, but key and query names
 * pass through as written and are checked by ScriptPlayer.
 */
#include "engine/runtime/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/platform/BoundedFileReader.h"

namespace engine {
namespace {
// Counted in bytes, not characters.
constexpr std::size_t LongestShownValue = 120;

// A non-empty `problem` means the split stopped early, and `words` then holds only what came
// before the fault.
struct Words {
    std::vector<std::string> words;
    std::string problem;
};

// Splits a line into words; a quoted word keeps its spaces and '#' and loses its quotes.
Words SplitWords(std::string_view line) {
    Words result;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        // A '#' starts a comment only where a word would begin, so a#b stays one word.
        if (at == std::string_view::npos || line[at] == '#') {
            return result;
        }
        if (line[at] != '"') {
            const std::size_t end = line.find_first_of(" \t\r", at);
            // For the last word `end` is npos: substr then takes the rest of the line, and the
            // next search, starting at npos, finds nothing and ends the loop.
            result.words.emplace_back(line.substr(at, end - at));
            at = end;
            continue;
        }
        std::string word;
        bool closed = false;
        for (++at; at < line.size(); ++at) {
            if (line[at] == '\\' && at + 1 < line.size() &&
                (line[at + 1] == '"' || line[at + 1] == '\\')) {
                word += line[++at];
            } else if (line[at] == '"') {
                closed = true;
                ++at;
                break;
            } else {
                word += line[at];
            }
        }
        if (!closed) {
            result.problem = "a quoted word is not closed";
            return result;
        }
        // `at` is now just past the closing quote, where only a blank or the end of the line may
        // follow; "a"b is refused instead of being read as one word or two.
        if (at < line.size() && line.find_first_of(" \t\r", at) != at) {
            result.problem = "a quoted word must end before the next word";
            return result;
        }
        // An empty pair of quotes still adds a word, which lets a script expect an empty text.
        result.words.push_back(std::move(word));
    }
}

std::string Quoted(std::string_view value) {
    return "'" + ScriptParser::Shown(value) + "'";
}

// One script line being turned into a step; every complaint names the source and line.
class LineParser {
public:
    // Keeps a reference to the source name, so the string passed in must outlive the parser.
    LineParser(const std::string& sourceName, int line, std::vector<std::string> words)
        : _sourceName(sourceName), _line(line), _words(std::move(words)) {}

    // Needs at least one word; ScriptParser::Parse skips lines that have none.
    ScriptStep Parse() const {
        const std::string& name = _words[0];
        if (name == "wait") {
            return ParseWait();
        }
        if (name == "tap") {
            // The word count alone tells the two forms apart: 'tap 5' looks for an object named 5,
            // while 'tap 5 7' is a point.
            if (_words.size() == 2) {
                return TapObjectStep{Path(1)};
            }
            ExpectArguments(1, 2, "X Y or PATH");
            return TapStep{Point(1, "X", "Y")};
        }
        if (name == "drag") {
            // A trailing "hold" keeps the pointer down.
            const bool hold = _words.size() > 5 && _words.back() == "hold";
            // The count without the trailing "hold" decides whether a duration was given. 'drag 1
            // 2 3 4 0.5 hold' has seven words, six without "hold", so the sixth is the duration;
            // 'drag 1 2 3 4 hold' leaves five and keeps the default.
            const std::size_t words = _words.size() - (hold ? 1 : 0);
            if (words < 5 || words > 6) {
                ExpectArguments(4, 5, "X1 Y1 X2 Y2 [SECONDS]");
            }
            DragStep step{Point(1, "X1", "Y1"), Point(3, "X2", "Y2")};
            step.hold = hold;
            if (words == 6) {
                step.seconds = static_cast<float>(Seconds(5, "SECONDS"));
            }
            return step;
        }
        if (name == "expect") {
            return ParseExpect();
        }
        if (name == "back") {
            ExpectArguments(0, 0, "");
            return BackStep{};
        }
        if (name == "screenshot") {
            ExpectArguments(1, 1, "FILE");
            return ScreenshotStep{std::filesystem::path(_words[1])};
        }
        // A bare 'release' lifts the pointer, whereas one with a name releases keys, so this test
        // must come before the key steps.
        if (name == "release" && _words.size() == 1) {
            return LiftStep{};
        }
        if (name == "key" || name == "hold" || name == "release") {
            ExpectArguments(1, 1, "NAME");
            const KeyAction action = name == "key"    ? KeyAction::Tap
                                     : name == "hold" ? KeyAction::Hold
                                                      : KeyAction::Release;
            return KeyStep{_words[1], action};
        }
        if (name == "type") {
            ExpectArguments(1, 1, "TEXT");
            return TypeStep{_words[1]};
        }
        if (name == "quit") {
            ExpectArguments(0, 0, "");
            return QuitStep{};
        }
        Fail("unknown step " + Quoted(name) +
             " (steps are wait, tap, drag, expect, back, key, hold, release, type, screenshot, "
             "quit)");
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw ScriptError(_sourceName + ":" + std::to_string(_line) + ": " + problem);
    }

    // Counts the words after the step name and throws when they fall outside the range. Callers
    // index into the words afterwards without checking again.
    void ExpectArguments(std::size_t least, std::size_t most, std::string_view usage) const {
        std::size_t count = _words.size() - 1;
        if (count >= least && count <= most) {
            return;
        }
        std::string expected = least == most
                                   ? std::to_string(least)
                                   : std::to_string(least) + " or " + std::to_string(most);
        std::string form = usage.empty() ? "" : " (" + std::string(usage) + ")";
        Fail("'" + _words[0] + "' takes " + expected + " argument" + (most == 1 ? "" : "s") + form +
             ", got " + std::to_string(count));
    }

    ScriptStep ParseWait() const {
        const std::string unit = _words.size() > 1 ? _words[1] : std::string();
        if (unit == "visible" && (_words.size() == 3 || _words.size() == 4)) {
            WaitVisibleStep step{Path(2)};
            if (_words.size() == 4) {
                step.seconds = Seconds(3, "S");
            }
            return step;
        }
        if (unit == "file" && (_words.size() == 3 || _words.size() == 4)) {
            WaitFileStep step{std::filesystem::path(_words[2])};
            if (_words.size() == 4) {
                step.seconds = Seconds(3, "S");
            }
            return step;
        }
        // Also reached by 'visible' and 'file' with a wrong number of words, since their branches
        // above test the count themselves.
        if ((unit != "frames" && unit != "seconds") || _words.size() != 3) {
            Fail("'wait' takes 'frames N', 'seconds S' or 'visible PATH [S]'");
        }
        if (unit == "seconds") {
            return WaitSecondsStep{Seconds(2, "S")};
        }
        const std::string& word = _words[2];
        long long frames = 0;
        auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), frames);
        // Too large a number gets its own message, whether it overflows long long or merely passes
        // the limit: 36001 is reported as over 36000, not as malformed.
        if (status == std::errc::result_out_of_range ||
            (status == std::errc() && end == word.data() + word.size() &&
             frames > ScriptParser::MostFrames)) {
            Fail("frame count must be at most " + std::to_string(ScriptParser::MostFrames) +
                 ", got " + ScriptParser::Shown(word));
        }
        // The whole word must be consumed; 5.5 stops at the point and is refused.
        if (status != std::errc() || end != word.data() + word.size()) {
            Fail("frame count " + Quoted(word) + " is not a whole number");
        }
        if (frames < 0) {
            Fail("frame count must not be negative, got " + ScriptParser::Shown(word));
        }
        // The checks above leave 0 to MostFrames, so the cast to int loses nothing.
        return WaitFramesStep{static_cast<int>(frames)};
    }

    // The fixed words are tried first and hide any query of the same name. Any other word followed
    // by one value becomes a query.
    ScriptStep ParseExpect() const {
        const std::string what = _words.size() > 1 ? _words[1] : std::string();
        if (what == "visible" || what == "hidden") {
            ExpectArguments(2, 2, what + " PATH");
            return ExpectVisibleStep{Path(2), what == "visible"};
        }
        if (what == "touchable" || what == "untouchable") {
            ExpectArguments(2, 2, what + " PATH");
            return ExpectTouchableStep{Path(2), what == "touchable"};
        }
        if (what == "focused") {
            ExpectArguments(2, 2, "focused PATH");
            return ExpectFocusedStep{Path(2)};
        }
        if (what == "text") {
            ExpectArguments(3, 3, "text PATH TEXT");
            return ExpectTextStep{Path(2), _words[3]};
        }
        if (_words.size() != 3) {
            Fail(
                "'expect' takes 'visible PATH', 'hidden PATH', 'touchable PATH', 'untouchable "
                "PATH', 'focused PATH', 'text PATH TEXT' or 'QUERY VALUE'");
        }
        return ExpectQueryStep{what, _words[2]};
    }

    ScriptObjectPath Path(std::size_t index) const {
        try {
            return ScriptObjectPath::Parse(_words[index]);
        } catch (const std::invalid_argument& error) {
            // Turns the path parser's exception into a ScriptError, so that the message gains the
            // source and line.
            Fail("object path " + Quoted(_words[index]) + ": " + error.what());
        }
    }

    // Reads a finite number from 0 to `largest`; exponent forms such as 1e2 are accepted as 100.
    double Number(std::size_t index, std::string_view what, double largest) const {
        const std::string& word = _words[index];
        double value = 0.0;
        auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
        const bool whole = end == word.data() + word.size();
        // An infinite value is caught here as too large. NaN compares false with the limit and
        // falls through to the finiteness test below.
        if (whole && (status == std::errc::result_out_of_range ||
                      (status == std::errc() && value > largest))) {
            Fail(std::string(what) + " must be at most " + NumberText(largest) + ", got " +
                 ScriptParser::Shown(word));
        }
        if (status != std::errc() || !whole || !std::isfinite(value)) {
            Fail(std::string(what) + " " + Quoted(word) + " is not a number");
        }
        if (value < 0.0) {
            Fail(std::string(what) + " must not be negative, got " + ScriptParser::Shown(word));
        }
        return value;
    }

    // Gives the shortest plain decimal form, so a limit of 600.0 reads as 600 and not 600.000000.
    static std::string NumberText(double value) {
        char text[32];
        const auto [end, status] =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        return std::string(text, status == std::errc() ? end : text);
    }

    double Seconds(std::size_t index, std::string_view what) const {
        return Number(index, what, ScriptParser::LongestSeconds);
    }

    // Uses the words at `index` and `index + 1`, so the caller must have checked the count. The
    // braces fix the order of evaluation, and a bad x is therefore reported before a bad y.
    Vector2 Point(std::size_t index, std::string_view xName, std::string_view yName) const {
        return {static_cast<float>(Number(index, xName, ScriptParser::LargestCoordinate)),
                static_cast<float>(Number(index + 1, yName, ScriptParser::LargestCoordinate))};
    }

    const std::string& _sourceName;
    int _line;
    std::vector<std::string> _words;
};

}  // namespace

std::string ScriptParser::Shown(std::string_view value) {
    if (value.size() <= LongestShownValue) {
        return std::string(value);
    }
    // A value of 200 bytes keeps at most its first 120, fewer if the cut would land inside a
    // character, and is followed by its full size.
    std::size_t cut = LongestShownValue;
    // Never split a UTF-8 sequence: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(value.substr(0, cut)) + "… (" + std::to_string(value.size()) + " bytes)";
}

Script ScriptParser::Parse(std::string_view text, const std::string& sourceName) {
    Script script{sourceName, {}, {}};
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the numbers match what an editor shows.
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; a newline at the very end does not start another line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        Words words = SplitWords(line);
        if (!words.problem.empty()) {
            throw ScriptError(sourceName + ":" + std::to_string(lineNumber) + ": " + words.problem);
        }
        if (words.words.empty()) {
            continue;
        }
        // A step and its line are pushed together because Script::Location looks up the line by
        // the step's index.
        script.steps.push_back(LineParser(sourceName, lineNumber, std::move(words.words)).Parse());
        script.lines.push_back(lineNumber);
    }
    return script;
}

Script ScriptParser::ParseFile(const std::filesystem::path& path) {
    // The size limit is handed to the reader, which bounds the read before any parsing starts.
    const BoundedFileReader::Result file = BoundedFileReader::TryRead(path, MostFileBytes);
    if (file.problem != BoundedFileReader::Problem::None) {
        throw ScriptError(path.string() + ": cannot read the script: " + file.reason);
    }
    return Parse(file.content, path.string());
}

}  // namespace engine
