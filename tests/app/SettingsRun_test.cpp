// The real app, headless and scripted, in this process, with the settings page opened over the
// catalogue list once the list shows (the side menu that leads there is not part of this run; the
// consent is stored already and no ad fills, so the list comes when the start-up wait runs out):
// the page reads right, its language chooser relabels it, its switch mutes the app, its header
// button leads back to the list.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/AppScene.h"
#include "app/SettingsPage.h"
#include "app/framework/PageStack.h"
#include "app/framework/PageTypeName.h"
#include "engine/core/Component.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Application.h"
#include "pages/AddonsListPage.h"
#include "prefs/AudioMuteChanger.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;

// Waits frame by frame until a list page is on top, then opens the settings page over it. The flag
// makes this happen once: the script goes back to the list at its end, and without the flag that
// would open the settings again.
class SettingsOverTheList : public engine::Component {
protected:
    void Update() override {
        PageStack& stack = PageStack::MainPageStack();
        if (!_opened && std::dynamic_pointer_cast<AddonsListPage>(stack.Top())) {
            _opened = true;
            stack.ShowPageLast(std::make_shared<SettingsPage>(stack));
        }
    }

private:
    bool _opened = false;
};

TEST(SettingsRunTest, TheSettingsPageWorksInTheApp) {
    // The process id keeps runs that overlap apart, and removing the folder first clears what an
    // earlier process with the same id may have left.
    const fs::path folder =
        fs::temp_directory_path() / ("settings-run-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);
    const std::string page = "*/SettingsPage/SafeZone";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the app opens it. The steps depend on each other: the language is switched
    // before the sound, so the muted label is expected in Indonesian, and the list title at the
    // end is checked in that language too.
    std::ofstream(folder / "run.script")
        << "wait visible " << page << "/Body/SoundCard/MuteSwitch 12\n"
        << "wait seconds 0.5\n"
        << "expect page SettingsPage\n"
        << "expect text " << page << "/Header/Title Settings\n"
        << "expect text " << page << "/Body/LanguageCard/LanguageDropdown/Caption English\n"
        << "expect text " << page << "/Body/SoundCard/SoundState \"Sounds are on\"\n"
        << "screenshot " << (folder / "settings.png").string() << "\n"
        << "tap " << page << "/Body/LanguageCard/LanguageDropdown\n"
        << "wait frames 2\n"
        << "screenshot " << (folder / "settings-languages.png").string() << "\n"
        << "tap \"LanguageDropdown List/*/Item 1\"\n"
        << "wait frames 2\n"
        << "expect text " << page << "/Header/Title Pengaturan\n"
        << "expect text " << page << "/Body/LanguageCard/LanguageDropdown/Caption "
        << "\"Bahasa Indonesia\"\n"
        << "tap " << page << "/Body/SoundCard/MuteSwitch\n"
        << "wait frames 2\n"
        << "expect text " << page << "/Body/SoundCard/SoundState \"Suara mati\"\n"
        << "screenshot " << (folder / "settings-id-muted.png").string() << "\n"
        << "tap " << page << "/Header/MenuButton\n"
        << "wait seconds 1\n"
        << "expect page MainMenuPage\n"
        << "tap */MainMenuPage/Drawer/SafeZone/BackButton\n"
        << "wait seconds 1\n"
        << "expect page SettingsPage\n"
        << "back\n"
        << "wait seconds 1\n"
        << "expect page AddonsListPage\n"
        << "expect text */AddonsListPage/SafeZone/Header/Title Add-on\n"
        << "quit\n";

    fs::create_directories(folder / "data");
    // Written before the application is constructed, so the stored consent is in place when the
    // preferences are first read.
    std::ofstream(folder / "data" / "prefs.json")
        << R"({"strings": {"IsAdmobNpa": "0", "IsVendorAdsConsent": "true"}})";
    engine::ApplicationOptions options;
    options.mode = engine::RunMode::Headless;
    options.script = folder / "run.script";
    options.dataDir = folder / "data";
    options.language = engine::SystemLanguage::English;
    options.renderScale = 0.25f;
    {
        // The inner scope destroys the application before the mute state is checked and the folder
        // with its data is deleted.
        engine::Application app(options);
        // Run gets a callback that sets up the scene, and its result of 0 stands for a script that
        // passed every step.
        EXPECT_EQ(app.Run([](engine::Application& running) {
            running.AddShutdownCallback(ReleasePages);
            running.AddScriptQuery("page", TopPageTypeName);
            AppSceneOptions scene;
            scene.ads.fill = sdk::FillMode::Never;
            BuildAppScene(running.GetScene(), scene);
            // Added after the app's own scene is built, next to it, so the app itself needs no
            // change for this test.
            running.GetScene()
                .CreateObject("SettingsOverTheList")
                .AddComponent<SettingsOverTheList>();
        }),
                  0);
    }
    // The mute state lives in a process-wide instance, so it can still be read after the
    // application is gone, and it has to be reset for tests that run later in the same process.
    EXPECT_TRUE(AudioMuteChanger::Instance().IsMute()) << "the switch did not mute the app";
    AudioMuteChanger::Instance().SetIsMute(false);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace catalogue
