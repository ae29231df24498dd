#pragma once
// An add-on of the remote bucket: every part is its own download into the cache folder under its
// key, started on demand. The name (the preview information), the preview picture, the
// description and each gallery picture are retried with growing waits until they arrive; the
// add-on file is not (its page offers a retry). A part's event is raised when its download
// succeeds. A text file that is damaged is logged, naming the key, and reads as empty. Main thread
// only.

#include <memory>
#include <optional>
#include <vector>

#include "data/AddonPageData.h"
#include "data/AddonPageDataKeys.h"
#include "loading/LoaderInFile.h"
#include "loading/LoaderInFileWithRestartOnError.h"

namespace catalogue {

class AddonPageDataFromServer final : public AddonPageData {
public:
    // Nothing is requested yet. `place` is for tests; by default the bucket's address and the
    // cache folder.
    AddonPageDataFromServer(AddonPageDataKeys links, catalogue::RewardAdType rewardAdType,
                            LoaderInFile::Place place = {});

    bool IsPreviewInformationLoaded() const override { return IsAddonNameLoaded(); }
    int ImagesCount() const override { return static_cast<int>(_imageLoaders.size()); }
    bool IsAddonNameLoaded() const override { return _addonNameLoader.IsLoaded(); }
    bool IsPreviewImageLoaded() const override { return _previewImageLoader.IsLoaded(); }
    bool IsAddonTextFillLoaded() const override { return _addonTextFillLoader.IsLoaded(); }
    ILoaderInFile& AddonLoader() override { return _addonLoader; }
    // Throws std::out_of_range for an index outside 0 .. ImagesCount() - 1.
    bool IsImageLoaded(int index) const override { return ImageLoader(index).IsLoaded(); }

    void LoadPreviewInformation() override { LoadAddonName(); }
    void LoadAddonName() override { _addonNameLoader.Load(); }
    void LoadPreviewImage() override { _previewImageLoader.Load(); }
    void LoadAddonTextFill() override { _addonTextFillLoader.Load(); }
    void LoadImage(int index) override { ImageLoader(index).Load(); }

    // Read from the downloaded file once per download.
    const catalogue::AddonName& GetAddonName() const override;
    // The name file's optional short description; empty without one.
    const catalogue::AddonShortDescription& GetAddonShortDescription() const override;
    engine::Task<std::shared_ptr<engine::Sprite>> GetPreviewImage() override;
    const catalogue::AddonTextFill& GetAddonTextFill() const override;
    engine::Task<std::shared_ptr<engine::Sprite>> GetImage(int index) override;

    void CancelAddonNameLoading() override { _addonNameLoader.Cancel(); }
    void CancelPreviewImageLoading() override { _previewImageLoader.Cancel(); }
    void CancelAddonTextFillLoading() override { _addonTextFillLoader.Cancel(); }
    void CancelImageLoading(int index) override { ImageLoader(index).Cancel(); }

private:
    struct NameTexts {
        catalogue::AddonName name;
        catalogue::AddonShortDescription shortDescription;
    };

    LoaderInFileWithRestartOnError& ImageLoader(int index) const;
    const NameTexts& Names() const;
    void RaiseAddonNameLoaded();
    void RaiseAddonTextFillLoaded();

    LoaderInFileWithRestartOnError _addonNameLoader;
    LoaderInFileWithRestartOnError _previewImageLoader;
    LoaderInFileWithRestartOnError _addonTextFillLoader;
    std::vector<std::unique_ptr<LoaderInFileWithRestartOnError>> _imageLoaders;
    LoaderInFile _addonLoader;
    mutable std::optional<NameTexts> _names;
    mutable std::optional<catalogue::AddonTextFill> _textFill;
};

}  // namespace catalogue
