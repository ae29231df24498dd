/*
 * Binds one ad's assets to the view's labels and images and switches the view between its spinner
 * and its content. Awake gathers the elements present, hides them and gives each a companion
 * guarding its collider; Start then hands the view to the current registry. RegisterNativeAd fills
 * the elements and tells the ad which objects show its assets, while UnregisterNativeAd drops the
 * ad and returns to the spinner. Both keep the loaded flag and the visible state in step.
 */
#include "app/framework/NativeComponentsContainer.h"

#include "ads/sdk/admob/NativeAd.h"
#include "app/framework/ImageController.h"
#include "app/framework/NativeAdBoxColliderDisabler.h"
#include "app/framework/NativeAdViewRegistry.h"
#include "app/framework/RoundingLoadingElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace catalogue {

void NativeComponentsContainer::SetIsLoaded(bool isLoaded) {
    _isLoaded = isLoaded;
    SetElementsInLoadingState(!isLoaded);
}

// The ad must not be null, as it is read at once. Elements are filled before the spinner goes off,
// and one without content is neither shown nor registered with the ad.
void NativeComponentsContainer::RegisterNativeAd(
    const std::shared_ptr<sdk::admob::NativeAd>& nativeAd) {
    if (engine::GameObject* shown = SetText(advertiserText, nativeAd->GetAdvertiserText())) {
        nativeAd->RegisterAdvertiserTextGameObject(shown);
    }
    if (engine::GameObject* shown = SetText(bodyText, nativeAd->GetBodyText())) {
        nativeAd->RegisterBodyTextGameObject(shown);
    }
    if (engine::GameObject* shown = SetText(headlineText, nativeAd->GetHeadlineText())) {
        nativeAd->RegisterHeadlineTextGameObject(shown);
    }
    if (engine::GameObject* shown = SetText(buttonText, nativeAd->GetCallToActionText())) {
        nativeAd->RegisterCallToActionGameObject(shown);
    }
    if (engine::GameObject* shown = SetTexture(iconTexture, nativeAd->GetIconTexture())) {
        nativeAd->RegisterIconImageGameObject(shown);
    }
    // The list has exactly one entry, possibly null, so front() is valid even for an ad without
    // images.
    const std::vector<engine::GameObject*> images = SetImageTexture(nativeAd->GetImageTextures());
    if (images.front() != nullptr) {
        nativeAd->RegisterImageGameObjects(images);
    }
    if (engine::GameObject* shown =
            SetTexture(adChoicesLogoTexture, nativeAd->GetAdChoicesLogoTexture())) {
        nativeAd->RegisterAdChoicesLogoGameObject(shown);
    }
    // Replaces the view's hold on any previous ad, once the new one has its objects.
    _nativeAd = nativeAd;
    _isLoaded = true;
    SetElementsInLoadingState(false);
}

void NativeComponentsContainer::UnregisterNativeAd() {
    _nativeAd.reset();
    _isLoaded = false;
    SetElementsInLoadingState(true);
}

void NativeComponentsContainer::SetElementsInLoadingState(bool isLoading) {
    if (loadingElement != nullptr) {
        loadingElement->Object().SetActive(isLoading);
    }
    if (buttonImageObject != nullptr) {
        buttonImageObject->SetActive(!isLoading);
    }
    // There is no matching branch that shows elements: this method cannot tell which of them got
    // content, so turning them all on would reveal empty ones.
    if (isLoading) {
        for (engine::Component* element : _nativeElements) {
            element->Object().SetActive(false);
        }
    }
}

// Rebuilds only the element list. The companions are added in Awake, so changing the scene fields
// and calling this later would break the index match between the two lists.
void NativeComponentsContainer::InitializeNativeElementsList() {
    _nativeElements.clear();
    for (engine::Component* element : std::initializer_list<engine::Component*>{
             advertiserText, bodyText, headlineText, buttonText, iconTexture, imageTexture,
             adChoicesLogoTexture}) {
        if (element != nullptr) {
            _nativeElements.push_back(element);
        }
    }
}

NativeAdBoxColliderDisabler& NativeComponentsContainer::CreateDisabler(
    engine::GameObject& element) {
    engine::GameObject& companion =
        element.GetScene().CreateObject(element.Name() + " BoxColliderDisabler", &element);
    engine::Stretch(companion.Transform());
    companion.AddComponent<engine::BoxCollider2D>();
    auto* disabler = companion.AddComponent<NativeAdBoxColliderDisabler>();
    disabler->DependentCollider = element.GetComponent<engine::BoxCollider2D>();
    return *disabler;
}

engine::GameObject* NativeComponentsContainer::SetText(engine::Text* label,
                                                       const std::string& text) {
    if (label == nullptr || text.empty()) {
        if (label != nullptr) {
            label->Object().SetActive(false);
        }
        return nullptr;
    }
    label->SetText(text);
    label->Object().SetActive(true);
    return &label->Object();
}

engine::GameObject* NativeComponentsContainer::SetTexture(
    ImageController* image, std::shared_ptr<engine::Texture> texture) {
    // Hidden before the texture is checked, so a picture from the previous ad does not stay up
    // when the new ad has none.
    if (image != nullptr) {
        image->Object().SetActive(false);
    }
    if (image == nullptr || texture == nullptr) {
        return nullptr;
    }
    image->SetTexture(std::move(texture));
    image->Object().SetActive(true);
    return &image->Object();
}

std::vector<engine::GameObject*> NativeComponentsContainer::SetImageTexture(
    const std::vector<std::shared_ptr<engine::Texture>>& textures) {
    return {SetTexture(imageTexture, textures.empty() ? nullptr : textures.front())};
}

void NativeComponentsContainer::Awake() {
    InitializeNativeElementsList();
    for (engine::Component* element : _nativeElements) {
        element->Object().SetActive(false);
        // Appended in the loop's order, which keeps Disablers()[i] the companion of
        // NativeElements()[i].
        _disablers.push_back(&CreateDisabler(element->Object()));
    }
    if (buttonImageObject != nullptr) {
        buttonImageObject->SetActive(false);
    }
}

void NativeComponentsContainer::Start() {
    // The registry is looked up at this moment; one installed later does not receive this view
    // from here.
    NativeAdViewRegistry::Current().RegisterNewNative(*this);
}

}  // namespace catalogue
