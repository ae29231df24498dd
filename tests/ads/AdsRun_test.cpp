// The real app, headless and scripted, in this process, with the consent stored and every ad
// filling. Enter opens the privacy-policy page over the list and Space asks for a rewarded video
// (the menu and the add-on page that do so in the app are not part of this run): the first
// interstitial is closed, closing the privacy page brings none, not even after the cooldown (it
// is no natural break), and a rewarded video counts down and, closed before its end, earns
// nothing and a box says why.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ads/AdsController.h"
#include "ads/PrivacyPolicyPage.h"
#include "ads/sdk/AdScreen.h"
#include "app/AppScene.h"
#include "app/framework/PageStack.h"
#include "app/framework/PageTypeName.h"
#include "engine/core/Input.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Application.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;

class AdsRunKeys : public engine::Component {
public:
    int rewards = 0;

protected:
    void Update() override {
        PageStack& stack = PageStack::MainPageStack();
        if (engine::Input::GetKeyDown(engine::Key::Enter)) {
            stack.ShowPageLast(std::make_shared<PrivacyPolicyPage>(stack));
        }
        if (engine::Input::GetKeyDown(engine::Key::Space)) {
            AdsController::Instance()->ShowVideoAd(
                [this](AdsResult result) { rewards += result == AdsResult::Watched ? 1 : 0; });
        }
    }
};

TEST(AdsRunTest, ThePrivacyPageCloseBringsNoInterstitialAndAnEarlyClosedVideoSaysWhyNoReward) {
    const fs::path folder = fs::temp_directory_path() / ("ads-run-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "prefs.json")
        << R"({"strings": {"IsAdmobNpa": "0", "IsVendorAdsConsent": "true"}})";
    engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);
    const std::string interstitial = "AdScreen/FullScreen/InterstitialAd";
    const std::string privacy = "*/PrivacyPolicyPage/SafeZone";
    const auto shot = [&](const char* name) { return (folder / name).string(); };
    std::ofstream(folder / "run.script")
        << "wait visible " << interstitial << "/SafeArea/CloseButton 12\n"
        << "tap " << interstitial << "/SafeArea/CloseButton\n"
        << "wait seconds 6\n"  // past the cooldown that the closed ad started
        << "key enter\nwait seconds 1\n"
        << "expect page PrivacyPolicyPage\n"
        << "expect text " << privacy << "/Header/Title \"Privacy policy\"\n"
        << "expect text " << privacy << "/ApplyButton/Caption \"Got it\"\n"
        << "screenshot " << shot("privacy.png") << "\n"
        << "tap " << privacy << "/ApplyButton\nwait seconds 1\n"
        << "expect page AddonsListPage\n"
        << "expect full-screen-ads 1\n"
        << "key enter\nwait seconds 1\n"
        << "tap " << privacy << "/ApplyButton\nwait seconds 1\n"
        << "expect page AddonsListPage\n"
        << "expect visible */AddonsListPage/SafeZone/AddonsList/Content/AddonsListCard/Name\n"
        << "key space\nwait seconds 3\n"
        << "expect text AdScreen/FullScreen/RewardedAd/SafeArea/RewardStatus/Text \"Reward in 7 "
           "s\"\n"
        << "screenshot " << shot("rewarded.png")
        << "\n"
        // Closed before its end: no reward.
        << "tap AdScreen/FullScreen/RewardedAd/SafeArea/CloseButton\nwait seconds 1\n"
        << "expect page MessageBox\n"
        << "expect text */MessageBox/Box/Title \"Video closed early\"\n"
        << "tap */MessageBox/Box/OkButton\nwait seconds 1\n"
        << "expect page AddonsListPage\nexpect full-screen-ads 2\nquit\n";

    engine::ApplicationOptions options;
    options.mode = engine::RunMode::Headless;
    options.script = folder / "run.script";
    options.dataDir = folder / "data";
    options.language = engine::SystemLanguage::English;
    options.renderScale = 0.25f;
    int rewards = -1;
    {
        engine::Application app(options);
        EXPECT_EQ(app.Run([&rewards](engine::Application& running) {
            running.AddShutdownCallback(ReleasePages);
            running.AddScriptQuery("page", TopPageTypeName);
            running.AddScriptQuery("full-screen-ads", [] {
                return std::to_string(sdk::AdScreen::Current()->PresentedCount());
            });
            AppSceneOptions scene;
            scene.ads.fill = sdk::FillMode::Always;
            BuildAppScene(running.GetScene(), scene);
            auto* keys = running.GetScene().CreateObject("AdsRunKeys").AddComponent<AdsRunKeys>();
            running.AddShutdownCallback([keys, &rewards] { rewards = keys->rewards; });
        }),
                  0);
    }
    EXPECT_EQ(rewards, 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace catalogue
