#include "data/AddonPageDataFromServer.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "loading/ObjectKey.h"

#include <stdexcept>
#include <utility>

#include "data/BucketData.h"
#include "data/ServerTextFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ImageDecoder.h"
#include "loading/AddonArchiveCheck.h"
#include "loading/SpriteLoader.h"

namespace catalogue {
namespace {

using CopyCheck = std::function<std::optional<std::string>(const std::filesystem::path&)>;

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
    return [parse](const std::filesystem::path& file) -> std::optional<std::string> {
        try {
            parse(ServerTextFiles::ReadText(file, BucketData::TextFileSizeLimit));
            return std::nullopt;
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    };
}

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

const std::optional<std::filesystem::path>& NoPath() {
    static const std::optional<std::filesystem::path> none;
    return none;
}

// The file's text parsed by `parse`, or `fallback` after logging what is wrong.
template <class T, class Parse>
T ParsedText(const std::optional<std::filesystem::path>& file, Parse parse, T fallback) {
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

engine::Task<std::shared_ptr<engine::Sprite>> PictureOf(
    const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromException(std::make_exception_ptr(
            std::logic_error("a picture of a remote add-on was read before it was downloaded")));
    }
    return SpriteLoader::LoadSpriteFromFile(file->string());
}

template <class Loader>
const std::optional<std::filesystem::path>& PathOf(const std::unique_ptr<Loader>& loader) {
    return loader ? loader->PathToLoadedFile() : NoPath();
}

}  // namespace

AddonPageDataFromServer::AddonPageDataFromServer(AddonPageDataKeys links,
                                                 catalogue::RewardAdType rewardAdType,
                                                 LoaderInFile::Place place)
    : AddonPageData(rewardAdType),
      _links(std::move(links)),
      _place(std::move(place)),
      _imageLoaders(_links.ImageKeysCount()) {}

bool AddonPageDataFromServer::IsAddonFilePrepared() const {
    return AddonFileMark() != FileMark::None;
}

bool AddonPageDataFromServer::IsAddonFileOutdated() const {
    return AddonFileMark() == FileMark::UpdateAvailable;
}

AddonPageData::FileMark AddonPageDataFromServer::AddonFileMark() const {
    const std::string_view key = _links.AddonKey();
    if (!ObjectKey::IsSafe(key)) {
        return FileMark::None;
    }
    // A link in the copy's place is no copy.
    const std::string copyPath = (_place.cacheFolder / std::filesystem::path(key)).string();
    struct stat copy {};
    if (::lstat(copyPath.c_str(), &copy) != 0 || !S_ISREG(copy.st_mode)) {
        return FileMark::None;
    }
    const std::optional<std::uint64_t>& listedSize = _links.AddonContent().size;
    if (listedSize && *listedSize != static_cast<std::uint64_t>(copy.st_size)) {
        return FileMark::UpdateAvailable;
    }
    // The copy's time is the server's time of its version, but never later than its download:
    // a listed time still to come says nothing.
    const std::string_view listed = _links.LastModified();
    char listedText[AddonPageDataKeys::LongestLastModified + 1] = {};
    if (!listed.empty() && listed.size() < sizeof listedText) {
        listed.copy(listedText, listed.size());
        const std::time_t listedTime = curl_getdate(listedText, nullptr);
        if (listedTime >= 0 && listedTime <= std::time(nullptr) && listedTime > copy.st_mtime) {
            return FileMark::UpdateAvailable;
        }
    }
    return FileMark::Downloaded;
}

ILoaderInFile& AddonPageDataFromServer::AddonLoader() {
    if (!_addonLoader) {
        DownloadSettings settings =
            SettingsWithLimit(BucketData::AddonFileSizeLimit, &AddonArchiveCheck::Problem);
        // The largest objects: an interrupted one goes on where it stopped.
        settings.resume = DownloadSettings::Resume::Partial;
        settings.expected = _links.AddonContent();
        _addonLoader = std::make_unique<LoaderInFile>(std::string(_links.AddonKey()),
                                                      std::move(settings), _place);
    }
    return *_addonLoader;
}

LoaderInFileWithRestartOnError& AddonPageDataFromServer::Part(PartLoader& loader,
                                                              std::string_view key,
                                                              std::uint64_t sizeLimit,
                                                              CopyCheck copyCheck,
                                                              std::function<void()> onSuccess) {
    if (!loader) {
        loader = std::make_unique<LoaderInFileWithRestartOnError>(std::make_unique<LoaderInFile>(
            std::string(key), SettingsWithLimit(sizeLimit, std::move(copyCheck)), _place));
        loader->OnSuccessLoadEnd().Subscribe(std::move(onSuccess));
        LoaderInFileWithRestartOnError* part = loader.get();
        // The record owns its loaders, so these handlers never outlive it.
        part->OnLoadingStart().Subscribe([this, part] { _waitingParts.erase(part); });
        part->OnLoadEnd().Subscribe([this, part](LoadResult result) {
            if (result == LoadResult::Success || result == LoadResult::Cancel ||
                result == LoadResult::InProgress) {
                _waitingParts.erase(part);
                return;
            }
            // The restart handler ran first: the wait it began is the current cooldown.
            _waitingParts[part] =
                engine::Time::UnscaledTimeSinceStart() + part->CooldownBeforeNextRequest();
        });
    }
    return *loader;
}

std::optional<double> AddonPageDataFromServer::NextRetryTime() const {
    std::optional<double> soonest;
    for (const auto& [part, time] : _waitingParts) {
        if (!soonest || time < *soonest) {
            soonest = time;
        }
    }
    return soonest;
}

void AddonPageDataFromServer::RetryWaitingPartsNow() {
    std::vector<LoaderInFileWithRestartOnError*> waiting;
    for (const auto& [part, time] : _waitingParts) {
        waiting.push_back(part);
    }
    for (LoaderInFileWithRestartOnError* part : waiting) {
        part->Load();
    }
}

LoaderInFileWithRestartOnError& AddonPageDataFromServer::AddonNameLoader() {
    return Part(_addonNameLoader, _links.AddonNameFileKey(), BucketData::TextFileSizeLimit,
                NameFileCheck(), [this] {
                    // A new download may bring new texts.
                    _names.reset();
                    OnAddonNameLoadedInvoke();
                });
}

LoaderInFileWithRestartOnError& AddonPageDataFromServer::PreviewImageLoader() {
    return Part(_previewImageLoader, _links.PreviewImageKey(), BucketData::PictureSizeLimit,
                &PictureProblem, [this] { OnPreviewImageLoadedInvoke(); });
}

LoaderInFileWithRestartOnError& AddonPageDataFromServer::AddonTextFillLoader() {
    return Part(_addonTextFillLoader, _links.DescriptionKey(), BucketData::TextFileSizeLimit,
                DescriptionFileCheck(), [this] {
                    _textFill.reset();
                    OnAddonTextFillLoadedInvoke();
                });
}

LoaderInFileWithRestartOnError& AddonPageDataFromServer::ImageLoader(int index) {
    ImageSlot(index);
    return Part(_imageLoaders[static_cast<std::size_t>(index)],
                _links.ImageKey(static_cast<std::size_t>(index)), BucketData::PictureSizeLimit,
                &PictureProblem, [this, index] { OnImageLoadedInvoke(index); });
}

const AddonPageDataFromServer::PartLoader& AddonPageDataFromServer::ImageSlot(int index) const {
    if (index < 0 || index >= ImagesCount()) {
        throw std::out_of_range("picture " + std::to_string(index) + " of a remote add-on with " +
                                std::to_string(ImagesCount()));
    }
    return _imageLoaders[static_cast<std::size_t>(index)];
}

const AddonName& AddonPageDataFromServer::GetAddonName() const {
    return Names().name;
}

const AddonShortDescription& AddonPageDataFromServer::GetAddonShortDescription() const {
    return Names().shortDescription;
}

const AddonTextFill& AddonPageDataFromServer::GetAddonTextFill() const {
    if (!_textFill) {
        _textFill = ParsedText(PathOf(_addonTextFillLoader), ServerTextFiles::ParseAddonTextFill,
                               AddonTextFill{});
    }
    return *_textFill;
}

engine::Task<std::shared_ptr<engine::Sprite>> AddonPageDataFromServer::GetPreviewImage() {
    return PictureOf(PathOf(_previewImageLoader));
}

engine::Task<std::shared_ptr<engine::Sprite>> AddonPageDataFromServer::GetImage(int index) {
    return PictureOf(PathOf(ImageSlot(index)));
}

const AddonPageDataFromServer::NameTexts& AddonPageDataFromServer::Names() const {
    if (!_names) {
        _names = ParsedText(
            PathOf(_addonNameLoader),
            [](const std::string& text) {
                return NameTexts{ServerTextFiles::ParseAddonName(text),
                                 ServerTextFiles::ParseAddonShortDescription(text)};
            },
            NameTexts{});
    }
    return *_names;
}

}  // namespace catalogue
