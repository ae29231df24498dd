/*
 * Holds a creative's assets and ties scene objects to one shared click handler. Registration puts
 * a click target on the object, and that target keeps only a weak reference to the handler. Once
 * the ad is destroyed, taps on objects still in the scene therefore do nothing.
 */
#include "ads/sdk/admob/NativeAd.h"

#include "ads/sdk/admob/NativeAdClickTarget.h"
#include "engine/core/GameObject.h"

namespace sdk::admob {

NativeAd::NativeAd(TestCreative creative, std::shared_ptr<engine::Texture> adChoicesLogo,
                   std::function<void()> onClicked)
    : _creative(std::move(creative)),
      _adChoicesLogo(std::move(adChoicesLogo)),
      _onClicked(std::make_shared<std::function<void()>>(std::move(onClicked))) {}

std::vector<std::shared_ptr<engine::Texture>> NativeAd::GetImageTextures() const {
    // An absent image gives an empty list, not a list with a null texture in it.
    if (!_creative.image) {
        return {};
    }
    return {_creative.image};
}

bool NativeAd::Register(engine::GameObject* object) {
    if (object == nullptr) {
        return false;
    }
    // An existing target is reused, so an object has one handler and the last ad registered on it
    // gets the taps.
    auto* target = object->GetComponent<NativeAdClickTarget>();
    if (target == nullptr) {
        target = object->AddComponent<NativeAdClickTarget>();
    }
    target->SetClickHandler(_onClicked);
    return true;
}

bool NativeAd::RegisterAdvertiserTextGameObject(engine::GameObject* object) {
    return Register(object);
}
bool NativeAd::RegisterBodyTextGameObject(engine::GameObject* object) {
    return Register(object);
}
bool NativeAd::RegisterHeadlineTextGameObject(engine::GameObject* object) {
    return Register(object);
}
bool NativeAd::RegisterCallToActionGameObject(engine::GameObject* object) {
    return Register(object);
}
bool NativeAd::RegisterIconImageGameObject(engine::GameObject* object) {
    return Register(object);
}
bool NativeAd::RegisterAdChoicesLogoGameObject(engine::GameObject* object) {
    return Register(object);
}

bool NativeAd::RegisterImageGameObjects(const std::vector<engine::GameObject*>& objects) {
    bool any = false;
    for (engine::GameObject* object : objects) {
        // Register stands left of the || so it runs for each object even after a success: null, A,
        // B gives false, true, true.
        any = Register(object) || any;
    }
    return any;
}

}  // namespace sdk::admob
