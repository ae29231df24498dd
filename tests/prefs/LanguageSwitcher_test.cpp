/*
 * Checks that a language switcher builds one button per language from a template, that a click on
 * a button changes the process-wide NowLanguage, and that an optional mark shows on the current
 * language's button. Make fills in the switcher inside an instantiation callback and then runs the
 * scene's starts, so tests receive it with its buttons built. The buttons come out as English,
 * then Indonesian, and the tests address them by that position. They also rely on the fixture
 * having set the language to English beforehand.
 */
#include "prefs/LanguageSwitcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/prefs/LanguageFixture.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

// A button with its picture on a child, as a flag button would be built.
engine::GameObject& FlagButton(engine::Scene& scene, engine::GameObject* parent) {
    // The parameters and return type are those of an ObjectTemplate, so the function itself can be
    // passed to Make.
    engine::GameObject& button = scene.CreateObject("flag", parent);
    button.AddComponent<engine::Button>();
    scene.CreateObject("picture", &button).AddComponent<engine::Image>();
    return button;
}

class LanguageSwitcherTest : public testing::LanguageFixture {
protected:
    // An empty markName leaves the switcher without a mark. The template is moved into the
    // switcher, so the callback is good for one instantiation.
    LanguageSwitcher& Make(engine::ObjectTemplate buttonTemplate, std::string markName = "") {
        engine::GameObject& object =
            scene.Instantiate([&](engine::Scene& into, engine::GameObject*) -> engine::GameObject& {
                engine::GameObject& made = into.CreateObject("switcher");
                auto* switcher = made.AddComponent<LanguageSwitcher>();
                // Listed with Indonesian first, while the buttons are expected with English first:
                // their order does not come from this list.
                switcher->dropdownSprites = {{SystemLanguage::Indonesian, indonesian},
                                             {SystemLanguage::English, english}};
                switcher->languageTemplate = std::move(buttonTemplate);
                switcher->chosenMarkName = markName;
                return made;
            });
        // The fields above have to be set before the starts run, as the tests read the finished
        // buttons right after this.
        scene.RunStarts();
        return *object.GetComponent<LanguageSwitcher>();
    }

    // Two separate empty sprites: they are told apart by pointer, not by content.
    std::shared_ptr<engine::Sprite> english = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> indonesian = std::make_shared<engine::Sprite>();
    engine::Scene scene;
};

TEST_F(LanguageSwitcherTest, MakesOnePictureButtonPerLanguageUnderItself) {
    LanguageSwitcher& switcher = Make(FlagButton);
    const auto& buttons = switcher.LanguageButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // Holds the sprites in button order, English at 0 and Indonesian at 1. The picture sits on a
    // child object, hence the search among children below.
    const std::shared_ptr<engine::Sprite>* expected[] = {&english, &indonesian};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_TRUE(buttons[i]);
        EXPECT_EQ(buttons[i]->Object().Parent(), &switcher.Object());
        EXPECT_EQ(buttons[i]->Object().GetComponentInChildren<engine::Image>()->GetSprite(),
                  *expected[i]);
    }
}

TEST_F(LanguageSwitcherTest, AClickChoosesTheButtonsLanguage) {
    LanguageSwitcher& switcher = Make(FlagButton);
    switcher.LanguageButtons()[1]->OnClick.Raise();
    EXPECT_EQ(NowLanguage::Instance().Language(), SystemLanguage::Indonesian);
    // 20 is the number of SystemLanguage::Indonesian, read back from the file.
    EXPECT_EQ(StoredLanguage(), 20);
    switcher.LanguageButtons()[0]->OnClick.Raise();
    EXPECT_EQ(NowLanguage::Instance().Language(), SystemLanguage::English);
}

TEST_F(LanguageSwitcherTest, TheChosenMarkFollowsTheCurrentLanguageWhoeverChangesIt) {
    LanguageSwitcher& switcher = Make(
        [](engine::Scene& into, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& button = FlagButton(into, parent);
            into.CreateObject("mark", &button);
            return button;
        },
        "mark");
    // Reads the active flag of each button's own mark, in button order.
    auto marked = [&] {
        std::vector<bool> shown;
        for (const auto& button : switcher.LanguageButtons()) {
            shown.push_back(button->Object().Find("mark")->ActiveSelf());
        }
        return shown;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{true, false}));
    switcher.LanguageButtons()[1]->OnClick.Raise();
    EXPECT_EQ(marked(), (std::vector<bool>{false, true}));
    // Changes the language without touching the switcher, so the mark can move back just by the
    // switcher following NowLanguage.
    NowLanguage::Instance().SetLanguageAt(0);
    EXPECT_EQ(marked(), (std::vector<bool>{true, false}));
}

// The error escapes a component hook and lands in reported. There is one report although two
// languages are configured, and no button is left in the list.
TEST_F(LanguageSwitcherTest, ATemplateWithoutAButtonIsReported) {
    LanguageSwitcher& switcher =
        Make([](engine::Scene& into, engine::GameObject* parent) -> engine::GameObject& {
            return into.CreateObject("no button", parent);
        });
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("needs a button"), std::string::npos) << reported[0];
    EXPECT_TRUE(switcher.LanguageButtons().empty());
}

}  // namespace
}  // namespace catalogue
