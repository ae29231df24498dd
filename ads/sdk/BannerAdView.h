#pragma once
// A test banner drawn with the engine's widgets: a strip at the bottom of the safe area, as tall
// as the room the app's pages leave for it, with the creative's icon, headline and
// call-to-action and a "Test Ad" badge. Built hidden. Main thread only.

#include "ads/sdk/TestCreatives.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Scene;
class Text;
}  // namespace engine

namespace sdk {

class BannerAdView : public engine::Component {
public:
    // The strip's height in UI pixels: the standard 50-unit banner at twice the unit.
    static constexpr float Height = 100.0f;

    static BannerAdView& Build(engine::Scene& scene, engine::GameObject& parent,
                               const std::string& label);

    void SetCreative(const TestCreative& creative);
    void SetVisible(bool visible);
    bool IsVisible() const;

private:
    engine::Image* _background = nullptr;
    engine::Image* _icon = nullptr;
    engine::Image* _action = nullptr;
    engine::Text* _headline = nullptr;
    engine::Text* _advertiser = nullptr;
    engine::Text* _actionCaption = nullptr;
};

}  // namespace sdk
