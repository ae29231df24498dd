#pragma once
// Loads levels: the next one by index, the current one again, one by name, or one by name after
// levelLoadDelay seconds (scaled time). Main thread only.

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace samples {

class LevelManager1 : public engine::Component {
public:
    // Scene data.
    float levelLoadDelay = 2.0f;

    void LoadNextLevel();
    void ReloadLevel();
    void LoadLevel(const std::string& name);
    void LoadLevelWithDelay(const std::string& name);

protected:
    void Update() override;

private:
    std::optional<std::string> _delayed;
    float _delayLeft = 0.0f;
};

}  // namespace samples
