#pragma once
// Switches the sample game between its levels, in build order (index 0 first). A load takes
// effect at the start of the loader's next update: every root object except the loader and the
// objects kept across loads is destroyed, then the level is built. Loading a level that does not
// exist is refused with a warning. The app that runs the levels says how to quit. Main thread
// only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "samples/world/SampleLevel.h"

namespace samples {

class SceneLoader : public engine::Component {
public:
    // The scene's loader; null in a scene without one.
    static SceneLoader* Of(const engine::Scene& scene);

    // Scene data.
    std::vector<SampleLevel> levels;
    std::function<void()> quit;

    int LevelCount() const { return static_cast<int>(levels.size()); }
    // -1 before the first load.
    int ActiveIndex() const { return _active; }
    // Empty before the first load.
    std::string ActiveName() const;
    // -1 for a name no level has.
    int IndexOf(const std::string& name) const;

    void LoadLevel(int index);
    void LoadLevel(const std::string& name);
    void ReloadLevel() { LoadLevel(_active); }
    bool IsLoadPending() const { return _pending.has_value(); }

    // The object (a root, or moved to the root) survives every later load.
    void KeepOnLoad(engine::GameObject& object);
    void Quit();

protected:
    void Update() override;

private:
    void Load(int index);

    std::optional<int> _pending;
    int _active = -1;
    std::vector<engine::WeakRef<engine::GameObject>> _kept;
};

}  // namespace samples
