/*
 * Turns label markup into styled spans in three steps: the text is cut into literal and tag
 * tokens, openers are paired with closers, and a stack of styles is walked to emit the spans. Each
 * token keeps a view of its source characters, so whatever is no valid tag or finds no partner
 * goes back into the text unchanged. Values are checked while tokenizing and parsed again when
 * applied, which is why the last step can dereference the results without testing them.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Color, Size, Link };

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
// Names must be in lower case here, because the lookup lowers the value before comparing.
constexpr std::array<NamedColor, 9> namedColors{{{"red", 0xFF0000},
                                                 {"green", 0x008000},
                                                 {"blue", 0x0000FF},
                                                 {"white", 0xFFFFFF},
                                                 {"black", 0x000000},
                                                 {"yellow", 0xFFFF00},
                                                 {"orange", 0xFFA500},
                                                 {"grey", 0x808080},
                                                 {"gray", 0x808080}}};

// One piece of the source: literal text, or an opening or closing tag that is valid on its own.
struct Token {
    enum class Kind { Text, Open, Close };
    Kind kind = Kind::Text;
    // The exact source characters, brackets included for a tag. It is a view into the parsed text,
    // so tokens must not outlive that text.
    std::string_view raw;
    TagKind tag = TagKind::Bold;
    std::string value;     // Open: the unquoted value
    bool matched = false;  // Open/Close: part of a well-nested pair
};

Token Literal(std::string_view raw) {
    Token token;
    token.raw = raw;
    return token;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast matters where char is signed: bytes of multi-byte UTF-8 characters are then
        // negative, and tolower is undefined for negative values other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::optional<TagKind> TagNamed(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower == "b") {
        return TagKind::Bold;
    }
    if (lower == "i") {
        return TagKind::Italic;
    }
    if (lower == "color") {
        return TagKind::Color;
    }
    if (lower == "size") {
        return TagKind::Size;
    }
    if (lower == "link") {
        return TagKind::Link;
    }
    return std::nullopt;
}

// Accepts a bare value or one wrapped in two equal quotes, which are removed. A lone quote,
// differing ends or a quote left inside give nothing. An empty pair of quotes gives an empty
// value, which ValueIsValid then turns down.
std::optional<std::string_view> Unquote(std::string_view value) {
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
        if (value.size() < 2 || value.back() != value.front()) {
            return std::nullopt;
        }
        value = value.substr(1, value.size() - 2);
    }
    if (value.find_first_of("\"'") != std::string_view::npos) {
        return std::nullopt;
    }
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) {
            return std::nullopt;
        }
        std::uint32_t number = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        // from_chars stops at the first character that is no hex digit, so without the end check
        // 12G456 would pass as 0x12.
        if (error != std::errc{} || end != digits.data() + digits.size()) {
            return std::nullopt;
        }
        if (digits.size() == 6) {
            return Color::FromRgb(number);
        }
        // Eight digits carry alpha in the lowest byte: 80FF0040 splits into colour 0x80FF00 and
        // alpha 64 / 255, about 0.25.
        return Color::FromRgb(number >> 8, static_cast<float>(number & 0xFF) / 255.0f);
    }
    const std::string lower = Lower(value);
    for (const NamedColor& named : namedColors) {
        if (lower == named.name) {
            return Color::FromRgb(named.rgb);
        }
    }
    return std::nullopt;
}

// Pixels, or a percentage of the size in force.
std::optional<float> ParseSize(std::string_view value, float current) {
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) {
        value.remove_suffix(1);
    }
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The end check refuses units such as 12px, and the finite check is needed because from_chars
    // also reads inf and nan. A lone percent sign is empty by now and fails as well.
    if (value.empty() || error != std::errc{} || end != value.data() + value.size() ||
        !std::isfinite(number) || number <= 0.0f) {
        return std::nullopt;
    }
    // With 20 in force, 150% gives 30, while a plain 24 gives 24 whatever the current size.
    return percent ? current * number / 100.0f : number;
}

// A missing value means there was no equals sign, which differs from an empty one: bold and italic
// refuse even an empty value, and the other tags refuse a missing one.
bool ValueIsValid(TagKind tag, const std::optional<std::string>& value) {
    switch (tag) {
        case TagKind::Bold:
        case TagKind::Italic:
            return !value;
        case TagKind::Color:
            return value && ParseColor(*value);
        case TagKind::Size:
            // The size in force does not matter for validity.
            return value && ParseSize(*value, 1.0f);
        case TagKind::Link:
            return value && !value->empty();
    }
    return false;
}

// `content` is what lies between '<' and '>'. Returns a Text token when it is no valid tag.
Token ReadTag(std::string_view raw, std::string_view content) {
    Token token = Literal(raw);
    if (!content.empty() && content.front() == '/') {
        // The name must follow the slash exactly; a space or a value after it leaves the closer
        // literal.
        const std::optional<TagKind> tag = TagNamed(content.substr(1));
        if (tag) {
            token.kind = Token::Kind::Close;
            token.tag = *tag;
        }
        return token;
    }
    const std::size_t equals = content.find('=');
    // Without an equals sign the position is npos and substr yields the whole content. Only the
    // first one splits, so link=a=b has the identifier a=b.
    const std::optional<TagKind> tag = TagNamed(content.substr(0, equals));
    if (!tag) {
        return token;
    }
    std::optional<std::string> value;
    if (equals != std::string_view::npos) {
        const std::optional<std::string_view> unquoted = Unquote(content.substr(equals + 1));
        if (!unquoted) {
            return token;
        }
        value = std::string(*unquoted);
    }
    if (!ValueIsValid(*tag, value)) {
        return token;
    }
    token.kind = Token::Kind::Open;
    token.tag = *tag;
    token.value = value.value_or(std::string{});
    return token;
}

// Each character lands in exactly one token, in source order, so joining the raw views gives the
// text back. Literal output of rejected tags relies on this.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('<', position);
        // When there is no '<', npos is passed on, so the next test covers both that case and a
        // '<' that is never closed; the rest becomes one literal.
        const std::size_t close = open == std::string_view::npos ? open : text.find('>', open + 1);
        if (close == std::string_view::npos) {
            tokens.push_back(Literal(text.substr(position)));
            break;
        }
        if (open > position) {
            tokens.push_back(Literal(text.substr(position, open - position)));
        }
        const std::string_view content = text.substr(open + 1, close - open - 1);
        if (content.find('<') != std::string_view::npos) {
            // "a < b <i>": the first '<' opens nothing.
            tokens.push_back(Literal(text.substr(open, 1)));
            // Continue right behind this '<', so that the inner one can still start a tag.
            position = open + 1;
            continue;
        }
        tokens.push_back(ReadTag(text.substr(open, close - open + 1), content));
        position = close + 1;
    }
    return tokens;
}

// A closer pairs with the nearest open tag of its kind; openers it skips over never close and
// stay literal, which keeps the pairs well nested.
void MatchPairs(std::vector<Token>& tokens) {
    // Indices of openers still waiting for a closer, outermost first.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (token.kind == Token::Kind::Open) {
            open.push_back(i);
            continue;
        }
        if (token.kind != Token::Kind::Close) {
            continue;
        }
        for (std::size_t depth = open.size(); depth-- > 0;) {
            if (tokens[open[depth]].tag == token.tag) {
                tokens[open[depth]].matched = true;
                token.matched = true;
                // Drops the matched opener and those opened after it. For b, i, /b, /i the first
                // closer pairs with b and discards i, so the later /i finds nothing and both
                // italic tags stay literal. A closer without a partner leaves the list as it was.
                open.resize(depth);
                break;
            }
        }
    }
}

}  // namespace

RichText RichText::Parse(std::string_view text, FontStyle base, Color baseColor, Markup markup) {
    RichText result;
    const TextSpan baseSpan{.utf8 = {}, .style = base, .color = baseColor};
    if (markup == Markup::Plain) {
        if (!text.empty()) {
            result._spans.push_back(baseSpan);
            result._spans.back().utf8 = std::string(text);
        }
        return result;
    }

    std::vector<Token> tokens = Tokenize(text);
    MatchPairs(tokens);

    // The top entry holds the style in force and the text gathered for it so far. The base entry
    // is never popped, because each matched closer comes after its own opener.
    std::vector<TextSpan> stack{baseSpan};
    // Emits the gathered text but keeps the style, so text after an inner pair goes on in the
    // outer style. Adjacent tags produce no empty spans.
    auto flush = [&] {
        if (!stack.back().utf8.empty()) {
            result._spans.push_back(stack.back());
            stack.back().utf8.clear();
        }
    };
    for (const Token& token : tokens) {
        if (!token.matched) {
            // Joins the surrounding text, so a stray bracket does not split a span.
            stack.back().utf8.append(token.raw);
            continue;
        }
        // Has to come before the stack changes, as the text so far belongs to the old style.
        flush();
        if (token.kind == Token::Kind::Close) {
            stack.pop_back();
            continue;
        }
        // Copying the enclosing entry makes nested tags add up, and a bold part inside a link
        // keeps the link's index. The flush has already emptied the copied text.
        TextSpan next = stack.back();
        switch (token.tag) {
            case TagKind::Bold:
                next.style.weight = FontWeight::Bold;
                break;
            case TagKind::Italic:
                next.style.slant = FontSlant::Italic;
                break;
            case TagKind::Color:
                next.color = *ParseColor(token.value);
                break;
            case TagKind::Size:
                // Percentages compound through nesting: with a base of 20, 50% inside 50% gives 5.
                next.style.pixelSize = *ParseSize(token.value, next.style.pixelSize);
                break;
            case TagKind::Link:
                // Taken before the push, so it is the index of the entry about to be added. An
                // inner link replaces the outer one until it closes.
                next.link = static_cast<int>(result._linkIds.size());
                result._linkIds.push_back(token.value);
                break;
        }
        stack.push_back(std::move(next));
    }
    // Emits what follows the last matched tag; by now only the base entry is left on the stack.
    flush();
    return result;
}

}  // namespace engine
