/*
 * Stores a label's text and style, and lays them out when someone asks for a size, a link or a
 * drawing. A setter that changes something goes through Changed, which drops the cached parse,
 * layout and preferred width, and asks for a layout rebuild where the size may differ. Readers go
 * the other way: LayoutAt builds a TextLayout from the spans of Parsed and keeps it for one width.
 * Draw and FindLinkAt place that layout in the rectangle with the same BlockOrigin, so taps match
 * what is drawn.
 */
#include "engine/ui/Text.h"

#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

Text::Text() {
    SetColor(Color::FromRgb(0x323232));
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Changed(SizeEffect::MayChange);
    }
}

void Text::SetFontSize(float pixels) {
    if (pixels != _style.pixelSize) {
        _style.pixelSize = pixels;
        Changed(SizeEffect::MayChange);
    }
}

void Text::SetFontWeight(FontWeight weight) {
    if (weight != _style.weight) {
        _style.weight = weight;
        Changed(SizeEffect::MayChange);
    }
}

void Text::SetFontSlant(FontSlant slant) {
    if (slant != _style.slant) {
        _style.slant = slant;
        Changed(SizeEffect::MayChange);
    }
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment != _alignment) {
        _alignment = alignment;
        // The horizontal offset is baked into the laid-out runs, so the layout has to be dropped
        // although no size changes.
        Changed(SizeEffect::None);
    }
}

void Text::SetWordWrap(bool wrap) {
    if (wrap != _wordWrap) {
        _wordWrap = wrap;
        Changed(SizeEffect::MayChange);
    }
}

void Text::SetEllipsisAtWidth(bool ellipsis) {
    if (ellipsis != _ellipsisAtWidth) {
        _ellipsisAtWidth = ellipsis;
        Changed(SizeEffect::None);
    }
}

void Text::SetRichText(bool enabled) {
    const Markup markup = enabled ? Markup::Rich : Markup::Plain;
    if (markup != _markup) {
        _markup = markup;
        Changed(SizeEffect::MayChange);
    }
}

void Text::SetLineSpacing(float spacing) {
    if (spacing != _lineSpacing) {
        _lineSpacing = spacing;
        Changed(SizeEffect::MayChange);
    }
}

float Text::PreferredWidth() const {
    DropStaleMeasurer();
    if (!_preferredWidth) {
        // A throwaway layout. Without wrapping the zero width breaks no line, and UpperLeft keeps
        // it out of the offsets; the cached layout for the real width stays untouched.
        const TextLayoutSettings settings{.width = 0.0f,
                                          .wordWrap = false,
                                          .alignment = TextAnchor::UpperLeft,
                                          .lineSpacing = _lineSpacing};
        _preferredWidth = TextLayout(Parsed().Spans(), settings, TextMeasurer::Current()).Width();
    }
    return *_preferredWidth;
}

float Text::PreferredHeight() const {
    return GetPreferredHeight(Transform().Size().x);
}

// The cache holds one width, so asking for a width other than the rectangle's makes the next Draw
// lay the text out again.
float Text::GetPreferredHeight(float width) const {
    return LayoutAt(width).Height();
}

std::optional<std::string> Text::FindLinkAt(Vector2 uiPoint) const {
    const Rect rect = Transform().GetRect();
    const TextLayout& layout = LayoutAt(rect.width);
    const Vector2 origin = TextLayout::BlockOrigin(rect, layout.Height(), _alignment);
    // The point goes into the label's own space and then relative to the block's top left corner,
    // where the link rectangles are kept.
    const std::optional<int> link =
        layout.LinkAt(Transform().InverseTransformPoint(uiPoint) - origin);
    if (!link) {
        return std::nullopt;
    }
    return Parsed().LinkIds().at(static_cast<std::size_t>(*link));
}

void Text::Draw(DrawList& list, float alpha) {
    const Rect rect = Transform().GetRect();
    const TextLayout& layout = LayoutAt(rect.width);
    // The colour is read from the spans, not from the layout. After a colour change the layout
    // stays and its span indexes still point at the matching new spans.
    const std::vector<TextSpan>& spans = Parsed().Spans();
    const Vector2 origin = TextLayout::BlockOrigin(rect, layout.Height(), _alignment);
    const Affine2& toWorld = Transform().LocalToWorld();
    // Runs carry no rotation, so only the vertical scale reaches the glyphs.
    const float scale = toWorld.Scale().y;
    if (scale <= 0.0f) {
        return;
    }
    for (const PlacedRun& run : layout.Runs()) {
        Color color = spans[run.span].color;
        color.a *= alpha;
        FontStyle style = run.style;
        // Layout was done at the unscaled size: 40 pixels at scale 2 is drawn at 80, with the line
        // extents scaled alike.
        style.pixelSize *= scale;
        list.AddText({run.utf8, style, toWorld.Apply(origin + run.baselineOrigin), color,
                      run.lineAbove * scale, run.lineBelow * scale});
    }
}

void Text::OnRectTransformDimensionsChange() {
    // A wrapping label's preferred height follows its width.
    const float width = Transform().Size().x;
    // The first call finds no stored width and so counts as a change. A new height alone marks
    // nothing, so a rebuild that only sets the height does not ask for another.
    if (_wordWrap && _notifiedWidth != width) {
        LayoutRebuilder::MarkLayoutForRebuild(Transform());
    }
    _notifiedWidth = width;
}

void Text::Changed(SizeEffect effect) {
    _parsed.reset();
    _layout.reset();
    _preferredWidth.reset();
    if (effect == SizeEffect::MayChange) {
        LayoutRebuilder::MarkLayoutForRebuild(Transform());
    }
}

const RichText& Text::Parsed() const {
    // Spans keep their boundaries whatever the colour, so a new colour needs no new layout.
    if (!_parsed || _parsedColor != GetColor()) {
        // A setter drops the parse through Changed; the colour is not reported there, so it is
        // compared on each call.
        _parsedColor = GetColor();
        _parsed = RichText::Parse(_text, _style, _parsedColor, _markup);
    }
    return *_parsed;
}

const TextLayout& Text::LayoutAt(float width) const {
    DropStaleMeasurer();
    // The returned reference describes this width only until a call with another width replaces
    // the layout.
    if (!_layout || _layoutWidth != width) {
        const TextLayoutSettings settings{.width = width,
                                          .wordWrap = _wordWrap,
                                          .alignment = _alignment,
                                          .lineSpacing = _lineSpacing,
                                          .ellipsisAtWidth = _ellipsisAtWidth};
        _layout.emplace(Parsed().Spans(), settings, TextMeasurer::Current());
        _layoutWidth = width;
    }
    return *_layout;
}

// Fonts loaded after a label was laid out measure differently.
void Text::DropStaleMeasurer() const {
    // The measurer is compared by address. The parse survives, since it holds no measurements.
    const TextMeasurer* current = &TextMeasurer::Current();
    if (current != _measurer) {
        _measurer = current;
        _layout.reset();
        _preferredWidth.reset();
    }
}

}  // namespace engine
