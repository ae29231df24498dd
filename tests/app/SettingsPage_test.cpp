// The settings page with its shipped view: its header button opens the side menu over it, and the
// choosers on it change the language and the sound by themselves, also on a reused view.

#include "app/SettingsPage.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/MainMenuCreator.h"
#include "app/MainMenuPage.h"
#include "app/MainMenuPool.h"
#include "app/SettingsCreator.h"
#include "app/SettingsPool.h"
#include "app/views/MainMenuPageView.h"
#include "app/views/SettingsPageView.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prefs/AudioMuteChanger.h"
#include "prefs/language/NowLanguage.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/PagesScene.h"
#include "tests/support/PointerGestures.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

// Each test starts with a host page alone on the stack, and Open puts the settings page over it.
// The mute state is shared by the whole process, so it is set on both sides of a test.
class SettingsPageTest : public testing::LanguageFixture,
                         protected engine::testing::PointerGestures {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        AudioMuteChanger::Instance().SetIsMute(false);
        world = std::make_unique<testing::PagesScene>();
        world->AddPool<SettingsPool, SettingsCreator>("SettingsPool", SettingsPageViewTemplate());
        world->AddPool<MainMenuPool, MainMenuCreator>("MainMenuPool", MainMenuPageViewTemplate());
        host = world->OpenHost();
        world->Settle();
    }
    // The pages and their world go first, so errors reported while they are torn down are still
    // caught by the check on the list. Its front() is evaluated only if that check fails, so an
    // empty list is never read. The base fixture closes last, mirroring SetUp.
    void TearDown() override {
        host.reset();
        world.reset();
        AudioMuteChanger::Instance().SetIsMute(false);
        engine::AudioSystem::SetVolume(1.0f);
        EXPECT_TRUE(reported.empty()) << reported.front();
        LanguageFixture::TearDown();
    }
    void Frame() override { world->Frame(); }

    std::shared_ptr<SettingsPage> Open() {
        auto page = std::make_shared<SettingsPage>(world->stack);
        world->stack.ShowPageLast(page);
        world->Settle();
        return page;
    }
    // Dereferences the search result directly, so a settings view must be in the scene; call it
    // after Open.
    engine::GameObject& View() { return *world->scene.Find("SettingsPage"); }
    std::string TextOf(const char* name) {
        return View().Find(name)->GetComponent<engine::Text>()->GetText();
    }
    // Taps the centre of the object's world rectangle, so the press goes through the pointer path
    // instead of calling the control.
    void TapOn(const char* name) {
        Tap(View().Find(name)->Transform().WorldRect().Center());
        world->Settle();
    }

    std::unique_ptr<testing::PagesScene> world;
    std::shared_ptr<testing::FakeSimplePage> host;
};

TEST_F(SettingsPageTest, TheHeaderButtonOpensTheMenuOverThePage) {
    auto page = Open();
    ASSERT_FALSE(host->View().CanvasGroup()->BlocksRaycasts());

    TapOn("MenuButton");

    // Host, settings page and menu: the menu is added on top and the settings page stays alive
    // beneath it.
    EXPECT_EQ(world->stack.Count(), 3);
    EXPECT_NE(std::dynamic_pointer_cast<MainMenuPage>(world->stack.Top()), nullptr);
    EXPECT_TRUE(page->IsInStack());
    EXPECT_FALSE(page->IsDisposed());
}

TEST_F(SettingsPageTest, TheLanguageChooserChangesTheLanguageAndThePageFollows) {
    Open();
    auto* dropdown = View().Find("LanguageDropdown")->GetComponent<engine::Dropdown>();
    ASSERT_EQ(dropdown->Options().size(), 2u);
    // The value is a position among the options: 0 is English and 1 is Indonesian.
    EXPECT_EQ(dropdown->Value(), 0);

    TapOn("LanguageDropdown");
    ASSERT_TRUE(dropdown->IsExpanded());
    // Names count from zero, so "Item 1" is the second option, and the item is looked up in the
    // list that the tap expanded.
    engine::GameObject* second = dropdown->ListObject()->Find("Item 1");
    ASSERT_NE(second, nullptr);
    Tap(second->Transform().WorldRect().Center());
    world->Settle();

    EXPECT_EQ(NowLanguage::Instance().Language(), SystemLanguage::Indonesian);
    // The stored number is the language's own value, not the position 1 chosen in the dropdown.
    EXPECT_EQ(StoredLanguage(), 20);
    // The title is looked up inside the header, then the labels in the body are read, so both
    // parts of the page must have followed the change.
    EXPECT_EQ(View().Find("Header")->Find("Title")->GetComponent<engine::Text>()->GetText(),
              "Pengaturan");
    EXPECT_EQ(TextOf("MuteLabel"), "Bisukan suara");
    EXPECT_EQ(TextOf("SoundState"), "Suara menyala");
}

TEST_F(SettingsPageTest, TheMuteSwitchSilencesTheAppAndShowsIt) {
    Open();
    auto* speaker = View().Find("Speaker")->GetComponent<engine::Image>();
    // Kept to compare against: muting must swap this sprite, and the second tap must bring the
    // very same one back.
    const auto sounding = speaker->GetSprite();
    EXPECT_EQ(TextOf("SoundState"), "Sounds are on");

    TapOn("MuteSwitch");

    EXPECT_TRUE(AudioMuteChanger::Instance().IsMute());
    EXPECT_TRUE(View().Find("MuteSwitch")->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_EQ(TextOf("SoundState"), "Sounds are off");
    EXPECT_NE(speaker->GetSprite(), sounding);

    TapOn("MuteSwitch");
    EXPECT_FALSE(AudioMuteChanger::Instance().IsMute());
    EXPECT_EQ(speaker->GetSprite(), sounding);
}

TEST_F(SettingsPageTest, AReusedViewStillFollowsTheLanguageAndTheSound) {
    auto first = Open();
    // The address is taken while the first page is open, so the next opening can be compared with
    // it.
    engine::GameObject* view = &View();
    first->OnEscape();
    world->Settle();
    // Both settings change while the view has no page, so the values read after the second opening
    // prove that it caught up with changes made in between.
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    AudioMuteChanger::Instance().SetIsMute(true);

    Open();

    EXPECT_EQ(&View(), view) << "the view was not reused";
    // Position 1 is Indonesian, set through NowLanguage and not through this dropdown.
    EXPECT_EQ(View().Find("LanguageDropdown")->GetComponent<engine::Dropdown>()->Value(), 1);
    EXPECT_TRUE(View().Find("MuteSwitch")->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_EQ(TextOf("SoundState"), "Suara mati");
}

}  // namespace
}  // namespace catalogue
