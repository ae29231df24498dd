#pragma once
// An add-on of the remote bucket: every part is its own download into the cache folder under its
// key, started on demand. The name (the preview information), the preview picture, the
// description and each gallery picture are retried with growing waits until they arrive; the
// add-on file is not (its page offers a retry). A part whose copy lies whole in the cache from an
// earlier run is read (or decoded) on a worker thread when asked for and shown at once, whatever
// the network does: its event is raised then, and again only when its download brings another
// copy; while its download runs or waits to be retried it counts as loaded and not as waiting.
// Otherwise a part's event is raised when its download succeeds. A cached text that does not
// parse, a picture that does not decode or an add-on file that is no whole archive is deleted and
// fetched again, without a condition, when its loader next runs (a new run of the app). A text
// file that is damaged is logged, naming the key, and reads as empty. A part's loader is made
// when the part is first asked for, so that a catalogue of a hundred thousand records costs
// little more than their keys. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/AddonPageData.h"
#include "data/AddonPageDataKeys.h"
#include "engine/core/Lifetime.h"
#include "loading/LoaderInFile.h"
#include "loading/LoaderInFileWithRestartOnError.h"

namespace catalogue {

class AddonPageDataFromServer final : public AddonPageData, public engine::Lifetime {
public:
    // Nothing is requested yet. `place` is for tests; by default the bucket's address and the
    // cache folder.
    AddonPageDataFromServer(AddonPageDataKeys links, catalogue::RewardAdType rewardAdType,
                            LoaderInFile::Place place);

    bool IsPreviewInformationLoaded() const override { return IsAddonNameLoaded(); }
    int ImagesCount() const override { return static_cast<int>(_links.ImageKeysCount()); }
    bool IsAddonNameLoaded() const override { return IsLoaded(_addonName.get()); }
    bool IsPreviewImageLoaded() const override { return IsLoaded(_previewImage.get()); }
    bool IsAddonTextFillLoaded() const override { return IsLoaded(_addonTextFill.get()); }
    ILoaderInFile& AddonLoader() override;
    // Throws std::out_of_range for an index outside 0 .. ImagesCount() - 1.
    bool IsImageLoaded(int index) const override { return IsLoaded(ImageSlot(index)); }

    void LoadPreviewInformation() override { LoadAddonName(); }
    void LoadAddonName() override;
    void LoadPreviewImage() override;
    void LoadAddonTextFill() override;
    void LoadImage(int index) override;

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
    void SetPriority(Parts parts, TransferPriority priority) override;
    const catalogue::AddonName& GetAddonName() const override;
    // The name file's optional short description; empty without one.
    const catalogue::AddonShortDescription& GetAddonShortDescription() const override;
    engine::Task<std::shared_ptr<engine::Sprite>> GetPreviewImage() override;
    const catalogue::AddonTextFill& GetAddonTextFill() const override;
    engine::Task<std::shared_ptr<engine::Sprite>> GetImage(int index) override;

    void CancelAddonNameLoading() override { Cancel(_addonName.get()); }
    void CancelPreviewImageLoading() override { Cancel(_previewImage.get()); }
    void CancelAddonTextFillLoading() override { Cancel(_addonTextFill.get()); }
    void CancelImageLoading(int index) override { Cancel(ImageSlot(index)); }

    std::optional<double> NextRetryTime() const override;
    void RetryWaitingPartsNow() override;

private:
    // Which file lies at a path: a new download is renamed into place, so another copy is another
    // file.
    struct FileStamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };

    // A part's download and what is shown of it; made when the part is first asked for, so that
    // a record not yet shown costs a pointer a part.
    struct Part {
        std::unique_ptr<LoaderInFileWithRestartOnError> loader;
        // Inside `loader`.
        LoaderInFile* file = nullptr;
        bool readingCachedCopy = false;
        // The cached copy shown while no download of this run has brought the part.
        std::optional<FileStamp> shownCopy;
    };

    struct NameTexts {
        catalogue::AddonName name;
        catalogue::AddonShortDescription shortDescription;
    };

    // These take parts not made yet (null) too.
    bool IsLoaded(const Part* part) const;
    static void Cancel(const Part* part) {
        if (part != nullptr) {
            part->loader->Cancel();
        }
    }
    static void SetPartPriority(Part* part, TransferPriority priority);
    static std::optional<FileStamp> StampOf(const std::filesystem::path& file);
    // The part of `key`, on first use; `onSuccess` is raised when a download of it succeeds.
    std::unique_ptr<Part> MakePart(
        std::string_view key, std::uint64_t sizeLimit,
        std::function<std::optional<std::string>(const std::filesystem::path&)> copyCheck,
        TransferPriority priority, std::function<void()> onSuccess);
    Part& AddonNamePart();
    Part& PreviewImagePart();
    Part& AddonTextFillPart();
    Part& ImagePart(int index);
    // Null until the picture is first asked for.
    const Part* ImageSlot(int index) const;
    const NameTexts& Names() const;
    // The loaded file, or the cached copy while it is shown in its stead.
    static std::optional<std::filesystem::path> PathOf(const Part* part);
    // Starts the part's download, and, unless a download of this run brought it, the read of its
    // cached copy on a worker thread: `show` gets what `read` made of it, on the main thread.
    template <class Read, class Show>
    void Load(Part& part, Read read, Show show);
    template <class Read, class Show>
    engine::Task<void> ShowCachedCopy(Part& part, Read read, Show show);
    // Whether the download that just succeeded brought another copy than the one shown.
    static bool BringsAnotherCopy(Part& part);
    // Raises the picture's event with the sprite decoded from its cached copy, handed to the
    // listeners that ask for the picture meanwhile.
    void HandOverPicture(const Part& part, std::shared_ptr<engine::Sprite> sprite,
                         const std::function<void()>& raise);
    engine::Task<std::shared_ptr<engine::Sprite>> PictureOf(const Part* part) const;

    const AddonPageDataKeys _links;
    const LoaderInFile::Place _place;
    std::unique_ptr<Part> _addonName;
    std::unique_ptr<Part> _previewImage;
    std::unique_ptr<Part> _addonTextFill;
    std::vector<std::unique_ptr<Part>> _images;
    std::unique_ptr<LoaderInFile> _addonLoader;
    // Given to the parts made from now on.
    TransferPriority _previewImagePriority = TransferPriority::Visible;
    TransferPriority _addonPagePriority = TransferPriority::Visible;
    TransferPriority _addonFilePriority = TransferPriority::Visible;
    mutable std::optional<NameTexts> _names;
    mutable std::optional<catalogue::AddonTextFill> _textFill;
    // Parts whose last attempt failed, with the time of their next attempt.
    std::map<const Part*, double> _waitingParts;
    const Part* _handedPart = nullptr;
    std::shared_ptr<engine::Sprite> _handedSprite;
};

}  // namespace catalogue
