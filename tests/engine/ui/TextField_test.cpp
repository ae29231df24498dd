#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

class TextFieldTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject& canvas = MakeCanvas("canvas");
        GameObject& box = MakeRect("field", canvas, {100, 100, 600, 100});
        box.AddComponent<Image>();
        field = box.AddComponent<TextField>();
        field->valueText = MakeRect("value", box, {0, 0, 600, 100}).AddComponent<Text>();
        field->placeholderText =
            MakeRect("placeholder", box, {0, 0, 600, 100}).AddComponent<Text>();
        field->OnValueChanged.Subscribe(
            [this](const std::string& value) { values.push_back(value); });
        Frame();
    }

    void Type(const std::string& text) {
        Input::AddText(text);
        Frame();
    }
    void Backspace() {
        Input::PressKey(Key::Backspace);
        Frame();
        Input::ReleaseKey(Key::Backspace);
    }

    TextField* field = nullptr;
    std::vector<std::string> values;
};

TEST_F(TextFieldTest, TakesTextOnlyOnceFocusedByATap) {
    Type("ignored");
    EXPECT_EQ(field->Value(), "");
    EXPECT_TRUE(field->placeholderText->Object().ActiveSelf());
    Tap({300, 150});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::IsTextInputWanted());
    Type("Caf");
    Type("é");
    EXPECT_EQ(values, (std::vector<std::string>{"Caf", "Café"}));
    EXPECT_EQ(field->valueText->GetText(), "Café|");
    field->Blur();
    EXPECT_FALSE(Input::IsTextInputWanted());
    EXPECT_EQ(field->valueText->GetText(), "Café");
}

TEST_F(TextFieldTest, BackspaceRemovesAWholeCharacterAndControlsBecomeSpaces) {
    field->Focus();
    Type("né");
    Backspace();
    EXPECT_EQ(field->Value(), "n");
    Backspace();
    Backspace();
    EXPECT_EQ(field->Value(), "");
    Type("a\nb\tc");
    EXPECT_EQ(field->Value(), "a b c");
}

TEST_F(TextFieldTest, KeepsAtMostItsLengthAndLetsTheKeyboardGoWhenHidden) {
    field->Focus();
    Type(std::string(TextField::MaxCharacters + 10, 'x'));
    EXPECT_EQ(field->Value().size(), TextField::MaxCharacters);
    field->Object().SetActive(false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::IsTextInputWanted());
}

}  // namespace
}  // namespace engine
