/*
 * Keeps one remote add-on's texts, pictures and file behind the calls pages use, making a part's
 * loader when it is first asked to load. A load call starts a worker read of the cached copy, then
 * asks the loader for the download. Both paths end in the same loaded event: the cached read
 * raises it with its value, and a finished download raises it again unless its file stamp equals
 * the one already shown. Getters answer from kept values or from the part's file, so a part has to
 * be loaded before it is fetched. Failed parts are noted in _waitingParts with the time of their
 * next attempt, which feeds both the retry time told to pages and what counts as loaded.
 */
#include "data/AddonPageDataFromServer.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "loading/ObjectKey.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "data/BucketData.h"
#include "data/ServerTextFiles.h"
#include "engine/core/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ImageDecoder.h"
#include "loading/AddonArchiveCheck.h"
#include "loading/SpriteLoader.h"

namespace catalogue {
namespace {

using CopyCheck = std::function<std::optional<std::string>(const std::filesystem::path&)>;

// The size limit also picks the lowest accepted speed, so a caller gives one number for both. The
// tests run from the smallest limit up and include the bound: a limit equal to PictureSizeLimit
// gets the picture speed, one byte more gets the add-on file speed.
DownloadSettings SettingsWithLimit(std::uint64_t sizeLimit, CopyCheck copyCheck) {
    DownloadSettings settings;
    settings.sizeLimit = sizeLimit;
    settings.copyCheck = std::move(copyCheck);
    settings.lowSpeedSeconds = BucketData::LowSpeedWindowSeconds;
    settings.lowSpeedBytesPerSecond =
        sizeLimit <= BucketData::TextFileSizeLimit  ? BucketData::TextLowSpeedBytesPerSecond
        : sizeLimit <= BucketData::PictureSizeLimit ? BucketData::PictureLowSpeedBytesPerSecond
                                                    : BucketData::AddonFileLowSpeedBytesPerSecond;
    return settings;
}

// What the parse says is wrong with a text file, or none.
template <class Parse>
CopyCheck TextCheck(Parse parse) {
    // The parser is captured by value because the check is kept in the download settings and runs
    // after this function has returned. The parsed result is thrown away; what counts is whether
    // parsing throws.
    return [parse](const std::filesystem::path& file) -> std::optional<std::string> {
        try {
            parse(ServerTextFiles::ReadText(file, BucketData::TextFileSizeLimit));
            return std::nullopt;
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    };
}

// One file carries both the name and the short description, so a copy passes when both parsers
// accept it.
CopyCheck NameFileCheck() {
    return TextCheck([](const std::string& text) {
        ServerTextFiles::ParseAddonName(text);
        ServerTextFiles::ParseAddonShortDescription(text);
    });
}

CopyCheck DescriptionFileCheck() {
    return TextCheck([](const std::string& text) { ServerTextFiles::ParseAddonTextFill(text); });
}

// A picture is whole when it decodes; decoding on the download's worker costs what showing it
// would.
std::optional<std::string> PictureProblem(const std::filesystem::path& file) {
    try {
        engine::ImageDecoder::LoadFile(file);
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

// The file's text parsed by `parse`, or `fallback` after logging what is wrong.
template <class T, class Parse>
T ParsedText(const std::optional<std::filesystem::path>& file, Parse parse, T fallback) {
    // Thrown outside the try block below, so a caller's mistake reaches the caller instead of
    // being logged and covered by the fallback.
    if (!file) {
        throw std::logic_error("a text of a remote add-on was read before it was downloaded");
    }
    try {
        return parse(ServerTextFiles::ReadText(*file, BucketData::TextFileSizeLimit));
    } catch (const std::exception& error) {
        engine::Log::Error(file->string() + ": " + error.what());
        return fallback;
    }
}

// Readers of cached copies, run on a worker thread; each throws what is wrong with the copy.
std::pair<AddonName, AddonShortDescription> ReadNameTexts(const std::filesystem::path& file) {
    // Read once and parsed twice, so both texts come from the same version of the file.
    const std::string text = ServerTextFiles::ReadText(file, BucketData::TextFileSizeLimit);
    return {ServerTextFiles::ParseAddonName(text),
            ServerTextFiles::ParseAddonShortDescription(text)};
}

AddonTextFill ReadTextFill(const std::filesystem::path& file) {
    return ServerTextFiles::ParseAddonTextFill(
        ServerTextFiles::ReadText(file, BucketData::TextFileSizeLimit));
}

// Yields the texture; the sprite is made from it later, in the show step that follows the worker's
// read.
std::shared_ptr<engine::Texture> DecodePicture(const std::filesystem::path& file) {
    return engine::ImageDecoder::LoadFile(file);
}

}  // namespace

// The gallery slots are counted from the member _links, since the parameter has been moved from by
// then. They start out null and are filled by ImagePart.
AddonPageDataFromServer::AddonPageDataFromServer(AddonPageDataKeys links,
                                                 catalogue::RewardAdType rewardAdType,
                                                 LoaderInFile::Place place)
    : AddonPageData(rewardAdType),
      _links(std::move(links)),
      _place(std::move(place)),
      _images(_links.ImageKeysCount()) {}

// An outdated copy still counts as prepared: UpdateAvailable gives true here and in
// IsAddonFileOutdated.
bool AddonPageDataFromServer::IsAddonFilePrepared() const {
    return AddonFileMark() != FileMark::None;
}

bool AddonPageDataFromServer::IsAddonFileOutdated() const {
    return AddonFileMark() == FileMark::UpdateAvailable;
}

// Answers from the cheapest evidence on: a usable key, a regular file in the cache folder, then
// the listed size, then the listed time. The size and time tests can only turn Downloaded into
// UpdateAvailable; a list that gives neither leaves the copy as Downloaded.
AddonPageData::FileMark AddonPageDataFromServer::AddonFileMark() const {
    const std::string_view key = _links.AddonKey();
    // The key becomes part of a path below, so it is checked before it is joined to the cache
    // folder.
    if (!ObjectKey::IsSafe(key)) {
        return FileMark::None;
    }
    // A link in the copy's place is no copy.
    const std::string copyPath = (_place.cacheFolder / std::filesystem::path(key)).string();
    struct stat copy {};
    if (::lstat(copyPath.c_str(), &copy) != 0 || !S_ISREG(copy.st_mode)) {
        return FileMark::None;
    }
    // A differing size settles the matter alone. An equal size proves nothing, as a new version
    // may have the same length, so the time is still compared.
    const std::optional<std::uint64_t>& listedSize = _links.AddonContent().size;
    if (listedSize && *listedSize != static_cast<std::uint64_t>(copy.st_size)) {
        return FileMark::UpdateAvailable;
    }
    // The copy's time is the server's time of its version, but never later than its download:
    // a listed time still to come says nothing.
    const std::string_view listed = _links.LastModified();
    // curl_getdate needs a terminated string and a string_view gives none. The zeroed buffer has
    // one char more than the longest accepted text, so the terminator is always there; a longer
    // text is passed over, not cut.
    char listedText[AddonPageDataKeys::LongestLastModified + 1] = {};
    if (!listed.empty() && listed.size() < sizeof listedText) {
        listed.copy(listedText, listed.size());
        const std::time_t listedTime = curl_getdate(listedText, nullptr);
        // A date that cannot be parsed comes back as -1 and fails the first test. With a copy from
        // 1000 and the clock at 2000, a listed 1500 means an update, while 1000 (same version) and
        // 2500 (still to come) leave the copy as Downloaded.
        if (listedTime >= 0 && listedTime <= std::time(nullptr) && listedTime > copy.st_mtime) {
            return FileMark::UpdateAvailable;
        }
    }
    return FileMark::Downloaded;
}

// Made on the first call and kept from then on, so the returned reference stays valid as long as
// the record and later callers share one download state.
ILoaderInFile& AddonPageDataFromServer::AddonLoader() {
    if (!_addonLoader) {
        DownloadSettings settings =
            SettingsWithLimit(BucketData::AddonFileSizeLimit, &AddonArchiveCheck::Problem);
        // The largest objects: an interrupted one goes on where it stopped.
        settings.resume = DownloadSettings::Resume::Partial;
        settings.expected = _links.AddonContent();
        _addonLoader = std::make_unique<LoaderInFile>(std::string(_links.AddonKey()),
                                                      std::move(settings), _place);
        // The priority may have been set before the loader existed; SetPriority then had nothing
        // to pass it to and just kept it.
        _addonLoader->SetPriority(_addonFilePriority);
    }
    return *_addonLoader;
}

// The value is stored first and then passed to the parts that exist. Parts made later take the
// stored value in MakePart, so the order of setting a priority and loading does not matter.
void AddonPageDataFromServer::SetPriority(Parts parts, TransferPriority priority) {
    switch (parts) {
        case Parts::PreviewImage:
            _previewImagePriority = priority;
            SetPartPriority(_previewImage.get(), priority);
            return;
        case Parts::AddonPage:
            _addonPagePriority = priority;
            SetPartPriority(_addonName.get(), priority);
            SetPartPriority(_addonTextFill.get(), priority);
            for (const std::unique_ptr<Part>& image : _images) {
                SetPartPriority(image.get(), priority);
            }
            return;
        case Parts::AddonFile:
            _addonFilePriority = priority;
            if (_addonLoader) {
                _addonLoader->SetPriority(priority);
            }
            return;
    }
}

void AddonPageDataFromServer::SetPartPriority(Part* part, TransferPriority priority) {
    if (part != nullptr) {
        part->file->SetPriority(priority);
    }
}

// A shown copy alone is not enough: once its download has neither a run nor a next attempt ahead,
// as after a cancel, the part counts as not loaded and Load reads the copy again.
bool AddonPageDataFromServer::IsLoaded(const Part* part) const {
    if (part == nullptr) {
        return false;
    }
    // A cached copy stands for the part while its download runs or waits for the next attempt.
    return part->loader->IsLoaded() ||
           (part->shownCopy && (part->loader->IsLoading() || _waitingParts.contains(part)));
}

// Identifies one version of a file by device, inode, size and modification time in nanoseconds: 2
// s and 5 ns become 2 000 000 005. A link, a folder or a missing file has no stamp.
std::optional<AddonPageDataFromServer::FileStamp> AddonPageDataFromServer::StampOf(
    const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::int64_t>(info.st_size),
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// The downloaded file goes before the cached copy. The cached path is given just while a copy is
// shown, that is, after it was read without error.
std::optional<std::filesystem::path> AddonPageDataFromServer::PathOf(const Part* part) {
    if (part == nullptr) {
        return std::nullopt;
    }
    if (part->loader->PathToLoadedFile()) {
        return part->loader->PathToLoadedFile();
    }
    return part->shownCopy ? part->file->CachedCopyPath() : std::nullopt;
}

template <class Read, class Show>
void AddonPageDataFromServer::Load(Part& part, Read read, Show show) {
    // A copy shown already while its download is underway is not read again.
    if (!IsLoaded(&part)) {
        ShowCachedCopy(part, std::move(read), std::move(show));
    }
    // Asked for even when a cached copy is about to be shown, as the copy may be out of date. It
    // comes second so that the cached path is looked up before the download starts.
    part.loader->Load();
}

// Load drops the returned task, so nothing waits for this coroutine and it ends quietly on every
// early exit. The reader and the show step are taken by value because they are needed after the
// caller has returned.
template <class Read, class Show>
engine::Task<void> AddonPageDataFromServer::ShowCachedCopy(Part& part, Read read, Show show) {
    const std::optional<std::filesystem::path> path = part.file->CachedCopyPath();
    if (!path || part.readingCachedCopy) {
        co_return;
    }
    // Blocks a second read of the same copy when Load is called again before the worker is done;
    // otherwise the copy would be shown twice.
    part.readingCachedCopy = true;
    using Value = std::invoke_result_t<Read&, const std::filesystem::path&>;
    // Whatever is wrong with the copy, it is not shown; its download heals it.
    auto readCopy = [file = *path, read]() -> std::optional<std::pair<FileStamp, Value>> {
        // Stamped before reading. If the file is replaced in between, the new content carries the
        // old stamp and the download is at worst announced once more. Stamped afterwards, old
        // content could pass for the new version and the update would go unannounced.
        const std::optional<FileStamp> stamp = StampOf(file);
        if (!stamp) {
            return std::nullopt;
        }
        try {
            return std::pair<FileStamp, Value>(*stamp, read(file));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    // The record can be destroyed while the worker reads, and the part goes with it. So the watch
    // is taken before the await and asked before part or show is touched.
    const engine::LifetimeWatch alive = Watch();
    std::optional<std::pair<FileStamp, Value>> copy =
        co_await engine::RunOnWorker(std::move(readCopy));
    if (!alive.IsAlive()) {
        co_return;
    }
    // Cleared before the exits below, so that a failed read does not keep later Load calls from
    // trying again.
    part.readingCachedCopy = false;
    // A download that ended meanwhile has shown what it brought.
    if (!copy || part.loader->IsLoaded()) {
        co_return;
    }
    // Set before showing, because show raises the loaded event and its handlers ask IsLoaded and
    // the getters, which look at this stamp.
    part.shownCopy = copy->first;
    show(std::move(copy->second));
}

// Called once per finished download, when the loader's path is set. It takes the stamp away, so a
// second call would answer true. With no copy shown the answer is true; with a copy shown it is
// false if the loader's file is still that same version, and no second event follows.
bool AddonPageDataFromServer::BringsAnotherCopy(Part& part) {
    const std::optional<FileStamp> shown = std::exchange(part.shownCopy, std::nullopt);
    return !shown || StampOf(*part.loader->PathToLoadedFile()) != shown;
}

// Handlers of the raised event usually fetch the picture at once. While the event runs, PictureOf
// gives them this sprite, which saves decoding the file a second time. The hand-over ends with the
// event, also when a handler throws, so the record does not keep the picture in memory.
void AddonPageDataFromServer::HandOverPicture(const Part& part,
                                              std::shared_ptr<engine::Sprite> sprite,
                                              const std::function<void()>& raise) {
    _handedPart = &part;
    _handedSprite = std::move(sprite);
    try {
        raise();
    } catch (...) {
        _handedPart = nullptr;
        _handedSprite.reset();
        throw;
    }
    _handedPart = nullptr;
    _handedSprite.reset();
}

engine::Task<std::shared_ptr<engine::Sprite>> AddonPageDataFromServer::PictureOf(
    const Part* part) const {
    if (part != nullptr && _handedPart == part && _handedSprite) {
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(_handedSprite);
    }
    // Outside a hand-over the picture is loaded from its file on each call. A part without a file
    // gives a failed task, so the error appears where the task is awaited and not at this call.
    const std::optional<std::filesystem::path> file = PathOf(part);
    if (!file) {
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromException(std::make_exception_ptr(
            std::logic_error("a picture of a remote add-on was read before it was downloaded")));
    }
    return SpriteLoader::LoadSpriteFromFile(file->string());
}

std::unique_ptr<AddonPageDataFromServer::Part> AddonPageDataFromServer::MakePart(
    std::string_view key, std::uint64_t sizeLimit, CopyCheck copyCheck, TransferPriority priority,
    std::function<void()> onSuccess) {
    auto part = std::make_unique<Part>();
    auto file = std::make_unique<LoaderInFile>(
        std::string(key), SettingsWithLimit(sizeLimit, std::move(copyCheck)), _place);
    // The restart loader takes ownership on the lines below; this plain pointer is kept for the
    // priority and the cached path and is valid as long as part->loader.
    part->file = file.get();
    part->file->SetPriority(priority);
    part->loader = std::make_unique<LoaderInFileWithRestartOnError>(std::move(file));
    part->loader->OnSuccessLoadEnd().Subscribe(std::move(onSuccess));
    // The part lives on the heap, so its address stays the same when the unique_ptr is returned
    // and can serve as the key in _waitingParts.
    Part* const slot = part.get();
    // The record owns its loaders, so these handlers never outlive it.
    part->loader->OnLoadingStart().Subscribe([this, slot] { _waitingParts.erase(slot); });
    part->loader->OnLoadEnd().Subscribe([this, slot](LoadResult result) {
        if (result == LoadResult::Success || result == LoadResult::Cancel ||
            result == LoadResult::InProgress) {
            // None of these results leaves a timed attempt ahead. A failure does: at 100 s with a
            // cooldown of 8 s, the part is noted for 108 s.
            _waitingParts.erase(slot);
            return;
        }
        // The restart handler ran first: the wait it began is the current cooldown.
        _waitingParts[slot] =
            engine::Time::UnscaledTimeSinceStart() + slot->loader->CooldownBeforeNextRequest();
    });
    return part;
}

// With parts due at 105 s and 108 s, of which the first shows its cached copy, the answer is 108;
// if both show copies, there is none.
std::optional<double> AddonPageDataFromServer::NextRetryTime() const {
    std::optional<double> soonest;
    for (const auto& [part, time] : _waitingParts) {
        // What is shown from the cache meanwhile is no failure to tell.
        if (part->shownCopy) {
            continue;
        }
        if (!soonest || time < *soonest) {
            soonest = time;
        }
    }
    return soonest;
}

// The loaders are gathered first because Load can raise OnLoadingStart, whose handler erases the
// part from _waitingParts and would break a loop over it. Parts showing a cached copy are retried
// too.
void AddonPageDataFromServer::RetryWaitingPartsNow() {
    std::vector<LoaderInFileWithRestartOnError*> waiting;
    for (const auto& [part, time] : _waitingParts) {
        waiting.push_back(part->loader.get());
    }
    for (LoaderInFileWithRestartOnError* loader : waiting) {
        loader->Load();
    }
}

AddonPageDataFromServer::Part& AddonPageDataFromServer::AddonNamePart() {
    if (!_addonName) {
        _addonName = MakePart(_links.AddonNameFileKey(), BucketData::TextFileSizeLimit,
                              NameFileCheck(), _addonPagePriority, [this] {
                                  if (BringsAnotherCopy(*_addonName)) {
                                      // Texts parsed from the cached copy are dropped before the
                                      // event, so handlers that fetch the name get it parsed from
                                      // the new file. If the download is the copy already shown,
                                      // the texts stay.
                                      _names.reset();
                                      OnAddonNameLoadedInvoke();
                                  }
                              });
    }
    return *_addonName;
}

AddonPageDataFromServer::Part& AddonPageDataFromServer::PreviewImagePart() {
    if (!_previewImage) {
        _previewImage = MakePart(_links.PreviewImageKey(), BucketData::PictureSizeLimit,
                                 &PictureProblem, _previewImagePriority, [this] {
                                     // No kept value needs dropping here: once the download is in,
                                     // PathOf leads the getter to its file.
                                     if (BringsAnotherCopy(*_previewImage)) {
                                         OnPreviewImageLoadedInvoke();
                                     }
                                 });
    }
    return *_previewImage;
}

AddonPageDataFromServer::Part& AddonPageDataFromServer::AddonTextFillPart() {
    if (!_addonTextFill) {
        _addonTextFill = MakePart(_links.DescriptionKey(), BucketData::TextFileSizeLimit,
                                  DescriptionFileCheck(), _addonPagePriority, [this] {
                                      if (BringsAnotherCopy(*_addonTextFill)) {
                                          // Dropped before the event for the same reason as the
                                          // names: a handler's fetch would otherwise return the
                                          // old text.
                                          _textFill.reset();
                                          OnAddonTextFillLoadedInvoke();
                                      }
                                  });
    }
    return *_addonTextFill;
}

AddonPageDataFromServer::Part& AddonPageDataFromServer::ImagePart(int index) {
    // Called for its range check alone, which has to come before the unchecked indexing below.
    ImageSlot(index);
    std::unique_ptr<Part>& slot = _images[static_cast<std::size_t>(index)];
    if (!slot) {
        slot =
            MakePart(_links.ImageKey(static_cast<std::size_t>(index)), BucketData::PictureSizeLimit,
                     &PictureProblem, _addonPagePriority, [this, index] {
                         if (BringsAnotherCopy(*_images[static_cast<std::size_t>(index)])) {
                             OnImageLoadedInvoke(index);
                         }
                     });
    }
    return *slot;
}

void AddonPageDataFromServer::LoadAddonName() {
    Load(AddonNamePart(), &ReadNameTexts,
         [this](std::pair<catalogue::AddonName, catalogue::AddonShortDescription> texts) {
             // Stored before the event, so handlers get the texts the worker parsed and the file
             // is not read again on their thread.
             _names = NameTexts{std::move(texts.first), std::move(texts.second)};
             OnAddonNameLoadedInvoke();
         });
}

void AddonPageDataFromServer::LoadPreviewImage() {
    Load(PreviewImagePart(), &DecodePicture, [this](std::shared_ptr<engine::Texture> texture) {
        HandOverPicture(*_previewImage, engine::Sprite::Create(std::move(texture)),
                        [this] { OnPreviewImageLoadedInvoke(); });
    });
}

void AddonPageDataFromServer::LoadAddonTextFill() {
    Load(AddonTextFillPart(), &ReadTextFill, [this](catalogue::AddonTextFill fill) {
        _textFill = std::move(fill);
        OnAddonTextFillLoadedInvoke();
    });
}

void AddonPageDataFromServer::LoadImage(int index) {
    Part& part = ImagePart(index);
    // Holding a reference to the part is sound because the record owns it through _images, and
    // ShowCachedCopy runs this step only after finding the record alive.
    Load(part, &DecodePicture, [this, &part, index](std::shared_ptr<engine::Texture> texture) {
        HandOverPicture(part, engine::Sprite::Create(std::move(texture)),
                        [this, index] { OnImageLoadedInvoke(index); });
    });
}

// Gives null for a valid index whose picture was never asked to load; callers have to expect that.
const AddonPageDataFromServer::Part* AddonPageDataFromServer::ImageSlot(int index) const {
    if (index < 0 || index >= ImagesCount()) {
        throw std::out_of_range("picture " + std::to_string(index) + " of a remote add-on with " +
                                std::to_string(ImagesCount()));
    }
    return _images[static_cast<std::size_t>(index)].get();
}

const AddonName& AddonPageDataFromServer::GetAddonName() const {
    return Names().name;
}

const AddonShortDescription& AddonPageDataFromServer::GetAddonShortDescription() const {
    return Names().shortDescription;
}

// Parsed on the first fetch and kept. A file that fails to parse leaves an empty text in its
// place, so the error is logged once and not on every fetch, until a newer copy resets it.
const AddonTextFill& AddonPageDataFromServer::GetAddonTextFill() const {
    if (!_textFill) {
        _textFill = ParsedText(PathOf(_addonTextFill.get()), ServerTextFiles::ParseAddonTextFill,
                               AddonTextFill{});
    }
    return *_textFill;
}

engine::Task<std::shared_ptr<engine::Sprite>> AddonPageDataFromServer::GetPreviewImage() {
    return PictureOf(_previewImage.get());
}

// A wrong index throws at the call itself, while a picture that is not there yet comes back as a
// failed task.
engine::Task<std::shared_ptr<engine::Sprite>> AddonPageDataFromServer::GetImage(int index) {
    return PictureOf(ImageSlot(index));
}

// Both texts are filled from one reading, so the name and the short description match. Normally
// LoadAddonName or an earlier fetch has filled them; the file is read here after a download has
// reset them or when no cached copy was shown.
const AddonPageDataFromServer::NameTexts& AddonPageDataFromServer::Names() const {
    if (!_names) {
        _names = ParsedText(
            PathOf(_addonName.get()),
            [](const std::string& text) {
                return NameTexts{ServerTextFiles::ParseAddonName(text),
                                 ServerTextFiles::ParseAddonShortDescription(text)};
            },
            NameTexts{});
    }
    return *_names;
}

}  // namespace catalogue
