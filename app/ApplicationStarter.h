#pragma once
// Drives the app from launch to the add-on list, once, before the first frame: the consent page
// first when an ad network still needs the user's consent; then (at once, or when the user has
// accepted) the packaged start path: the ads start loading, the start loading page waits up to
// cooldownForStartPage seconds for the first interstitial, and on success the interstitial is
// requested, the storage is filled from the packaged records and the add-on list replaces the
// whole main stack, in that order. With a bucket the remote start path takes the packaged
// one's place: the start loading page fetches the bucket's object list, and on success the storage
// is filled with remote records and the list is shown (ServerStartPath). Main thread only.

#include <memory>
#include <optional>

#include "ads/InterAdLoader.h"
#include "app/ServerStartPath.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "loading/LoaderInFile.h"

namespace catalogue {

class AddonPageDataElementsContainer;
class AdsController;

class ApplicationStarter : public engine::Component {
public:
    // Scene data.
    AdsController* adsController = nullptr;
    int cooldownForStartPage = 7;
    AddonPageDataElementsContainer* addonPagesDataElementsContainer = nullptr;
    // The bucket to take the records from instead of the packaged ones; none for the packaged.
    std::optional<LoaderInFile::Place> bucket;

    // The packaged start path. Returns at its first wait; the rest runs when the wait ends.
    void StartLoadingAddonPageDataLocal();
    // The remote start path. Returns at its first wait; the rest runs when the list is loaded.
    void StartLoadingAddonPageDataFromServer();
    void ShowMainMenu();

    // The start-up wait of the packaged path, once that path has begun; else none.
    InterAdLoader* StartLoader() const { return _interAdLoader.get(); }

protected:
    void Start() override;

private:
    void StartChosenPath();
    engine::Task<void> LoadAddonPageDataLocal();
    void ShowInterAd();
    void FillStorageFromPackagedRecords();

    std::unique_ptr<InterAdLoader> _interAdLoader;
    std::unique_ptr<ServerStartPath> _serverStartPath;
};

}  // namespace catalogue
