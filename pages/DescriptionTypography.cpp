/*
 * Turns an add-on's description into spaced, indented markup line by line, and puts a label before
 * each supported-versions text. Format decides the space before a line from that line and the last
 * non-blank one, so the source's own blank lines carry no weight.
 */
#include "pages/DescriptionTypography.h"

namespace catalogue {
namespace {

constexpr std::string_view Bullet = "\xE2\x80\xA2";
// An em space: lines do not break at it, so the indent stays with its bullet.
constexpr std::string_view Indent = "\xE2\x80\x83";

bool IsBulleted(std::string_view line) {
    return line.starts_with(Bullet);
}

bool IsHeading(std::string_view line) {
    // A line made of two bold runs also starts and ends with the tags; searching from position 3,
    // past the first tag, finds the second run and rules it out.
    return line.starts_with("<b>") && line.ends_with("</b>") &&
           line.find("<b>", 3) == std::string_view::npos;
}

}  // namespace

std::string DescriptionTypography::Format(std::string_view text) {
    std::string formatted;
    formatted.reserve(text.size() + text.size() / 4);
    std::string_view previous;
    bool first = true;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // The CR of a CRLF line end goes, so that a line of nothing else counts as blank.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        start = end + 1;
        if (line.empty()) {
            // The gaps stand for blank lines; several in a row make one.
            if (end == text.size()) {
                break;
            }
            continue;
        }
        if (!first) {
            formatted += '\n';
            // For a paragraph, a heading and two bullets, only the heading gets a gap above it:
            // the first bullet is under a heading, the second in a list.
            const bool inList = IsBulleted(line) && IsBulleted(previous);
            const bool underHeading = IsHeading(previous);
            if (!inList && !underHeading) {
                formatted += Gap;
                formatted += '\n';
            }
        }
        if (IsBulleted(line)) {
            formatted += Indent;
        }
        formatted += line;
        // Kept without the indent, so the next bullet still sees a bullet before it.
        previous = line;
        first = false;
        if (end == text.size()) {
            break;
        }
    }
    return formatted;
}

std::vector<LocalizedString> DescriptionTypography::WithVersionsLabel(
    const std::vector<LocalizedString>& versions) {
    std::vector<LocalizedString> labelled;
    labelled.reserve(versions.size());
    for (const LocalizedString& entry : versions) {
        const char* label = entry.Language == engine::SystemLanguage::Indonesian
                                ? "Versi yang didukung"
                                : "Supported versions";
        labelled.push_back({entry.Language, std::string("<b>") + label + ":</b> " + entry.Item});
    }
    return labelled;
}

}  // namespace catalogue
