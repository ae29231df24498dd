/*
 * Fits a label's height to its text in two steps, because the preferred height depends on a width
 * that the parent's layout may still have to set.
 */
#include "prefs/language/TextAutoSizeExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace catalogue {

void TextAutoSizeExtension::ReboundRectTransformHeightFitText(engine::Text& text) {
    // A label on a root object has no parent to lay it out, so its width is used as it stands.
    if (engine::GameObject* parent = text.Object().Parent()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent->Transform());
    }
    engine::RectTransform& rect = text.Transform();
    rect.SetSizeWithCurrentAnchors(engine::Axis::Vertical, text.GetPreferredHeight(rect.Size().x));
}

}  // namespace catalogue
