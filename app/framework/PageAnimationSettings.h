#pragma once
// The animation settings assets the app's page templates use: a fade for overlays
// (OverlayPageAnimator), a slide in from the right for full-screen pages (SimplePageAnimator) and a
// slide across the screen's width (ScreenPageAnimator). Designers tune them in the packaged asset
// settings/page-animations.json; the built-in sets serve only when that file is absent.
//
// Each page view names the set it plays under "views"; a view the file does not name plays the
// fade when it is an overlay and the slide from the right when it is a full-screen page.
//
// File format: {"overlayFade": {...}, "pageSlide": {...}, "screenSlide": {...}, "views": {...}},
// the first three holding "showAnimationParameters" and "hideAnimationParameters" with the record
// fields by name; positions are [x, y], curves arrays of {"time", "value", "inTangent",
// "outTangent"} (an absent curve eases linearly; a curve must run from 0 at time 0 to 1 at time
// 1). "views" (optional) maps a view's name to "overlayFade", "pageSlide" or "screenSlide".

#include <filesystem>
#include <map>
#include <string>

#include "app/framework/AnchoredPositionAnimationParameters.h"
#include "app/framework/CanvasGroupAnimationParametes.h"

namespace catalogue {

// Which animator and set a view plays: OverlayPageAnimator with the fade, SimplePageAnimator with
// the slide from the right, or ScreenPageAnimator with the slide across the screen.
enum class PageTransition { OverlayFade, PageSlide, ScreenSlide };

class PageAnimationSettings {
public:
    using ViewTransitions = std::map<std::string, PageTransition>;

    PageAnimationSettings(CanvasGroupAnimationParametes overlayFade,
                          AnchoredPositionAnimationParameters pageSlide,
                          AnchoredPositionAnimationParameters screenSlide,
                          ViewTransitions views = {});

    // Fades of 0.2 s; slides of 0.3 s across the design screen's width, easing out; the side menu
    // slides across the screen from the left.
    static PageAnimationSettings BuiltIn();
    // Throws std::runtime_error naming the file and the entry that is missing or wrong.
    static PageAnimationSettings FromFile(const std::filesystem::path& file);
    // FromFile when the file exists, BuiltIn() when it does not.
    static PageAnimationSettings Load(const std::filesystem::path& file);
    // Loaded on first use from the packaged assets; throws like FromFile, and again on every later
    // call until the file is fixed. Main thread only.
    static const PageAnimationSettings& Instance();

    const CanvasGroupAnimationParametes& OverlayFade() const { return _overlayFade; }
    const AnchoredPositionAnimationParameters& PageSlide() const { return _pageSlide; }
    const AnchoredPositionAnimationParameters& ScreenSlide() const { return _screenSlide; }
    const ViewTransitions& Views() const { return _views; }
    // The transition named for the view, or `unnamed` when the settings name none.
    PageTransition TransitionOf(const std::string& viewName, PageTransition unnamed) const;

private:
    CanvasGroupAnimationParametes _overlayFade;
    AnchoredPositionAnimationParameters _pageSlide;
    AnchoredPositionAnimationParameters _screenSlide;
    ViewTransitions _views;
};

}  // namespace catalogue
