#pragma once
// An add-on record for list tests and benchmarks: named after its number in two languages, with a
// small shared picture. Its preview information and picture arrive when asked for, or only when
// the test says so, and a newer name or picture when the test says so; the requests and
// cancellations are counted, the priorities asked for kept.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/AddonPageData.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "loading/FileLoaderFromStreamingAssets.h"

namespace catalogue::testing {

// WhenAsked means inside the Load call itself, before it returns, so a listener has to be
// subscribed before it asks.
enum class Arrival { WhenAsked, WhenTold };

class ScriptedAddonRecord final : public AddonPageData {
public:
    // Number 7 gives "Add-on 7" and "Tambahan 7". The names are filled in here but count as loaded
    // only once the preview information has arrived.
    ScriptedAddonRecord(int number, Arrival information, Arrival picture,
                        std::shared_ptr<engine::Sprite> sprite = SharedPicture())
        : AddonPageData(RewardAdType::InterAd),
          Number(number),
          _informationArrival(information),
          _pictureArrival(picture),
          _sprite(std::move(sprite)) {
        const std::string text = std::to_string(number);
        _name.Name = {{engine::SystemLanguage::English, "Add-on " + text},
                      {engine::SystemLanguage::Indonesian, "Tambahan " + text}};
        _short.ShortDescription = {{engine::SystemLanguage::English, "About add-on " + text},
                                   {engine::SystemLanguage::Indonesian, "Tentang " + text}};
    }

    // A 16:9 picture for records that are given none.
    static std::shared_ptr<engine::Sprite> SharedPicture() {
        // Made on the first call and then shared, so records without a picture of their own cannot
        // be told apart by their sprite. The buffer holds four bytes per pixel, 16 * 9 * 4 = 576.
        static const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
            engine::Texture::Create(16, 9, std::vector<std::uint8_t>(16 * 9 * 4, 200)));
        return sprite;
    }

    void ArrivePreviewInformation() { _informationLoaded = true; }
    // As a remote record's name file arrives.
    void ArriveName() {
        _informationLoaded = true;
        OnAddonNameLoadedInvoke();
    }
    void ArrivePreviewImage() {
        _pictureLoaded = true;
        OnPreviewImageLoadedInvoke();
    }
    // As a download that brings another copy than the one shown.
    void ArriveNewerName(const std::string& english) {
        _name.Name = {{engine::SystemLanguage::English, english}};
        OnAddonNameLoadedInvoke();
    }
    void ArriveNewerPicture(std::shared_ptr<engine::Sprite> sprite) {
        _sprite = std::move(sprite);
        ArrivePreviewImage();
    }
    const std::shared_ptr<engine::Sprite>& Picture() const { return _sprite; }

    bool IsPreviewInformationLoaded() const override { return _informationLoaded; }
    int ImagesCount() const override { return 0; }
    // Shares the flag of the preview information; LoadAddonName does nothing, so asking for the
    // name alone never makes it loaded.
    bool IsAddonNameLoaded() const override { return _informationLoaded; }
    bool IsPreviewImageLoaded() const override { return _pictureLoaded; }
    bool IsAddonTextFillLoaded() const override { return false; }
    ILoaderInFile& AddonLoader() override { return _loader; }
    bool IsImageLoaded(int) const override { return false; }

    void LoadPreviewInformation() override {
        // Counts repeated requests too, even when the information is already there.
        ++previewInformationRequests;
        if (_informationArrival == Arrival::WhenAsked) {
            ArrivePreviewInformation();
        }
    }
    void LoadAddonName() override {}
    void LoadPreviewImage() override {
        ++previewImageRequests;
        if (_pictureArrival == Arrival::WhenAsked) {
            ArrivePreviewImage();
        }
    }
    void LoadAddonTextFill() override {}
    void LoadImage(int) override {}

    const AddonName& GetAddonName() const override { return _name; }
    const AddonShortDescription& GetAddonShortDescription() const override { return _short; }
    engine::Task<std::shared_ptr<engine::Sprite>> GetPreviewImage() override {
        // Already finished when returned, and it carries the sprite even before the picture has
        // arrived.
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(_sprite);
    }
    const AddonTextFill& GetAddonTextFill() const override { return _text; }
    engine::Task<std::shared_ptr<engine::Sprite>> GetImage(int) override {
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
    }

    void SetPriority(Parts parts, TransferPriority priority) override {
        priorities[parts] = priority;
    }

    void CancelAddonNameLoading() override {}
    void CancelPreviewImageLoading() override { ++previewImageCancels; }
    void CancelAddonTextFillLoading() override {}
    void CancelImageLoading(int) override {}
    std::string AddonKey() const override { return key; }
    std::string_view Category() const override { return category; }

    const int Number;
    // None by default: the card shows no star.
    std::string key;
    // An AddonCategory name; none by default.
    std::string category;
    int previewInformationRequests = 0;
    int previewImageRequests = 0;
    int previewImageCancels = 0;
    // The last priority asked for each kind of part.
    std::map<Parts, TransferPriority> priorities;

private:
    Arrival _informationArrival;
    Arrival _pictureArrival;
    std::shared_ptr<engine::Sprite> _sprite;
    bool _informationLoaded = false;
    bool _pictureLoaded = false;
    // Exists because AddonLoader has to return a reference to something.
    FileLoaderFromStreamingAssets _loader{"unused"};
    AddonName _name;
    AddonShortDescription _short;
    AddonTextFill _text;
};

}  // namespace catalogue::testing
