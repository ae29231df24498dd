// The end of the start-up wait as seen from outside: the first interstitial is already on screen
// when the storage draws its records, and both the ad and every record are there when the list's
// view is built, so the list opens under the ad with all of its records.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ApplicationStarter.h"
#include "app/StartLoadingPage.h"
#include "app/StartLoadingPageCreator.h"
#include "app/StartLoadingPagePool.h"
#include "app/views/StartLoadingPageView.h"
#include "data/AddonPageDataElementsContainer.h"
#include "data/AddonPageDataStorage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "pages/AddonsListDynamicScrollRect.h"
#include "pages/AddonsListPage.h"
#include "pages/AddonsListPageCreator.h"
#include "pages/AddonsListPagePool.h"
#include "pages/views/AddonsListPageView.h"
#include "tests/ads/AdsScene.h"

namespace catalogue::testing {
namespace {

// Builds list views as the shipped creator does, first telling the test that it does.
class WatchedListCreator : public AddonsListPageCreator {
public:
    std::function<void()> onCreate;

    AddonsListPageElementsContainer& Create() override {
        if (onCreate) {
            onCreate();
        }
        return AddonsListPageCreator::Create();
    }
};

class StarterSuccessOrderTest : public ::testing::Test {
protected:
    StarterSuccessOrderTest() : ads(sdk::FillMode::Always) {
        ads.AddPool<StartLoadingPagePool, StartLoadingPageCreator>("StartPages",
                                                                   StartLoadingPageViewTemplate());
        ads.AddPool<AddonsListPagePool, WatchedListCreator>("ListPages",
                                                            AddonsListPageViewTemplate());
        ResetStorage();
    }
    ~StarterSuccessOrderTest() override { ResetStorage(); }

    static void ResetStorage() {
        AddonPageDataStorage& storage = AddonPageDataStorage::Instance();
        storage.SetAddonPageData({});
        storage.SetAddonPageDataIndexToStartLoad(0);
        storage.SetSeedSource([] { return 1u; });
    }

    std::string AdState() const { return ads.screen->Shown() != nullptr ? "ad up" : "no ad"; }

    AdsScene ads;
};

TEST_F(StarterSuccessOrderTest, TheAdComesFirstThenTheRecordsThenTheList) {
    engine::Prefs::Instance().SetString("IsAdmobNpa", "0");
    std::vector<std::string> seen;
    AddonPageDataStorage& storage = AddonPageDataStorage::Instance();
    // The storage seeds its draw of unlock kinds once per fill: the moment the records arrive.
    storage.SetSeedSource([&] {
        seen.push_back("records drawn, " + AdState());
        return 1u;
    });
    ads.scene.Find("ListPages")->GetComponent<WatchedListCreator>()->onCreate = [&] {
        seen.push_back("list built, " + AdState() + ", " +
                       std::to_string(storage.GetAddonPageData().size()) + " records");
    };
    auto* records =
        ads.scene.CreateObject("Records").AddComponent<AddonPageDataElementsContainer>();
    for (const char* name : {"First", "Second", "Third"}) {
        AddonPageDataElements record;
        record.AddonName.Name = {{engine::SystemLanguage::English, name}};
        record.PreviewImage =
            PackagedSprite(engine::Sprite::Create(engine::Texture::Create(1, 1, {1, 2, 3, 255})));
        records->AddonPagesDataElements.push_back(std::move(record));
    }
    AdsController& controller = ads.AddAdsController(Settings(true, false));
    auto* starter = ads.scene.CreateObject("Starter").AddComponent<ApplicationStarter>();
    starter->adsController = &controller;
    starter->addonPagesDataElementsContainer = records;
    ads.Frame();
    ASSERT_NE(std::dynamic_pointer_cast<StartLoadingPage>(PageStack::MainPageStack().Top()),
              nullptr);
    EXPECT_TRUE(seen.empty());

    ads.Seconds(1.1f);  // the ad loads at 1 s; the wait sees it at the end of its first second

    EXPECT_EQ(seen,
              (std::vector<std::string>{"records drawn, ad up", "list built, ad up, 3 records"}));
    auto list = std::dynamic_pointer_cast<AddonsListPage>(PageStack::MainPageStack().Top());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ElementsContainer().AddonsScrollRect().DataSource().size(), 3u);
}

}  // namespace
}  // namespace catalogue::testing
