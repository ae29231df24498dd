#pragma once
// An add-on of the remote bucket: every part is its own download into the cache folder under its
// key, started on demand. The name (the preview information), the preview picture, the
// description and each gallery picture are retried with growing waits until they arrive; the
// add-on file is not (its page offers a retry). A part's event is raised when its download
// succeeds. A cached text that does not parse, a picture that does not decode or an add-on file
// that is no whole archive is deleted and fetched again, without a condition, when its loader
// next runs (a new run of the app). A text file that is damaged is logged, naming the key, and
// reads as empty. A part's
// loader is made when the part is first asked for, so that a catalogue of a hundred thousand
// records costs little more than their keys. Main thread only.

#include <map>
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
                            LoaderInFile::Place place);

    bool IsPreviewInformationLoaded() const override { return IsAddonNameLoaded(); }
    int ImagesCount() const override { return static_cast<int>(_links.ImageKeysCount()); }
    bool IsAddonNameLoaded() const override { return IsLoaded(_addonNameLoader); }
    bool IsPreviewImageLoaded() const override { return IsLoaded(_previewImageLoader); }
    bool IsAddonTextFillLoaded() const override { return IsLoaded(_addonTextFillLoader); }
    ILoaderInFile& AddonLoader() override;
    // Throws std::out_of_range for an index outside 0 .. ImagesCount() - 1.
    bool IsImageLoaded(int index) const override { return IsLoaded(ImageSlot(index)); }

    void LoadPreviewInformation() override { LoadAddonName(); }
    void LoadAddonName() override { AddonNameLoader().Load(); }
    void LoadPreviewImage() override { PreviewImageLoader().Load(); }
    void LoadAddonTextFill() override { AddonTextFillLoader().Load(); }
    void LoadImage(int index) override { ImageLoader(index).Load(); }

    // Read from the downloaded file once per download.
    std::string AddonKey() const override { return std::string(_links.AddonKey()); }
    // A whole download in the cache folder (downloads are renamed into place only when whole).
    bool IsAddonFilePrepared() const override;
    // The prepared copy is not the one the list names: its size differs from the list's Size, or
    // the list's LastModified is later than the copy's time (the server's time of its version).
    bool IsAddonFileOutdated() const override;
    // One look at the copy, no read of it: the listed Sha256 is not compared.
    FileMark AddonFileMark() const override;
    std::string_view Category() const override { return _links.Category(); }
    const catalogue::AddonName& GetAddonName() const override;
    // The name file's optional short description; empty without one.
    const catalogue::AddonShortDescription& GetAddonShortDescription() const override;
    engine::Task<std::shared_ptr<engine::Sprite>> GetPreviewImage() override;
    const catalogue::AddonTextFill& GetAddonTextFill() const override;
    engine::Task<std::shared_ptr<engine::Sprite>> GetImage(int index) override;

    void CancelAddonNameLoading() override { Cancel(_addonNameLoader); }
    void CancelPreviewImageLoading() override { Cancel(_previewImageLoader); }
    void CancelAddonTextFillLoading() override { Cancel(_addonTextFillLoader); }
    void CancelImageLoading(int index) override { Cancel(ImageSlot(index)); }

    std::optional<double> NextRetryTime() const override;
    void RetryWaitingPartsNow() override;

private:
    using PartLoader = std::unique_ptr<LoaderInFileWithRestartOnError>;

    struct NameTexts {
        catalogue::AddonName name;
        catalogue::AddonShortDescription shortDescription;
    };

    static bool IsLoaded(const PartLoader& loader) { return loader && loader->IsLoaded(); }
    static void Cancel(const PartLoader& loader) {
        if (loader) {
            loader->Cancel();
        }
    }
    // Makes the loader on first use; `onSuccess` is raised when a download of it succeeds.
    LoaderInFileWithRestartOnError& Part(
        PartLoader& loader, std::string_view key, std::uint64_t sizeLimit,
        std::function<std::optional<std::string>(const std::filesystem::path&)> copyCheck,
        std::function<void()> onSuccess);
    LoaderInFileWithRestartOnError& AddonNameLoader();
    LoaderInFileWithRestartOnError& PreviewImageLoader();
    LoaderInFileWithRestartOnError& AddonTextFillLoader();
    LoaderInFileWithRestartOnError& ImageLoader(int index);
    const PartLoader& ImageSlot(int index) const;
    const NameTexts& Names() const;

    const AddonPageDataKeys _links;
    const LoaderInFile::Place _place;
    PartLoader _addonNameLoader;
    PartLoader _previewImageLoader;
    PartLoader _addonTextFillLoader;
    std::vector<PartLoader> _imageLoaders;
    std::unique_ptr<LoaderInFile> _addonLoader;
    mutable std::optional<NameTexts> _names;
    mutable std::optional<catalogue::AddonTextFill> _textFill;
    // Parts whose last attempt failed, with the time of their next attempt.
    std::map<LoaderInFileWithRestartOnError*, double> _waitingParts;
};

}  // namespace catalogue
