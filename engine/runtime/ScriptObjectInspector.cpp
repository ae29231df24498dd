/*
 * Answers two questions about a scene object, whether it can be seen and whether a touch at a
 * point reaches it, and words the reason when it does not. Visibility is decided first from the
 * object's state and canvas, then by clipping its world rectangle to the screen and to each
 * enabled mask among its ancestors. Touchability relies on the event system's raycast, so it
 * follows the same hit order as real touches. Nothing is kept between calls.
 */
#include "engine/runtime/ScriptObjectInspector.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/ScriptObjectPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Drops the fraction of each number, so x = 12.9 reads as 12 and -0.5 as 0.
std::string Describe(const Rect& rect) {
    auto number = [](float value) { return std::to_string(static_cast<long long>(value)); };
    return "(" + number(rect.x) + ", " + number(rect.y) + ") " + number(rect.width) + "x" +
           number(rect.height);
}

// Returns false so that a check can record its reason and leave in one statement; a null
// `whyHidden` drops the reason.
bool Failed(std::string* whyHidden, std::string reason) {
    if (whyHidden) {
        *whyHidden = std::move(reason);
    }
    return false;
}

// Active, on a drawn root canvas, and not faded out by a canvas group.
bool IsDrawn(const GameObject& object, std::string* whyHidden) {
    if (object.IsDestroyed()) {
        return Failed(whyHidden, "it destroyed");
    }
    if (!object.ActiveInHierarchy()) {
        // Climbs to the nearest object that is itself switched off. It is named only when it is an
        // ancestor, since otherwise the object is its own cause.
        const GameObject* inactive = &object;
        while (inactive && inactive->ActiveSelf()) {
            inactive = inactive->Parent();
        }
        return Failed(whyHidden,
                      !inactive || inactive == &object
                          ? "it inactive"
                          : "it inactive (" + ScriptObjectPath::Of(*inactive) + " is inactive)");
    }
    const Canvas* rootCanvas = nullptr;
    float alpha = 1.0f;
    const GameObject* fadedBy = nullptr;
    // One walk to the root gathers both facts: the last canvas met is the outermost one, and the
    // alphas of enabled groups multiply, so 0.5 under 0.5 gives 0.25. The first group found at
    // zero is the one named in the message.
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (const Canvas* canvas = at->GetComponent<Canvas>()) {
            rootCanvas = canvas;
        }
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (group->Enabled()) {
                alpha *= group->Alpha();
                if (group->Alpha() <= 0.0f && !fadedBy) {
                    fadedBy = at;
                }
            }
        }
    }
    if (!rootCanvas) {
        return Failed(whyHidden, "it on no canvas");
    }
    const std::vector<Canvas*> drawn = Canvas::InDrawOrder(object.GetScene());
    if (std::find(drawn.begin(), drawn.end(), rootCanvas) == drawn.end()) {
        return Failed(whyHidden,
                      "its canvas " + ScriptObjectPath::Of(rootCanvas->Object()) + " not drawn");
    }
    // Many small alphas can also multiply down to zero with no single group at zero; the message
    // then names the object itself.
    if (alpha <= 0.0f) {
        return Failed(whyHidden, "it fully transparent (canvas group on " +
                                     ScriptObjectPath::Of(fadedBy ? *fadedBy : object) + ")");
    }
    return true;
}
}  // namespace

std::optional<Rect> ScriptObjectInspector::VisiblePart(const GameObject& object,
                                                       std::string* whyHidden) {
    if (!IsDrawn(object, whyHidden)) {
        return std::nullopt;
    }
    const Rect rect = object.Transform().WorldRect();
    // Written as a negated comparison so that a NaN size is refused too.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) {
        Failed(whyHidden, "it zero-sized");
        return std::nullopt;
    }
    const Vector2 screenSize = Canvas::ScreenSize();
    std::optional<Rect> part = Rect::Intersection(rect, {0.0f, 0.0f, screenSize.x, screenSize.y});
    if (!part) {
        Failed(whyHidden, "it off the screen at " + Describe(rect));
        return std::nullopt;
    }
    for (const GameObject* at = object.Parent(); at; at = at->Parent()) {
        const RectMask2D* mask = at->GetComponent<RectMask2D>();
        if (!mask || !mask->Enabled()) {
            continue;
        }
        // Each mask narrows what the masks below it left, so the result is the overlap of them
        // all.
        part = Rect::Intersection(*part, at->Transform().WorldRect());
        if (!part) {
            Failed(whyHidden, "it outside the mask of " + ScriptObjectPath::Of(*at));
            return std::nullopt;
        }
    }
    return part;
}

std::optional<std::string> ScriptObjectInspector::WhyNotTouchable(const GameObject& object,
                                                                  Vector2 point) {
    const std::vector<Graphic*> hits = EventSystem::RaycastAll(object.GetScene(), point);
    if (hits.empty()) {
        return "nothing there takes touches";
    }
    const GameObject& top = hits.front()->Object();
    // Only the front hit counts. A hit on a child is accepted, so a caption drawn over its button
    // does not count as covering it.
    if (&top != &object && !top.IsChildOf(object)) {
        return "it covered by " + ScriptObjectPath::Of(top);
    }
    if (!CanvasGroup::IsInteractable(object)) {
        return "it not interactable (a canvas group above it turns touches off)";
    }
    if (const Selectable* widget = object.GetComponentInParent<Selectable>();
        widget && !widget->IsInteractable()) {
        return "it not interactable (" + ScriptObjectPath::Of(widget->Object()) +
               " is switched off)";
    }
    return std::nullopt;
}

}  // namespace engine
