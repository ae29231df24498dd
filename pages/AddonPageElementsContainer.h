#pragma once
// The add-on page's view: back and reward buttons, the add-on's name, the snapping picture gallery
// and the vertical description view holding the description blocks. Pictures and blocks made once
// stay with the view and are reused by later pages. Freed views are kept for reuse.

#include <list>
#include <memory>
#include <vector>

#include "app/framework/PooledElementsContainer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "prefs/language/LocalizedString.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace catalogue {

class ConnectionNotice;
class FavouriteStar;
class FixedScrollRect;
class ImageControllerWithLoadingElement;
class NativeComponentsContainer;
class RoundingLoadingElement;
class TextLocalization;

class AddonPageElementsContainer : public PooledElementsContainer<AddonPageElementsContainer> {
public:
    // A description shorter than twice this in any language stays one block.
    static constexpr int MinIndexToStartSplit = 800;

    // Scene data.
    engine::Button* backButton = nullptr;
    engine::Button* rewardButton = nullptr;
    TextLocalization* titleText = nullptr;
    // None when the shop switched favourites off.
    FavouriteStar* favouriteStar = nullptr;
    // Builds one gallery picture; its root carries the ImageControllerWithLoadingElement.
    engine::ObjectTemplate imageTemplate;
    FixedScrollRect* imagesScrollRect = nullptr;
    // Builds one description block; its root carries the TextLocalization.
    engine::ObjectTemplate descriptionTemplate;
    engine::ScrollRect* descriptionScrollRect = nullptr;
    RoundingLoadingElement* descriptionLoadingElement = nullptr;
    // Optional: says when the record's parts cannot be fetched.
    ConnectionNotice* connectionNotice = nullptr;
    std::vector<LocalizedString> watchRewardAdTextLocalizations;

    AddonPageElementsContainer() {
        isHideByEscape = true;
        isShowInterAdAfterHide = true;
    }

    engine::Button& BackButton() const { return *backButton; }
    engine::Button& RewardButton() const { return *rewardButton; }
    TextLocalization& TitleText() const { return *titleText; }
    RoundingLoadingElement& DescriptionLoadingElement() const { return *descriptionLoadingElement; }
    const std::vector<LocalizedString>& WatchRewardAdTextLocalizations() const {
        return watchRewardAdTextLocalizations;
    }

    // Shows the versions (bold, when there are any) above the description, each cut into blocks,
    // with a native-ad slot after every block but the bold one; the last slot stays hidden.
    void SetDescription(const std::vector<LocalizedString>& descriptionTexts,
                        const std::vector<LocalizedString>& supportedVersions);
    // Pictures 0 .. count - 1 shown, waiting for their sprites; the rest hidden.
    void SetImageCount(int count);
    // Ignores an index without a shown picture.
    void SetImage(int index, std::shared_ptr<engine::Sprite> sprite);
    // Returns the native-ad slots to their pool; hides every block and picture.
    void ClearData();
    // Appends `count` new blocks; returns them in order.
    std::list<TextLocalization*> AddDescriptions(int count);
    TextLocalization& AddDescription();
    // A native-ad slot from the scene's pool at the end of the description; none without a pool.
    NativeComponentsContainer* AddNative();

    const std::vector<ImageControllerWithLoadingElement*>& Images() const { return _images; }
    const std::vector<TextLocalization*>& Descriptions() const { return _descriptions; }
    const std::list<NativeComponentsContainer*>& Natives() const { return _natives; }

    void ToBaseState() override;

protected:
    // Also initialises the gallery; throws std::logic_error when a part is missing.
    void Awake() override;

private:
    std::vector<ImageControllerWithLoadingElement*> _images;
    std::vector<TextLocalization*> _descriptions;
    std::list<NativeComponentsContainer*> _natives;
};

}  // namespace catalogue
