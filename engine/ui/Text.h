#pragma once
// A label: rich or plain text laid out inside its rectangle, aligned horizontally and vertically;
// text that does not fit simply overflows (masks clip it). Reports its preferred size to layout.
// Like every graphic it is a raycast target by default, so taps on it reach the handlers on it or
// above it (a button under its caption, a link handler on the label). Main thread only.

#include <optional>
#include <string>

#include "engine/render/FontStyle.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _style.pixelSize; }
    void SetFontSize(float pixels);
    FontWeight GetFontWeight() const { return _style.weight; }
    void SetFontWeight(FontWeight weight);
    FontSlant GetFontSlant() const { return _style.slant; }
    void SetFontSlant(FontSlant slant);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap);
    // Without word wrap: a line wider than the rectangle ends in "…" at its edge.
    bool EllipsisAtWidth() const { return _ellipsisAtWidth; }
    void SetEllipsisAtWidth(bool ellipsis);
    bool RichTextEnabled() const { return _markup == Markup::Rich; }
    void SetRichText(bool enabled);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);

    // Width of the widest line without wrapping.
    float PreferredWidth() const override;
    // Height at the rectangle's current width.
    float PreferredHeight() const override;
    float GetPreferredHeight(float width) const;

    // The identifier of the link drawn under a UI-space point, if any.
    std::optional<std::string> FindLinkAt(Vector2 uiPoint) const;

    void Draw(DrawList& list, float alpha) override;

protected:
    void OnRectTransformDimensionsChange() override;

private:
    enum class SizeEffect { None, MayChange };
    void Changed(SizeEffect effect);
    const RichText& Parsed() const;
    // Layout at `width`; the last one is kept until the text, its style or the width changes.
    const TextLayout& LayoutAt(float width) const;
    void DropStaleMeasurer() const;

    std::string _text;
    FontStyle _style{.pixelSize = 40.0f};
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wordWrap = true;
    bool _ellipsisAtWidth = false;
    Markup _markup = Markup::Rich;
    float _lineSpacing = 1.0f;
    std::optional<float> _notifiedWidth;

    mutable std::optional<RichText> _parsed;
    mutable Color _parsedColor;
    mutable std::optional<TextLayout> _layout;
    mutable float _layoutWidth = 0.0f;
    mutable std::optional<float> _preferredWidth;
    mutable const TextMeasurer* _measurer = nullptr;
};

}  // namespace engine
