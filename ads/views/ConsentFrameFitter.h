#pragma once
// Fits the consent page's frame, laid out for `designHeight`, into its parent (the safe zone): the
// frame hangs from the parent's top as tall as the parent, at most `designHeight`, so its parts
// anchored to its foot rise with a short screen while its cards give up height; below
// `shortestHeight` it stays that tall and shrinks as a whole to fit, as it does to fit a parent
// narrower than `designWidth`. Main thread only.

#include "engine/core/Component.h"

namespace catalogue {

class ConsentFrameFitter : public engine::Component {
public:
    // Scene data.
    float designWidth = 1080.0f;
    float designHeight = 1820.0f;
    float shortestHeight = 1820.0f;

    // Sets the frame's place, size and scale for the parent's current height.
    void Fit();

protected:
    void Awake() override { Fit(); }
    // The parent's size arrives with the safe zone's anchors, and changes with the banner.
    void LateUpdate() override { Fit(); }
};

}  // namespace catalogue
