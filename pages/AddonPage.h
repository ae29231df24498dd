#pragma once
// The page of one add-on: its name, a snapping gallery of its pictures, and its description (the
// supported game versions in bold first) cut into blocks, all arriving as the record loads them
// (a newer one the record raises later replaces the one shown), all wanted at once.
// Its reward button unlocks the add-on by the record's RewardAdType. Main thread only.

#include <memory>

#include "ads/AdsResult.h"
#include "app/framework/IPool.h"
#include "app/framework/UISimplePage.h"
#include "data/AddonPageData.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Task.h"
#include "pages/AddonPageElementsContainer.h"

namespace catalogue {

class AddonPage : public UISimplePage, public engine::Lifetime {
public:
    static inline IPool<AddonPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnBackButtonClick;
    engine::Event<> OnRewardButtonClick;

    AddonPage(PageStack& mainPageStack, std::shared_ptr<AddonPageData> addonPageData);

    void SetData(AddonPageData& addonPageData);
    void SetTitle();
    void LoadDescription(AddonPageData& addonPageData);
    void SetDescriptionAndVersions();
    void LoadImages(AddonPageData& addonPageData);
    // Shows picture `index` once the record hands it over; nobody waits for it.
    void SetImage(int index);
    // Throws std::invalid_argument "Unknown RewardAdType" for a value outside the two kinds.
    void SetRewardButtonAction(RewardAdType rewardAdType);
    // Asks first whether to watch a video; yes shows it, no or a tap beside does nothing.
    void ShowDialogueBoxWithVideoAdQuestion();
    // Each asks the ads facade for its ad (none without a facade); whatever the result, the
    // add-on opens. A video closed before its reward calls back not at all: nothing opens.
    void ShowInterAdWithRewardAction();
    void ShowVideoAdWithRewardAction();
    // Pushes the open-add-on page for the record's file loader, then starts the loader.
    void StartLoadingAddonAndOpenModPage();
    void Dispose() override;

private:
    AdsResultAction AfterTheAd();
    // Bound to the page: abandoned if the page object goes first.
    engine::Task<void> ShowImage(int index);

    AddonPageElementsContainer& _elementsContainer;
    const std::shared_ptr<AddonPageData> _addonPageData;
    engine::Subscriptions _recordSubscriptions;
};

}  // namespace catalogue
