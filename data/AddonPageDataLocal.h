#pragma once
// An add-on packaged with the app: every part is available from construction and its events are
// never raised; only the add-on file has to be copied out of the package, which AddonLoader does
// when started. Main thread only.

#include "data/AddonPageData.h"
#include "data/AddonPageDataElements.h"
#include "loading/FileLoaderFromStreamingAssets.h"

namespace catalogue {

class AddonPageDataLocal final : public AddonPageData {
public:
    AddonPageDataLocal(AddonPageDataElements elements, catalogue::RewardAdType rewardAdType);

    bool IsPreviewInformationLoaded() const override { return true; }
    int ImagesCount() const override { return static_cast<int>(_elements.Images.size()); }
    bool IsAddonNameLoaded() const override { return true; }
    bool IsPreviewImageLoaded() const override { return true; }
    bool IsAddonTextFillLoaded() const override { return true; }
    ILoaderInFile& AddonLoader() override { return _addonLoader; }
    bool IsImageLoaded(int) const override { return true; }

    // Everything is available already; the preview picture starts decoding in the background so
    // the list's first frame with this card stays smooth.
    void LoadPreviewInformation() override { _elements.PreviewImage.Prefetch(); }
    void LoadAddonName() override {}
    void LoadPreviewImage() override {}
    void LoadAddonTextFill() override {}
    void LoadImage(int) override {}

    std::string AddonKey() const override { return _elements.AddonFileName; }
    bool IsAddonFilePrepared() const override { return _addonLoader.IsPrepared(); }
    std::string_view Category() const override { return _elements.Category; }
    const catalogue::AddonName& GetAddonName() const override { return _elements.AddonName; }
    const catalogue::AddonShortDescription& GetAddonShortDescription() const override {
        return _elements.AddonShortDescription;
    }
    // Already completed; a packaged picture is decoded here on first use.
    engine::Task<std::shared_ptr<engine::Sprite>> GetPreviewImage() override;
    const catalogue::AddonTextFill& GetAddonTextFill() const override {
        return _elements.AddonTextFill;
    }
    // Already completed; a packaged picture is decoded here on first use.
    engine::Task<std::shared_ptr<engine::Sprite>> GetImage(int index) override;

    void CancelAddonNameLoading() override {}
    void CancelPreviewImageLoading() override {}
    void CancelAddonTextFillLoading() override {}
    void CancelImageLoading(int) override {}

private:
    const AddonPageDataElements _elements;
    FileLoaderFromStreamingAssets _addonLoader;
};

}  // namespace catalogue
