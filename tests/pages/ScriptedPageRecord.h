#pragma once
// An add-on record for add-on page tests: a name, a text fill and a number of pictures that arrive
// when the test says so (or at once, when asked for), and a newer name when the test says so;
// requests and cancellations are counted, the priorities asked for kept, and its file loader is
// scripted.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/AddonPageData.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/ScriptedFileLoader.h"

namespace catalogue::testing {

class ScriptedPageRecord final : public AddonPageData {
public:
    ScriptedPageRecord(catalogue::RewardAdType rewardAdType, AddonTextFill text, int pictures)
        : AddonPageData(rewardAdType), _text(std::move(text)), _pictures(pictures) {
        _name.Name = {{engine::SystemLanguage::English, "Sky Castle"},
                      {engine::SystemLanguage::Indonesian, "Kastil Langit"}};
        for (int i = 0; i < pictures; ++i) {
            // Each picture is filled with a byte of its own, 0, 40, 80 and so on, to tell them
            // apart. From index 7 the cast wraps around: 280 becomes 24.
            _sprites.push_back(engine::Sprite::Create(engine::Texture::Create(
                16, 9, std::vector<std::uint8_t>(16 * 9 * 4, static_cast<std::uint8_t>(40 * i)))));
        }
    }

    // What arrives at once when the page asks for it.
    bool textArrivesWhenAsked = false;
    bool picturesArriveWhenAsked = false;

    void ArriveTextFill() {
        _textLoaded = true;
        OnAddonTextFillLoadedInvoke();
    }
    void ArrivePicture(int index) {
        _loadedPictures.insert(index);
        OnImageLoadedInvoke(index);
    }
    // As a download that brings another copy than the one shown.
    void ArriveNewerName(const std::string& english) {
        _name.Name = {{engine::SystemLanguage::English, english}};
        OnAddonNameLoadedInvoke();
    }
    const std::shared_ptr<engine::Sprite>& Picture(int index) const { return _sprites.at(index); }

    bool IsPreviewInformationLoaded() const override { return true; }
    int ImagesCount() const override { return _pictures; }
    bool IsAddonNameLoaded() const override { return true; }
    bool IsPreviewImageLoaded() const override { return false; }
    bool IsAddonTextFillLoaded() const override { return _textLoaded; }
    ILoaderInFile& AddonLoader() override { return loader; }
    bool IsImageLoaded(int index) const override { return _loadedPictures.contains(index); }

    void LoadPreviewInformation() override {}
    void LoadAddonName() override {}
    void LoadPreviewImage() override {}
    void LoadAddonTextFill() override {
        ++textRequests;
        if (textArrivesWhenAsked) {
            ArriveTextFill();
        }
    }
    void LoadImage(int index) override {
        // One total for all indexes, with repeated requests included.
        ++pictureRequests;
        if (picturesArriveWhenAsked) {
            ArrivePicture(index);
        }
    }

    const AddonName& GetAddonName() const override { return _name; }
    // Never filled in, so it stays as default-constructed.
    const AddonShortDescription& GetAddonShortDescription() const override { return _short; }
    engine::Task<std::shared_ptr<engine::Sprite>> GetPreviewImage() override {
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
    }
    const AddonTextFill& GetAddonTextFill() const override { return _text; }
    engine::Task<std::shared_ptr<engine::Sprite>> GetImage(int index) override {
        // Gives the sprite whether or not it has arrived; callers that care must ask IsImageLoaded
        // first.
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(_sprites.at(index));
    }

    void SetPriority(Parts parts, TransferPriority priority) override {
        priorities[parts] = priority;
    }

    void CancelAddonNameLoading() override {}
    void CancelPreviewImageLoading() override {}
    // Cancelling is just counted: nothing already loaded is taken back, and a later arrival still
    // notifies.
    void CancelAddonTextFillLoading() override { ++textCancels; }
    void CancelImageLoading(int) override { ++pictureCancels; }

    ScriptedFileLoader loader;
    int textRequests = 0;
    int pictureRequests = 0;
    int textCancels = 0;
    int pictureCancels = 0;
    // The last priority asked for each kind of part.
    std::map<Parts, TransferPriority> priorities;

private:
    AddonName _name;
    AddonShortDescription _short;
    AddonTextFill _text;
    int _pictures;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
    bool _textLoaded = false;
    std::set<int> _loadedPictures;
};

}  // namespace catalogue::testing
