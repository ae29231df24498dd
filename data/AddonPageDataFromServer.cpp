#include "data/AddonPageDataFromServer.h"

#include <stdexcept>
#include <utility>

#include "data/BucketData.h"
#include "data/ServerTextFiles.h"
#include "engine/core/Log.h"
#include "pages/SpriteLoader.h"

namespace catalogue {
namespace {

std::unique_ptr<ILoaderInFile> PartLoader(std::string key, std::uint64_t sizeLimit,
                                          const LoaderInFile::Place& place) {
    DownloadSettings settings;
    settings.sizeLimit = sizeLimit;
    return std::make_unique<LoaderInFile>(std::move(key), settings, place);
}

DownloadSettings AddonFileSettings() {
    DownloadSettings settings;
    settings.sizeLimit = BucketData::AddonFileSizeLimit;
    return settings;
}

// The file's text parsed by `parse`, or `fallback` after logging what is wrong.
template <class T, class Parse>
T ParsedText(const ILoaderInFile& loader, Parse parse, T fallback) {
    if (!loader.PathToLoadedFile()) {
        throw std::logic_error("a text of a remote add-on was read before it was downloaded");
    }
    const std::filesystem::path& file = *loader.PathToLoadedFile();
    try {
        return parse(ServerTextFiles::ReadText(file, BucketData::TextFileSizeLimit));
    } catch (const std::exception& error) {
        engine::Log::Error(file.string() + ": " + error.what());
        return fallback;
    }
}

engine::Task<std::shared_ptr<engine::Sprite>> PictureOf(const ILoaderInFile& loader) {
    if (!loader.PathToLoadedFile()) {
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromException(std::make_exception_ptr(
            std::logic_error("a picture of a remote add-on was read before it was downloaded")));
    }
    return SpriteLoader::LoadSpriteFromFile(loader.PathToLoadedFile()->string());
}

}  // namespace

AddonPageDataFromServer::AddonPageDataFromServer(AddonPageDataKeys links,
                                                 catalogue::RewardAdType rewardAdType,
                                                 LoaderInFile::Place place)
    : AddonPageData(rewardAdType),
      _addonNameLoader(
          PartLoader(std::move(links.AddonNameFileKey), BucketData::TextFileSizeLimit, place)),
      _previewImageLoader(
          PartLoader(std::move(links.PreviewImageKey), BucketData::PictureSizeLimit, place)),
      _addonTextFillLoader(
          PartLoader(std::move(links.DescriptionKey), BucketData::TextFileSizeLimit, place)),
      _addonLoader(std::move(links.AddonKey), AddonFileSettings(), place) {
    _addonNameLoader.OnSuccessLoadEnd().Subscribe(this,
                                                  &AddonPageDataFromServer::RaiseAddonNameLoaded);
    _previewImageLoader.OnSuccessLoadEnd().Subscribe(
        this, &AddonPageDataFromServer::OnPreviewImageLoadedInvoke);
    _addonTextFillLoader.OnSuccessLoadEnd().Subscribe(
        this, &AddonPageDataFromServer::RaiseAddonTextFillLoaded);
    _imageLoaders.reserve(links.ImageKeys.size());
    for (std::string& key : links.ImageKeys) {
        auto loader = std::make_unique<LoaderInFileWithRestartOnError>(
            PartLoader(std::move(key), BucketData::PictureSizeLimit, place));
        const int index = static_cast<int>(_imageLoaders.size());
        loader->OnSuccessLoadEnd().Subscribe([this, index] { OnImageLoadedInvoke(index); });
        _imageLoaders.push_back(std::move(loader));
    }
}

const AddonName& AddonPageDataFromServer::GetAddonName() const {
    return Names().name;
}

const AddonShortDescription& AddonPageDataFromServer::GetAddonShortDescription() const {
    return Names().shortDescription;
}

const AddonTextFill& AddonPageDataFromServer::GetAddonTextFill() const {
    if (!_textFill) {
        _textFill =
            ParsedText(_addonTextFillLoader, ServerTextFiles::ParseAddonTextFill, AddonTextFill{});
    }
    return *_textFill;
}

engine::Task<std::shared_ptr<engine::Sprite>> AddonPageDataFromServer::GetPreviewImage() {
    return PictureOf(_previewImageLoader);
}

engine::Task<std::shared_ptr<engine::Sprite>> AddonPageDataFromServer::GetImage(int index) {
    return PictureOf(ImageLoader(index));
}

LoaderInFileWithRestartOnError& AddonPageDataFromServer::ImageLoader(int index) const {
    if (index < 0 || index >= ImagesCount()) {
        throw std::out_of_range("picture " + std::to_string(index) + " of a remote add-on with " +
                                std::to_string(ImagesCount()));
    }
    return *_imageLoaders[static_cast<std::size_t>(index)];
}

const AddonPageDataFromServer::NameTexts& AddonPageDataFromServer::Names() const {
    if (!_names) {
        _names = ParsedText(
            _addonNameLoader,
            [](const std::string& text) {
                return NameTexts{ServerTextFiles::ParseAddonName(text),
                                 ServerTextFiles::ParseAddonShortDescription(text)};
            },
            NameTexts{});
    }
    return *_names;
}

void AddonPageDataFromServer::RaiseAddonNameLoaded() {
    // A new download may bring new texts.
    _names.reset();
    OnAddonNameLoadedInvoke();
}

void AddonPageDataFromServer::RaiseAddonTextFillLoaded() {
    _textFill.reset();
    OnAddonTextFillLoadedInvoke();
}

}  // namespace catalogue
