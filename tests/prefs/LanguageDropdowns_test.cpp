/*
 * Exercises the text and picture language choosers of a drop-down against the process-wide
 * NowLanguage. Make builds a chooser, runs its start and forgets the changes heard so far, so
 * `changes` holds what the test itself causes. The tests then act on one side, by choosing an
 * entry or setting the language, and check the other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "prefs/LanguageSpriteDropdown.h"
#include "prefs/LanguageTextDropdown.h"
#include "tests/prefs/LanguageFixture.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

class LanguageDropdownsTest : public testing::LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        // Subscribed after the base has set English, so that setup step is not recorded.
        _recorder = NowLanguage::Instance().OnLanguageChange.Subscribe(
            [this](SystemLanguage language) { changes.push_back(language); });
    }
    void TearDown() override {
        // NowLanguage outlives the test and the handler captures this fixture, so leaving it
        // subscribed would call into a destroyed object.
        NowLanguage::Instance().OnLanguageChange.Unsubscribe(_recorder);
        LanguageFixture::TearDown();
    }

    // A drop-down with a chooser of type T on it, started; `configure` sets the scene data.
    template <class T>
    engine::Dropdown& Make(const std::function<void(T&)>& configure = {}) {
        // The scene data is set inside the builder, so it is in place before RunStarts lets the
        // chooser fill its drop-down.
        engine::GameObject& object =
            scene.Instantiate([&](engine::Scene& into, engine::GameObject*) -> engine::GameObject& {
                engine::GameObject& made = into.CreateObject("language");
                made.AddComponent<engine::Dropdown>();
                T* chooser = made.AddComponent<T>();
                if (configure) {
                    configure(*chooser);
                }
                return made;
            });
        scene.RunStarts();
        // Drops changes from before and during the start, such as a language the test set before
        // calling Make.
        changes.clear();
        return *object.GetComponent<engine::Dropdown>();
    }

    engine::Scene scene;
    std::vector<SystemLanguage> changes;

private:
    engine::Event<SystemLanguage>::Subscription _recorder;
};

TEST_F(LanguageDropdownsTest, NamesTheOfferedLanguagesInTheirOwnLanguage) {
    engine::Dropdown& dropdown = Make<LanguageTextDropdown>();
    ASSERT_EQ(dropdown.Options().size(), 2u);
    EXPECT_EQ(dropdown.Options()[0].text, "English");
    EXPECT_EQ(dropdown.Options()[1].text, "Bahasa Indonesia");
    // Names exist for languages beyond the two offered ones, so DisplayName is asked directly
    // here.
    EXPECT_EQ(LanguageTextDropdown::DisplayName(SystemLanguage::Russian), "Русский");
    EXPECT_EQ(LanguageTextDropdown::DisplayName(SystemLanguage::Polish), "Polska");
}

TEST_F(LanguageDropdownsTest, StartsOnTheCurrentLanguageAndFollowsChanges) {
    // Set before the chooser exists, so its start has to move the drop-down to 1; a value left at
    // 0 would fail the next check.
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    engine::Dropdown& dropdown = Make<LanguageTextDropdown>();
    EXPECT_EQ(dropdown.Value(), 1);
    NowLanguage::Instance().SetLanguage(SystemLanguage::English);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(changes, std::vector{SystemLanguage::English}) << "following raises no change back";
}

TEST_F(LanguageDropdownsTest, ChoosingAnEntrySetsAndStoresItsLanguage) {
    engine::Dropdown& dropdown = Make<LanguageTextDropdown>();
    dropdown.SetValue(1);
    EXPECT_EQ(NowLanguage::Instance().Language(), SystemLanguage::Indonesian);
    // 20 is the number stored for Indonesian, not its position 1 in the list.
    EXPECT_EQ(StoredLanguage(), 20);
    EXPECT_EQ(changes, std::vector{SystemLanguage::Indonesian});
}

TEST_F(LanguageDropdownsTest, ChoosingTheCurrentLanguageRaisesNothing) {
    engine::Dropdown& dropdown = Make<LanguageTextDropdown>();
    // Both routes are tried: choosing the entry already selected and setting the language already
    // in force.
    dropdown.SetValue(0);
    NowLanguage::Instance().SetLanguage(SystemLanguage::English);
    EXPECT_TRUE(changes.empty());
}

TEST_F(LanguageDropdownsTest, PictureEntriesFollowTheOfferedOrder) {
    const auto english = std::make_shared<engine::Sprite>();
    const auto indonesian = std::make_shared<engine::Sprite>();
    engine::Dropdown& dropdown = Make<LanguageSpriteDropdown>([&](LanguageSpriteDropdown& chooser) {
        // Listed in the reverse of the offered order, so copying the list as it stands would put
        // the pictures on the wrong entries.
        chooser.dropdownSprites = {{SystemLanguage::Indonesian, indonesian},
                                   {SystemLanguage::English, english}};
    });
    ASSERT_EQ(dropdown.Options().size(), 2u);
    EXPECT_EQ(dropdown.Options()[0].image, english);
    EXPECT_EQ(dropdown.Options()[1].image, indonesian);
    dropdown.SetValue(1);
    EXPECT_EQ(changes, std::vector{SystemLanguage::Indonesian});
}

TEST_F(LanguageDropdownsTest, BadPictureListsAreReportedByName) {
    const auto picture = std::make_shared<engine::Sprite>();
    // One list lacks an offered language, the other has both but repeats English.
    const struct {
        std::vector<LocalizedSprite> pictures;
        const char* expected;
    } cases[] = {
        {{{SystemLanguage::English, picture}}, "no picture for Indonesian"},
        {{{SystemLanguage::English, picture},
          {SystemLanguage::Indonesian, picture},
          {SystemLanguage::English, picture}},
         "English twice"},
    };
    for (const auto& test : cases) {
        // Reports would otherwise add up over the rounds. Choosers of earlier rounds stay in the
        // scene, and the single report expected below shows that they do not report again.
        reported.clear();
        engine::Dropdown& dropdown = Make<LanguageSpriteDropdown>(
            [&](LanguageSpriteDropdown& chooser) { chooser.dropdownSprites = test.pictures; });
        ASSERT_EQ(reported.size(), 1u);
        // 'language' is the name Make gives the object, so the report tells which object has the
        // bad list.
        EXPECT_NE(reported[0].find("'language'"), std::string::npos) << reported[0];
        EXPECT_NE(reported[0].find(test.expected), std::string::npos) << reported[0];
        // A bad list leaves the drop-down empty instead of partly filled.
        EXPECT_TRUE(dropdown.Options().empty());
    }
}

TEST_F(LanguageDropdownsTest, AChooserWithoutADropdownIsReported) {
    // Built by hand because Make always adds a drop-down. The failure inside the start hook
    // reaches `reported`, not this test as an exception.
    scene.CreateObject("alone").AddComponent<LanguageTextDropdown>();
    scene.RunStarts();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("has no drop-down"), std::string::npos) << reported[0];
}

}  // namespace
}  // namespace catalogue
