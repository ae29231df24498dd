#pragma once
// Label markup parsed into styled spans. Tags: <b>, <i>, <color=#RRGGBB|#RRGGBBAA|name>,
// <size=N|N%>, <link="id"> (or <link=id>), each closed by its </name>. Anything that does not form
// a well-nested, valid tag pair (unknown tags, bad values, unclosed or mismatched tags, a lone '<')
// stays in the text literally; parsing never fails.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontStyle.h"

namespace engine {

// A stretch of text set in one style. A new span starts at every tag, so span boundaries depend
// on the markup only, never on the colours or sizes it names.
struct TextSpan {
    std::string utf8;
    FontStyle style;
    Color color;
    int link = -1;  // index into RichText::LinkIds(), -1 outside links
};

enum class Markup { Rich, Plain };

class RichText {
public:
    // Plain shows every character literally, in the base style.
    static RichText Parse(std::string_view text, FontStyle base, Color baseColor,
                          Markup markup = Markup::Rich);

    // The rvalue overloads keep `for (auto& span : RichText::Parse(...).Spans())` from dangling.
    const std::vector<TextSpan>& Spans() const& { return _spans; }
    std::vector<TextSpan> Spans() && { return std::move(_spans); }
    // Identifiers of the <link> elements in text order; two links may share an identifier.
    const std::vector<std::string>& LinkIds() const& { return _linkIds; }
    std::vector<std::string> LinkIds() && { return std::move(_linkIds); }

private:
    std::vector<TextSpan> _spans;
    std::vector<std::string> _linkIds;
};

}  // namespace engine
