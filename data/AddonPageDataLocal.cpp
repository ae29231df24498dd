/*
 * Serves the parts of a packaged add-on out of the elements it was built from, wrapping each
 * picture in a finished task so that callers await it as they would a download.
 */
#include "data/AddonPageDataLocal.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace catalogue {
namespace {

// The authored path keeps its separators; the loader is given forward slashes only.
std::string FileKey(std::string fileName) {
    // Runs in the constructor on a copy of the already initialised `_elements`, which is declared
    // before `_addonLoader`; the parameter has been moved from by then.
    std::ranges::replace(fileName, '\\', '/');
    return fileName;
}

}  // namespace

AddonPageDataLocal::AddonPageDataLocal(AddonPageDataElements elements,
                                       catalogue::RewardAdType rewardAdType)
    : AddonPageData(rewardAdType),
      _elements(std::move(elements)),
      _addonLoader(FileKey(_elements.AddonFileName)) {}

engine::Task<std::shared_ptr<engine::Sprite>> AddonPageDataLocal::GetPreviewImage() {
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(_elements.PreviewImage.Get());
}

engine::Task<std::shared_ptr<engine::Sprite>> AddonPageDataLocal::GetImage(int index) {
    // Tested while still signed, since the cast below would turn -1 into a huge index.
    if (index < 0 || index >= ImagesCount()) {
        throw std::out_of_range("Picture " + std::to_string(index) + " of an add-on with " +
                                std::to_string(ImagesCount()) + " pictures");
    }
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(
        _elements.Images[static_cast<std::size_t>(index)].Get());
}

}  // namespace catalogue
