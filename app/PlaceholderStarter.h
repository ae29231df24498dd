#pragma once
// Starts the shell: once before the first frame it shows the start loading page over a placeholder
// loader and starts the loader; when the loader succeeds the storage is filled from the packaged
// records and the add-on list replaces the whole main stack. Stands in for the app's start-up until
// its start path exists.

#include <memory>

#include "app/PlaceholderStartLoader.h"
#include "engine/core/Component.h"

namespace catalogue {

class AddonPageDataElementsContainer;

class PlaceholderStarter : public engine::Component {
public:
    // Scene data.
    float loadingSeconds = 2.0f;
    LoadResult loadingResult = LoadResult::Success;
    AddonPageDataElementsContainer* addonPageDataElementsContainer = nullptr;

protected:
    void Start() override;

private:
    void FillStorage();
    void ShowAddonsList();

    std::unique_ptr<PlaceholderStartLoader> _loader;
};

}  // namespace catalogue
