#pragma once
// Fits a label's height to its text, for labels in scrolling content whose height follows the
// text. Main thread only.

namespace engine {
class Text;
}

namespace catalogue {

class TextAutoSizeExtension {
public:
    // Rebuilds the layout of the label's parent at once (so the label's width is current), then
    // sets the label's height, keeping its anchors, to the text's preferred height at that width.
    static void ReboundRectTransformHeightFitText(engine::Text& text);
};

}  // namespace catalogue
