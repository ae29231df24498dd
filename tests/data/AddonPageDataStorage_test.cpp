/*
 * Checks how the storage prepares records in batches, builds local records from catalogue entries
 * and draws an ad kind for each. Batch tests fill it with InstantRecord objects whose name event
 * fires during the request, so a shared list of indexes shows which records a call reached and in
 * what order. The other storage tests go through SetKeys with numbered entries and read the
 * records back. The storage keeps an index of the next record to prepare, which moves forward with
 * each batch and survives a new SetKeys.
 */
#include "data/AddonPageDataStorage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "data/AddonPageData.h"
#include "engine/core/MainThread.h"
#include "loading/FileLoaderFromStreamingAssets.h"

namespace catalogue {
namespace {

// A record whose preview information arrives as soon as it is asked for, like a remote record
// whose name is already cached: it raises OnAddonNameLoaded inside LoadPreviewInformation.
class InstantRecord final : public AddonPageData {
public:
    explicit InstantRecord(int imagesCount = 0)
        : AddonPageData(RewardAdType::InterAd), _imagesCount(imagesCount) {}

    // One flag answers for both the preview information and the name, as both arrive with the same
    // request.
    bool IsPreviewInformationLoaded() const override { return _asked; }
    int ImagesCount() const override { return _imagesCount; }
    bool IsAddonNameLoaded() const override { return _asked; }
    bool IsPreviewImageLoaded() const override { return false; }
    bool IsAddonTextFillLoaded() const override { return false; }
    ILoaderInFile& AddonLoader() override { return _loader; }
    bool IsImageLoaded(int) const override { return false; }

    void LoadPreviewInformation() override {
        // Set before the event is raised, so a listener that asks for the loaded state from inside
        // its handler already gets true.
        _asked = true;
        OnAddonNameLoadedInvoke();
    }
    void LoadAddonName() override {}
    void LoadPreviewImage() override {}
    void LoadAddonTextFill() override {}
    void LoadImage(int) override {}

    const AddonName& GetAddonName() const override { return _name; }
    const AddonShortDescription& GetAddonShortDescription() const override { return _short; }
    engine::Task<std::shared_ptr<engine::Sprite>> GetPreviewImage() override {
        // A completed task holding a null sprite; these tests never look at the picture.
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
    }
    const AddonTextFill& GetAddonTextFill() const override { return _text; }
    engine::Task<std::shared_ptr<engine::Sprite>> GetImage(int) override {
        return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
    }

    void CancelAddonNameLoading() override {}
    void CancelPreviewImageLoading() override {}
    void CancelAddonTextFillLoading() override {}
    // Stores the index without cancelling anything, so a test can compare both which pictures were
    // cancelled and in what order.
    void CancelImageLoading(int index) override { cancelledImages.push_back(index); }

    std::vector<int> cancelledImages;

private:
    int _imagesCount;
    bool _asked = false;
    FileLoaderFromStreamingAssets _loader{"unused"};
    AddonName _name;
    AddonShortDescription _short;
    AddonTextFill _text;
};

// `count` instant records; `loaded` collects the index of each record whose event was raised.
std::vector<std::shared_ptr<AddonPageData>> InstantRecords(int count, std::vector<int>& loaded) {
    std::vector<std::shared_ptr<AddonPageData>> records;
    for (int i = 0; i < count; ++i) {
        auto record = std::make_shared<InstantRecord>();
        // The list is captured by reference and must outlive the records, while i is captured by
        // value so each handler keeps its own index.
        record->OnAddonNameLoaded.Subscribe([&loaded, i] { loaded.push_back(i); });
        records.push_back(std::move(record));
    }
    return records;
}

// Entry i is named "addon i" and its file "addons/i", which lets a test recognise a record's
// position from its name.
std::vector<AddonPageDataElements> NamedElements(int count) {
    std::vector<AddonPageDataElements> elements(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        elements[static_cast<std::size_t>(i)].AddonName.Name = {
            {engine::SystemLanguage::English, "addon " + std::to_string(i)}};
        elements[static_cast<std::size_t>(i)].AddonFileName = "addons/" + std::to_string(i);
    }
    return elements;
}

// Keeps record order, so two draws can be compared as whole sequences and not just by their
// totals.
std::vector<RewardAdType> Kinds(const AddonPageDataStorage& storage) {
    std::vector<RewardAdType> kinds;
    for (const auto& record : storage.GetAddonPageData()) {
        kinds.push_back(record->RewardAdType);
    }
    return kinds;
}

class AddonPageDataStorageTest : public ::testing::Test {
protected:
    // Marks the thread running the test as the engine's main thread before the storage or its
    // records are used.
    void SetUp() override { engine::MainThread::SetCurrent(); }
};

struct BatchCase {
    int records;
    // Per successive call: the records it prepares, then the index it leaves.
    std::vector<std::pair<std::vector<int>, int>> calls;
};

TEST_F(AddonPageDataStorageTest, PreparesFiveRecordsPerCallInAscendingOrder) {
    const std::vector<BatchCase> cases = {
        {12, {{{0, 1, 2, 3, 4}, 5}, {{5, 6, 7, 8, 9}, 10}, {{10, 11}, 12}, {{}, 12}}},
        {0, {{{}, 0}, {{}, 0}}},
        {5, {{{0, 1, 2, 3, 4}, 5}, {{}, 5}}},
        {3, {{{0, 1, 2}, 3}, {{}, 3}}},
    };
    for (const BatchCase& batch : cases) {
        // Declared before the storage, so it is destroyed after the records whose handlers refer
        // to it.
        std::vector<int> loaded;
        // A new storage for each case starts the index at 0 again.
        AddonPageDataStorage storage;
        storage.SetAddonPageData(InstantRecords(batch.records, loaded));
        for (std::size_t call = 0; call < batch.calls.size(); ++call) {
            // Emptied before every call, so the comparison sees only the records this call
            // prepared. With 12 records the calls report five, five, two and then none, leaving
            // the index at 5, 10, 12 and 12.
            loaded.clear();
            storage.LoadPreviewInformationForNextAddonPageData();
            EXPECT_EQ(loaded, batch.calls[call].first)
                << batch.records << " records, call " << call;
            EXPECT_EQ(storage.AddonPageDataIndexToStartLoad(), batch.calls[call].second)
                << batch.records << " records, call " << call;
        }
    }
}

TEST_F(AddonPageDataStorageTest, SetKeysMakesOneLocalRecordPerEntryInOrderAndKeepsTheIndex) {
    AddonPageDataStorage storage;
    storage.SetKeys(NamedElements(7));
    storage.LoadPreviewInformationForNextAddonPageData();
    // Of seven records the first call prepares five, which gives a nonzero index to carry into the
    // second SetKeys.
    ASSERT_EQ(storage.AddonPageDataIndexToStartLoad(), 5);

    // Shorter than the index on purpose: the records are replaced by three new ones while the
    // index stays at 5, past their end.
    storage.SetKeys(NamedElements(3));
    ASSERT_EQ(storage.GetAddonPageData().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const AddonPageData& record = *storage.GetAddonPageData()[static_cast<std::size_t>(i)];
        EXPECT_EQ(record.GetAddonName().Name.at(0).Item, "addon " + std::to_string(i));
        EXPECT_TRUE(record.IsPreviewInformationLoaded());
    }
    EXPECT_EQ(storage.AddonPageDataIndexToStartLoad(), 5) << "SetKeys does not reset the index";
}

TEST_F(AddonPageDataStorageTest, DrawsEachKindWithEqualChanceFromANewGeneratorPerCall) {
    std::uint64_t seed = 0;
    // The seed source counts up from a variable the test holds, so draws are repeatable and the
    // test can rewind them.
    AddonPageDataStorage storage([&seed] { return ++seed; });
    const auto elements = NamedElements(2000);

    storage.SetKeys(elements);
    const auto first = Kinds(storage);
    const auto rewarded = std::ranges::count(first, RewardAdType::RewardAd);
    // An even chance over 2000 records gives about 1000, with a standard deviation near 22. The
    // limits of 900 and 1100 therefore leave more than four deviations on each side, and the
    // controlled seed keeps the outcome the same on every run.
    EXPECT_GT(rewarded, 900);
    EXPECT_LT(rewarded, 1100);

    storage.SetKeys(elements);
    EXPECT_NE(Kinds(storage), first) << "a second call draws again";

    // Rewinding the counter makes the next SetKeys start from the seed the first one received, so
    // the whole sequence must repeat.
    seed = 0;
    storage.SetKeys(elements);
    EXPECT_EQ(Kinds(storage), first) << "the same seed gives the same kinds";
}

TEST_F(AddonPageDataStorageTest, CancelAllImageLoadingCancelsEveryPictureInAscendingOrder) {
    InstantRecord record(3);
    // This method comes from the base class, which has to take the count of 3 from ImagesCount and
    // call the overridden CancelImageLoading for 0, 1 and 2.
    record.CancelAllImageLoading();
    EXPECT_EQ(record.cancelledImages, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace catalogue
