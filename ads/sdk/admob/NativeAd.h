#pragma once
// An AdMob-like native ad: its assets (texts may be empty, textures absent) for the app to draw
// with its own widgets, and registration of the objects that show them, so that a tap on one of
// them counts as a tap on the ad (raised as the loader's clicked event, on the SDK's thread).
// Reading the assets is thread-safe; registering is main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/sdk/TestCreatives.h"
#include "engine/render/Texture.h"

namespace engine {
class GameObject;
}

namespace sdk::admob {

class AdLoader;

class NativeAd {
public:
    // `onClicked` runs on the main thread for a tap on a registered object.
    NativeAd(TestCreative creative, std::shared_ptr<engine::Texture> adChoicesLogo,
             std::function<void()> onClicked);

    const std::string& GetAdvertiserText() const { return _creative.advertiser; }
    const std::string& GetBodyText() const { return _creative.body; }
    const std::string& GetHeadlineText() const { return _creative.headline; }
    const std::string& GetCallToActionText() const { return _creative.callToAction; }
    std::shared_ptr<engine::Texture> GetIconTexture() const { return _creative.icon; }
    std::vector<std::shared_ptr<engine::Texture>> GetImageTextures() const;
    std::shared_ptr<engine::Texture> GetAdChoicesLogoTexture() const { return _adChoicesLogo; }

    // Each returns false when the object is none. A tap counts only while the object's box
    // collider (when it has one) is enabled.
    bool RegisterAdvertiserTextGameObject(engine::GameObject* object);
    bool RegisterBodyTextGameObject(engine::GameObject* object);
    bool RegisterHeadlineTextGameObject(engine::GameObject* object);
    bool RegisterCallToActionGameObject(engine::GameObject* object);
    bool RegisterIconImageGameObject(engine::GameObject* object);
    bool RegisterAdChoicesLogoGameObject(engine::GameObject* object);
    // True when at least one object was registered.
    bool RegisterImageGameObjects(const std::vector<engine::GameObject*>& objects);

private:
    bool Register(engine::GameObject* object);

    TestCreative _creative;
    std::shared_ptr<engine::Texture> _adChoicesLogo;
    std::shared_ptr<std::function<void()>> _onClicked;
};

}  // namespace sdk::admob
