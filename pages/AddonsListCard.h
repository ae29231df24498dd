#pragma once
// One add-on card of the list: preview picture, name and short description in the current
// language; a tap anywhere on it raises OnCardClickEvent with its record. Cards are pooled: a
// card shows one record between setting AddonPageData and ToBaseState. Main thread only.

#include <memory>

#include "data/AddonPageData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace catalogue {

class ConnectionNotice;
class FavouriteStar;
class ImageControllerWithLoadingElement;
class TextLocalization;

class AddonsListCard : public engine::Component {
public:
    // Scene data: parts of the card's own tree.
    TextLocalization* modNameText = nullptr;
    ImageControllerWithLoadingElement* image = nullptr;
    engine::Button* onCardButton = nullptr;
    TextLocalization* modShortDescriptionText = nullptr;
    // Optional: says when the record's parts cannot be fetched.
    ConnectionNotice* connectionNotice = nullptr;
    // None when the shop switched favourites off.
    FavouriteStar* favouriteStar = nullptr;
    // "Downloaded", shown while the record's add-on file lies prepared; none when switched off.
    engine::GameObject* downloadedMark = nullptr;

    engine::Event<std::shared_ptr<AddonPageData>> OnCardClickEvent;

    const std::shared_ptr<AddonPageData>& GetAddonPageData() const { return _addonPageData; }
    // Shows the record's texts, and its preview picture or a spinner until the picture arrives
    // (asking the record to load it, as wanted at once); a newer name or picture the record
    // raises later replaces the one shown.
    void SetAddonPageData(std::shared_ptr<AddonPageData> record);

    // Detaches the card, drops its listeners and stops waiting for the record's picture (its
    // loading is cancelled).
    void ToBaseState();
    void OnCardClick();
    // Shows the record's picture once its task completes; nobody waits for it. A failed task
    // leaves the spinner.
    void SetPreviewImage();

protected:
    void Awake() override;
    // The record outlives the card; a card destroyed while showing one stops waiting for it.
    void OnDestroy() override;

private:
    void StopWaitingForPreviewImage();
    void ShowRecordTexts();
    void ShowDownloadedMark();
    engine::Task<void> ShowPreviewImage(std::shared_ptr<AddonPageData> record);

    std::shared_ptr<AddonPageData> _addonPageData;
    engine::Subscriptions _recordSubscriptions;
};

}  // namespace catalogue
