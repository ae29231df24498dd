#pragma once
// Pieces every view template uses: the view root (canvas group, animator, full-screen rectangle)
// the start-up pages' backdrop, labels that follow the current language and the bar at a page's
// foot.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace catalogue {

class TextLocalization;

enum class PageKind { FullScreen, Overlay };

// A full-screen view root with a canvas group and the animator the page animation settings name
// for the view (by `name`); a view they do not name slides in when it is a full-screen page and
// fades when it is an overlay. The caller adds the view component.
engine::GameObject& ViewRoot(engine::Scene& scene, const std::string& name, PageKind kind);

// A label showing `english` or `indonesian` by the current language.
engine::Text& LocalizedLabel(engine::UiFactory& ui, engine::GameObject& parent,
                             const std::string& name, std::string english, std::string indonesian,
                             float fontSize, engine::Color color,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                             engine::FontWeight weight = engine::FontWeight::Regular);

// The start-up pages' backdrop across `root`: the primary colour with a soft violet glow centred
// at `glowPosition` (from the middle of the screen).
void BrandBackdrop(engine::UiFactory& ui, engine::GameObject& root, engine::Vector2 glowPosition);

// A bar of `height` across the foot of `parent`, on the surface colour with a thin rule on top.
engine::Image& FootBar(engine::UiFactory& ui, engine::GameObject& parent, const std::string& name,
                       float height);

}  // namespace catalogue
