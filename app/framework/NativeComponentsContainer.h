#pragma once
// One native-ad view: the app's own labels and images showing an ad's headline, body, advertiser,
// call to action, icon, main image and ad-choices logo. It registers once with the ads facade,
// which fills it with an ad when one arrives; until then, and after each tap on its ad, it shows
// its spinner. Each element carries a box collider (its tap area) and gets a companion that
// switches the tap area off while the element is covered. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sdk::admob {
class NativeAd;
}

namespace catalogue {

class ImageController;
class NativeAdBoxColliderDisabler;
class RoundingLoadingElement;

class NativeComponentsContainer : public engine::Component {
public:
    // Scene data; any element may be absent.
    RoundingLoadingElement* loadingElement = nullptr;
    engine::Text* advertiserText = nullptr;
    engine::Text* bodyText = nullptr;
    engine::Text* headlineText = nullptr;
    engine::Text* buttonText = nullptr;
    engine::GameObject* buttonImageObject = nullptr;
    ImageController* iconTexture = nullptr;
    ImageController* imageTexture = nullptr;
    ImageController* adChoicesLogoTexture = nullptr;

    // The elements present, in the order advertiser, body, headline, button, icon, image, logo.
    const std::vector<engine::Component*>& NativeElements() const { return _nativeElements; }
    // One per element, in the same order.
    const std::vector<NativeAdBoxColliderDisabler*>& Disablers() const { return _disablers; }

    bool IsLoaded() const { return _isLoaded; }
    void SetIsLoaded(bool isLoaded);

    // Shows the ad's assets (an empty text or a missing texture leaves its element hidden) and
    // registers the elements that show one with the ad.
    void RegisterNativeAd(const std::shared_ptr<sdk::admob::NativeAd>& nativeAd);
    void UnregisterNativeAd();
    // Loading: the spinner on, the call-to-action background and every element hidden. Leaving it
    // shows only the spinner's and the background's change: RegisterNativeAd shows the elements.
    void SetElementsInLoadingState(bool isLoading);
    void InitializeNativeElementsList();

    // A companion object stretched over `element`, with a box collider and a disabler guarding
    // the element's own box collider.
    static NativeAdBoxColliderDisabler& CreateDisabler(engine::GameObject& element);
    // The label's object once it shows `text`; none for an absent label or an empty text.
    static engine::GameObject* SetText(engine::Text* label, const std::string& text);
    // The image's object once it shows `texture`; none for an absent image or texture.
    static engine::GameObject* SetTexture(ImageController* image,
                                          std::shared_ptr<engine::Texture> texture);
    // Only the first main image is shown; the list holds its object or none.
    std::vector<engine::GameObject*> SetImageTexture(
        const std::vector<std::shared_ptr<engine::Texture>>& textures);

protected:
    // Collects the elements, hides them and gives each its companion.
    void Awake() override;
    // Registers with the ads facade, once in the view's life.
    void Start() override;

private:
    std::vector<engine::Component*> _nativeElements;
    std::vector<NativeAdBoxColliderDisabler*> _disablers;
    // Held while shown: the ad counts taps on its elements only while it lives.
    std::shared_ptr<sdk::admob::NativeAd> _nativeAd;
    bool _isLoaded = false;
};

}  // namespace catalogue
