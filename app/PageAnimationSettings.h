#pragma once
// The animation settings assets the app's page templates use: a fade for overlays
// (OverlayPageAnimator), a slide in from the right for full-screen pages (SimplePageAnimator) and a
// slide across the screen's width (ScreenPageAnimator). Designers tune them in the packaged asset
// settings/page-animations.json; the built-in sets serve only when that file is absent.
//
// File format: {"overlayFade": {...}, "pageSlide": {...}, "screenSlide": {...}}, each holding
// "showAnimationParameters" and "hideAnimationParameters" with the record fields by name;
// positions are [x, y], curves arrays of {"time", "value", "inTangent", "outTangent"} (an absent
// curve eases linearly; a curve must run from 0 at time 0 to 1 at time 1).

#include <filesystem>

#include "app/AnchoredPositionAnimationParameters.h"
#include "app/CanvasGroupAnimationParametes.h"

namespace catalogue {

class PageAnimationSettings {
public:
    PageAnimationSettings(CanvasGroupAnimationParametes overlayFade,
                          AnchoredPositionAnimationParameters pageSlide,
                          AnchoredPositionAnimationParameters screenSlide);

    // Fades of 0.2 s; slides of 0.3 s across the design screen's width, easing out.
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

private:
    CanvasGroupAnimationParametes _overlayFade;
    AnchoredPositionAnimationParameters _pageSlide;
    AnchoredPositionAnimationParameters _screenSlide;
};

}  // namespace catalogue
