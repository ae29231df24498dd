#pragma once
// A short notice for parts that could not be fetched: "No connection — retrying in N s" in the
// current language, counting down to the next attempt, with a "Try now" button. It follows what
// a page or card gives it and shows itself only while there is a next attempt to wait for; its
// object stays active (so it counts) and shows or hides its panel. Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace catalogue {

class ConnectionNotice : public engine::Component {
public:
    // The soonest next attempt in unscaled seconds since start, or none while nothing waits.
    using NextRetry = std::function<std::optional<double>()>;

    // Scene data.
    engine::GameObject* panel = nullptr;
    engine::Text* message = nullptr;
    engine::Button* tryNowButton = nullptr;

    // Replaces what was followed before.
    void Follow(NextRetry nextRetry, std::function<void()> tryNow);
    // Hidden until the next Follow.
    void Stop();
    // What the button does.
    void TryNow();

    bool IsShown() const;
    // The notice's text for `seconds` left in the current language.
    static std::string MessageText(int seconds);

protected:
    void Update() override;

private:
    NextRetry _nextRetry;
    std::function<void()> _tryNow;
};

}  // namespace catalogue
