/*
 * Fills and resets the reusable view of an add-on page. Text blocks and pictures are instantiated
 * from templates only when a page needs more than the view already owns, and are otherwise
 * switched on and off. Native-ad slots are different: they are borrowed from a shared pool for one
 * page and returned by ClearData(). SetDescription() rebuilds the order of blocks and slots,
 * SetImageCount() prepares the gallery for SetImage(), and ToBaseState() strips everything
 * belonging to the last page.
 */
#include "pages/AddonPageElementsContainer.h"

#include <stdexcept>

#include "app/framework/ConnectionNotice.h"
#include "app/framework/ImageControllerWithLoadingElement.h"
#include "app/framework/NativeComponentsContainer.h"
#include "app/framework/RoundingLoadingElement.h"
#include "data/TextSplitterForNativeAd.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "pages/DescriptionTypography.h"
#include "pages/FixedScrollRect.h"
#include "pages/NativeContainersPool.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {

// Instantiates a template under `parent` and returns the component on its root. An unset template
// or a missing component throws with `what` in the message, so a badly set up scene is reported at
// the first build.
template <class T>
T& Built(engine::Scene& scene, const engine::ObjectTemplate& objectTemplate,
         engine::GameObject& parent, const char* what) {
    if (!objectTemplate) {
        throw std::logic_error(std::string("the add-on page has no ") + what + " template");
    }
    T* part = scene.Instantiate(objectTemplate, &parent).GetComponent<T>();
    if (part == nullptr) {
        throw std::logic_error(std::string("the add-on page's ") + what +
                               " template lacks its component");
    }
    return *part;
}

}  // namespace

void AddonPageElementsContainer::Awake() {
    BaseElementsContainer::Awake();
    // The description's content is checked too, because blocks and ad slots are parented to it
    // without another test.
    if (imagesScrollRect == nullptr || descriptionScrollRect == nullptr ||
        descriptionScrollRect->Content() == nullptr) {
        throw std::logic_error("add-on page view '" + Object().Name() +
                               "' lacks its gallery or description view");
    }
    imagesScrollRect->Initialize();
}

void AddonPageElementsContainer::SetDescription(
    const std::vector<LocalizedString>& descriptionTexts,
    const std::vector<LocalizedString>& supportedVersions) {
    const bool hasVersions = !supportedVersions.empty();
    LocalizedGroups description =
        TextSplitterForNativeAd::Split(descriptionTexts, MinIndexToStartSplit);
    // Formatting follows the split, so the split length is measured on the plain text and not on
    // what Format() makes of it.
    for (auto& block : description) {
        for (LocalizedString& entry : block) {
            entry.Item = DescriptionTypography::Format(entry.Item);
        }
    }
    const LocalizedGroups versions =
        hasVersions
            ? TextSplitterForNativeAd::Split(
                  DescriptionTypography::WithVersionsLabel(supportedVersions), MinIndexToStartSplit)
            : LocalizedGroups{};
    // With 1 versions block, 3 description blocks and 2 blocks already owned, 2 more are built.
    // The casts keep the subtraction signed: with 5 owned the result is -1 and nothing is built.
    const int needed = static_cast<int>(description.size() + versions.size()) -
                       static_cast<int>(_descriptions.size());
    if (needed > 0) {
        AddDescriptions(needed);
    }
    // Holds pointers into `versions` and `description`, so neither may change before the loop
    // below ends.
    std::vector<const std::vector<LocalizedString>*> blocks;
    for (const auto& block : versions) {
        blocks.push_back(&block);
    }
    for (const auto& block : description) {
        blocks.push_back(&block);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        TextLocalization& text = *_descriptions[i];
        // The versions line carries its own bold label.
        const bool isVersions = i == 0 && hasVersions;
        text.SetLocales(*blocks[i], Emphasis::Plain);
        text.Object().SetActive(true);
        text.SetTextToActualLanguage();
        // Reused blocks keep their old place among the siblings. Moving each block, then its slot,
        // to the end gives the new order: versions, text 1, slot, text 2, slot.
        text.Object().SetAsLastSibling();
        if (!isVersions) {
            if (NativeComponentsContainer* slot = AddNative()) {
                slot->Object().SetAsLastSibling();
            }
        }
    }
    // Hides the slot after the final block, so no ad trails the text. It stays in the list and is
    // still returned to the pool. The list is empty when there is no pool.
    if (!_natives.empty()) {
        _natives.back()->Object().SetActive(false);
    }
}

void AddonPageElementsContainer::SetImageCount(int count) {
    engine::GameObject& content = imagesScrollRect->ScrollRect()->Content()->Object();
    // The gallery only grows: after a page with 5 pictures, a count of 2 builds nothing and hides
    // the last 3.
    while (static_cast<int>(_images.size()) < count) {
        _images.push_back(&Built<ImageControllerWithLoadingElement>(GetScene(), imageTemplate,
                                                                    content, "picture"));
    }
    for (int i = 0; i < static_cast<int>(_images.size()); ++i) {
        engine::GameObject& picture = _images[i]->Object();
        if (i < count) {
            picture.SetParent(&content, engine::ParentPlacement::KeepLocal);
            picture.SetActive(true);
            // Clears away the sprite an earlier page left in a reused picture until the new one
            // arrives.
            _images[i]->SetLoadingState();
        } else {
            picture.SetActive(false);
        }
    }
}

void AddonPageElementsContainer::SetImage(int index, std::shared_ptr<engine::Sprite> sprite) {
    if (index < 0 || index >= static_cast<int>(_images.size()) ||
        !_images[index]->Object().ActiveSelf()) {
        return;
    }
    _images[index]->SetSprite(std::move(sprite));
}

void AddonPageElementsContainer::ClearData() {
    for (NativeComponentsContainer* slot : _natives) {
        if (NativeContainersPool::Pool != nullptr) {
            NativeContainersPool::Pool->SetFree(*slot);
        }
    }
    // The slots now belong to the pool and may be lent elsewhere, so their pointers must not be
    // kept. Blocks and pictures stay in their lists, merely inactive.
    _natives.clear();
    for (TextLocalization* description : _descriptions) {
        description->Object().SetActive(false);
    }
    for (ImageControllerWithLoadingElement* image : _images) {
        image->Object().SetActive(false);
    }
}

std::list<TextLocalization*> AddonPageElementsContainer::AddDescriptions(int count) {
    std::list<TextLocalization*> added;
    for (int i = 0; i < count; ++i) {
        added.push_back(&AddDescription());
    }
    return added;
}

TextLocalization& AddonPageElementsContainer::AddDescription() {
    TextLocalization& block = Built<TextLocalization>(
        GetScene(), descriptionTemplate, descriptionScrollRect->Content()->Object(), "description");
    _descriptions.push_back(&block);
    return block;
}

NativeComponentsContainer* AddonPageElementsContainer::AddNative() {
    if (NativeContainersPool::Pool == nullptr) {
        return nullptr;
    }
    NativeComponentsContainer& slot = NativeContainersPool::Pool->GetFree();
    slot.Object().SetParent(&descriptionScrollRect->Content()->Object(),
                            engine::ParentPlacement::KeepLocal);
    // Recorded here so that ClearData() can find the slot and return it.
    _natives.push_back(&slot);
    return &slot;
}

void AddonPageElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    // The click handlers capture the page that used the view; left in place, they would run for
    // the next page's clicks.
    backButton->OnClick.Clear();
    rewardButton->OnClick.Clear();
    // Scrolled back while the blocks are still there: an empty content has no top to scroll to.
    descriptionScrollRect->StopMovement();
    descriptionScrollRect->SetVerticalNormalizedPosition(1.0f);
    ClearData();
    imagesScrollRect->ToBaseState();
    descriptionLoadingElement->Object().SetActive(true);
    if (connectionNotice != nullptr) {
        connectionNotice->Stop();
    }
}

}  // namespace catalogue
