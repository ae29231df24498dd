#pragma once
// One add-on of the catalogue. It hides where its parts come from: pages ask whether a part is
// available, ask it to load, wait for its loaded event, fetch it and cancel what they no longer
// need. A part's event comes again when a newer copy replaces the one it announced; pages then
// fetch and show it again. Fetching a part that is not available yet is a caller error. Main
// thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/AddonName.h"
#include "data/AddonShortDescription.h"
#include "data/AddonTextFill.h"
#include "data/RewardAdType.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "loading/ILoaderInFile.h"
#include "loading/TransferPriority.h"

namespace catalogue {

class AddonPageData {
public:
    explicit AddonPageData(catalogue::RewardAdType rewardAdType) : RewardAdType(rewardAdType) {}
    AddonPageData(const AddonPageData&) = delete;
    AddonPageData& operator=(const AddonPageData&) = delete;
    virtual ~AddonPageData() = default;

    virtual bool IsPreviewInformationLoaded() const = 0;
    virtual int ImagesCount() const = 0;
    virtual bool IsAddonNameLoaded() const = 0;
    virtual bool IsPreviewImageLoaded() const = 0;
    virtual bool IsAddonTextFillLoaded() const = 0;
    // One loader for the record's whole life, so a file prepared once is found by later pages.
    virtual ILoaderInFile& AddonLoader() = 0;
    virtual bool IsImageLoaded(int index) const = 0;

    // Start loading what IsPreviewInformationLoaded covers (what a list card needs besides the
    // picture).
    virtual void LoadPreviewInformation() = 0;
    virtual void LoadAddonName() = 0;
    virtual void LoadPreviewImage() = 0;
    virtual void LoadAddonTextFill() = 0;
    virtual void LoadImage(int index) = 0;

    // The texts stay valid as long as the record.
    virtual const AddonName& GetAddonName() const = 0;
    virtual const AddonShortDescription& GetAddonShortDescription() const = 0;
    virtual engine::Task<std::shared_ptr<engine::Sprite>> GetPreviewImage() = 0;
    virtual const AddonTextFill& GetAddonTextFill() const = 0;
    // Throws std::out_of_range for an index outside 0 .. ImagesCount() - 1.
    virtual engine::Task<std::shared_ptr<engine::Sprite>> GetImage(int index) = 0;

    virtual void CancelAddonNameLoading() = 0;
    virtual void CancelPreviewImageLoading() = 0;
    virtual void CancelAddonTextFillLoading() = 0;
    virtual void CancelImageLoading(int index) = 0;

    // CancelImageLoading for every picture, in ascending order.
    void CancelAllImageLoading();

    // When parts could not be fetched and wait to be tried again: the soonest next attempt, in
    // unscaled seconds since start (engine::Time). None while no part is waiting (always for a
    // packaged record).
    virtual std::optional<double> NextRetryTime() const { return std::nullopt; }
    // Starts every waiting part's next attempt at once; its own timed attempt still follows.
    virtual void RetryWaitingPartsNow() {}
    // What names the add-on across runs and list changes (its file's key or packaged path), e.g.
    // for the favourites; empty for a record that has none.
    virtual std::string AddonKey() const { return {}; }
    // Whether the add-on file lies prepared in the data folder, from this run or an earlier one;
    // a look at the file system, no request.
    virtual bool IsAddonFilePrepared() const { return false; }
    // Whether the list says the add-on file changed after the prepared copy was made (the copy
    // keeps the server's time of its version); a look at the file system, no request.
    virtual bool IsAddonFileOutdated() const { return false; }
    // The list's mark for the add-on file: both answers above from one look at the file system.
    enum class FileMark { None, Downloaded, UpdateAvailable };
    virtual FileMark AddonFileMark() const {
        return IsAddonFilePrepared() ? FileMark::Downloaded : FileMark::None;
    }
    // The record's kind (an AddonCategory name); empty when the list gives none.
    virtual std::string_view Category() const { return {}; }

    // What a priority is set for: the list card's picture; the add-on page's name, description
    // and gallery pictures; the add-on file.
    enum class Parts { PreviewImage, AddonPage, AddonFile };
    // How soon the parts' downloads are wanted, for the one waiting and the later ones; nothing
    // for a record without downloads.
    virtual void SetPriority(Parts, TransferPriority) {}

    const catalogue::RewardAdType RewardAdType;

    engine::Event<> OnAddonNameLoaded;
    engine::Event<> OnPreviewImageLoaded;
    engine::Event<> OnAddonTextFillLoaded;
    // The picture's index.
    engine::Event<int> OnImageLoaded;

protected:
    void OnAddonNameLoadedInvoke() { OnAddonNameLoaded.Raise(); }
    void OnPreviewImageLoadedInvoke() { OnPreviewImageLoaded.Raise(); }
    void OnAddonTextFillLoadedInvoke() { OnAddonTextFillLoaded.Raise(); }
    void OnImageLoadedInvoke(int index) { OnImageLoaded.Raise(index); }
};

}  // namespace catalogue
