#pragma once
// The main menu's start: it loads the level named "1". Main thread only.

#include "engine/core/Component.h"

namespace samples {

class MainMenu1 : public engine::Component {
public:
    static constexpr const char* FirstLevel = "1";

    void StartGame();
};

}  // namespace samples
