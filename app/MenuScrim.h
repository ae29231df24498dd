#pragma once
// The dimmed backdrop behind a drawer whose whole view slides in from the side: it stays where it
// is while the view moves and grows darker as the drawer comes in, so only the drawer seems to
// slide. It sits on a full-screen child of the sliding view. Main thread only.

#include "engine/core/Component.h"

namespace catalogue {

class MenuScrim : public engine::Component {
public:
    // Scene data: the backdrop's alpha with the drawer fully in.
    float shownAlpha = 0.5f;

protected:
    // After the frame's tweens have moved the view.
    void LateUpdate() override;
};

}  // namespace catalogue
