#pragma once
// The list's pull to refresh: dragging the list down while it shows its first record slides a
// pill in under the header whose ring fills towards the threshold, reading "Pull to refresh", and
// past it "Release to refresh"; releasing there raises OnRefresh, as does the refresh key (F5).
// The owner then shows Refreshing (a turning ring) and at last an outcome line for a few
// seconds. Nothing happens while disabled (a catalogue that cannot be fetched again, a list not
// on top): the drag is the scroll's own elastic bounce. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace catalogue {

class PullToRefresh : public engine::Component {
public:
    enum class State { Hidden, Pull, Release, Refreshing, Updated, UpToDate, Offline, Failed };

    // Scene data: the list's scroll view, the pill (under the list's view, above its content),
    // its ring and its line.
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Image* ring = nullptr;
    engine::Text* label = nullptr;
    // How far, in UI pixels, the content must be pulled past its top to refresh on release.
    float threshold = 150.0f;
    // The pill's distance from the view's top at rest.
    float restTop = 24.0f;
    float outcomeSeconds = 2.5f;

    // Raised on a release past the threshold or the refresh key, not while refreshing.
    engine::Event<> OnRefresh;

    // Off by default.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    // Whether the list shows its first record, so that a pull is not a scroll back; always by
    // default.
    void SetAtListStart(std::function<bool()> atListStart) {
        _atListStart = std::move(atListStart);
    }

    void ShowRefreshing();
    // Updated, UpToDate, Offline or Failed, for outcomeSeconds.
    void ShowOutcome(State outcome);
    // Hidden at once.
    void Reset();

    State GetState() const { return _state; }
    // How far the content is pulled past the view's top; 0 when it is not.
    float PullDistance() const;
    static std::string LineFor(State state, engine::SystemLanguage language);

protected:
    void Update() override;

private:
    void SetState(State state);
    void Show(float fill, float slide);
    void RequestRefresh();

    State _state = State::Hidden;
    bool _enabled = false;
    bool _wasDragging = false;
    double _outcomeEnds = 0.0;
    std::function<bool()> _atListStart;
};

}  // namespace catalogue
