#pragma once
// A score shown on a label as "Score: " + score. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace engine {
class Text;
}

namespace samples {

class ScoreManager1 : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<engine::Text> scoreText;

    int Score() const { return _score; }
    void AddScore(int amount);

protected:
    void Start() override { ShowScore(); }

private:
    void ShowScore() const;

    int _score = 0;
};

}  // namespace samples
