/*
 * Types, taps and presses keys in a small UI scene and checks a text field's value, caret, focus
 * and how far its text slides. The fixture wires the field to a value label, a placeholder and a
 * caret that is a child of that label, and records the values the field reports. The edit cases
 * are data: a starting text, steps replayed through the fixture, then the expected value and
 * caret. Caret positions are byte offsets into UTF-8 text, so one letter can move them by several.
 */
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/TextMeasurer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

class TextFieldTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject& canvas = MakeCanvas("canvas");
        // Covers x 100 to 700 and y 100 to 200, so a tap at (300, 150) lands inside it.
        GameObject& box = MakeRect("field", canvas, {100, 100, 600, 100});
        box.AddComponent<Image>();
        field = box.AddComponent<TextField>();
        field->valueText = MakeRect("value", box, {0, 0, 600, 100}).AddComponent<Text>();
        field->placeholderText =
            MakeRect("placeholder", box, {0, 0, 600, 100}).AddComponent<Text>();
        GameObject& caret = MakeRect("caret", field->valueText->Object(), {0, 0, 4, 60});
        field->caret = caret.AddComponent<Image>();
        field->OnValueChanged.Subscribe(
            [this](const std::string& value) { values.push_back(value); });
        Frame();
    }

    void Type(const std::string& text) {
        Input::AddText(text);
        Frame();
    }
    void Backspace() { Press(Key::Backspace); }
    void Press(Key key, bool withCtrl = false) {
        // Ctrl goes down before the key and comes up after the frame, so both are held while the
        // field handles the key. No frame runs after the releases; the next input's frame picks
        // them up.
        if (withCtrl) {
            Input::PressKey(Key::Ctrl);
        }
        Input::PressKey(key);
        Frame();
        Input::ReleaseKey(key);
        if (withCtrl) {
            Input::ReleaseKey(Key::Ctrl);
        }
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
    // Two entries only: the text typed before the tap reported nothing, and each Type call counts
    // as one change, not one per letter.
    EXPECT_EQ(values, (std::vector<std::string>{"Caf", "Café"}));
    EXPECT_EQ(field->valueText->GetText(), "Café");
    EXPECT_TRUE(field->caret->Object().ActiveSelf());
    field->Blur();
    EXPECT_FALSE(Input::IsTextInputWanted());
    EXPECT_EQ(field->valueText->GetText(), "Café");
    EXPECT_FALSE(field->caret->Object().ActiveSelf());
}

TEST_F(TextFieldTest, BackspaceRemovesAWholeCharacterAndControlsBecomeSpaces) {
    field->Focus();
    Type("né");
    Backspace();
    EXPECT_EQ(field->Value(), "n");
    // The first of these two presses empties the value; the second meets an empty field, which
    // must stay empty.
    Backspace();
    Backspace();
    EXPECT_EQ(field->Value(), "");
    Type("a\nb\tc");
    EXPECT_EQ(field->Value(), "a b c");
}

TEST_F(TextFieldTest, KeepsAtMostItsLengthAndLetsTheKeyboardGoWhenHidden) {
    field->Focus();
    // One-byte letters, so that size(), which counts bytes, can be compared with a limit in
    // characters.
    Type(std::string(TextField::MaxCharacters + 10, 'x'));
    EXPECT_EQ(field->Value().size(), TextField::MaxCharacters);
    field->Object().SetActive(false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::IsTextInputWanted());
}

TEST_F(TextFieldTest, AValueLongerThanItsLabelSlidesToKeepTheCaretOnIt) {
    field->Focus();
    const float advance = TextMeasurer::Current().MeasureWidth("x", FontStyle{.pixelSize = 40.0f});
    // The advance was measured at 40 pixels, so the sums below hold only if the label uses that
    // size too.
    ASSERT_EQ(field->valueText->FontSize(), 40.0f);
    // Twice the label's 600 pixels.
    const auto count = static_cast<std::size_t>(1200.0f / advance);
    // Rounding down leaves the text less than one advance short of 1200. The slide is its width
    // minus 600, hence the tolerance of one advance below. The count must stay within
    // MaxCharacters, or the field would cut the text.
    Type(std::string(count, 'x'));
    const auto caretInside = [this] {
        const Rect box = field->Transform().WorldRect();
        const float x = field->caret->Transform().Position().x;
        return x >= box.x - 0.5f && x <= box.Max().x + 0.5f;
    };
    EXPECT_NEAR(field->ScrolledX(), 600.0f, advance);
    EXPECT_TRUE(caretInside());
    // The label still lies over the field, so it is drawn there.
    EXPECT_NEAR(field->valueText->Transform().WorldRect().Max().x,
                field->Transform().WorldRect().Max().x, 0.5f);
    Press(Key::Home);
    EXPECT_EQ(field->ScrolledX(), 0.0f);
    EXPECT_TRUE(caretInside());
    Press(Key::Right);
    EXPECT_EQ(field->ScrolledX(), 0.0f) << "slid though the caret was on the label";
    field->SetValue("short");
    EXPECT_EQ(field->ScrolledX(), 0.0f);
}

// A decomposed "ñ": n and the combining tilde.
const std::string Tilde = "n\xCC\x83";

// One step of an edit: a key (with Ctrl or not) or text typed at the caret.
struct Step {
    Key key = Key::Enter;
    bool ctrl = false;
    // Text that is not empty takes precedence: the test types it and ignores the key, so the
    // Key::Enter filled in by Typed is not pressed. An empty text would turn such a step into an
    // Enter press.
    std::string text;
};
Step Press(Key key) {
    return {key, false, {}};
}
Step Ctrl(Key key) {
    return {key, true, {}};
}
Step Typed(std::string text) {
    return {Key::Enter, false, std::move(text)};
}

// Typed `start`, then `steps`: the value and the caret's byte offset after them.
struct EditCase {
    const char* name;
    std::string start;
    std::vector<Step> steps;
    std::string value;
    std::size_t caret;
};

class TextFieldEditTest : public TextFieldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(TextFieldEditTest, EditsAtTheCaret) {
    const EditCase& edit = GetParam();
    field->Focus();
    // Leaves the caret at the end of the text, where the first step finds it.
    Type(edit.start);
    for (const Step& step : edit.steps) {
        if (!step.text.empty()) {
            Type(step.text);
        } else {
            // Names the fixture's method, which presses the key in the scene; the free Press only
            // builds a Step.
            TextFieldTest::Press(step.key, step.ctrl);
        }
    }
    EXPECT_EQ(field->Value(), edit.value);
    EXPECT_EQ(field->CaretPosition(), edit.caret);
    // The caret stands after the text before it.
    const float before =
        TextMeasurer::Current().MeasureWidth(std::string_view(edit.value).substr(0, edit.caret),
                                             FontStyle{.pixelSize = field->valueText->FontSize()});
    EXPECT_NEAR(field->caret->Transform().AnchoredPosition().x, before, 0.01f);
}

// In ACombiningMarkMovesWithItsLetter the text is 8 bytes long with Tilde at bytes 2 to 4. The
// caret goes 8, 7, 6, 5, 2, crossing letter and mark together, and Right brings it back to 5. In
// PastedTextGoesInAtTheCaret, Left goes from 4 to 3 and two characters of three bytes each make 9.
// CtrlLeftGoesToWordStarts goes 16, 12, 6, and the typed bracket makes 7. In the full field the
// typed letter is refused, so the caret stays at 0.
INSTANTIATE_TEST_SUITE_P(
    TextField, TextFieldEditTest,
    ::testing::Values(
        EditCase{"LeftStepsOverATwoByteLetter", "café", {Press(Key::Left), Typed("X")}, "cafXé", 4},
        EditCase{
            "BackspaceBeforeTheCaret", "café", {Press(Key::Left), Press(Key::Backspace)}, "caé", 2},
        EditCase{"DeleteAfterTheCaretTakesTheWholeLetter",
                 "café",
                 {Press(Key::Left), Press(Key::Delete)},
                 "caf",
                 3},
        EditCase{"HomeThenDelete", "café", {Press(Key::Home), Press(Key::Delete)}, "afé", 0},
        EditCase{"DeleteAtTheEndDoesNothing", "café", {Press(Key::Delete)}, "café", 5},
        EditCase{"NoStepPastEitherEnd",
                 "é",
                 {Press(Key::Home), Press(Key::Left), Press(Key::End), Press(Key::Right)},
                 "é",
                 2},
        EditCase{"ACombiningMarkMovesWithItsLetter",
                 "ma" + Tilde + "ana",
                 {Press(Key::End), Press(Key::Left), Press(Key::Left), Press(Key::Left),
                  Press(Key::Left), Press(Key::Right)},
                 "ma" + Tilde + "ana",
                 5},
        EditCase{"DeleteTakesALetterWithItsMark",
                 "ma" + Tilde + "ana",
                 {Press(Key::Home), Press(Key::Right), Press(Key::Right), Press(Key::Delete)},
                 "maana",
                 2},
        EditCase{"BackspaceTakesALetterWithItsMark", "a" + Tilde, {Press(Key::Backspace)}, "a", 1},
        EditCase{"CtrlLeftGoesToWordStarts",
                 "Dunia Bawah Laut",
                 {Ctrl(Key::Left), Ctrl(Key::Left), Typed("[")},
                 "Dunia [Bawah Laut",
                 7},
        EditCase{"CtrlRightGoesToWordEnds",
                 "Dunia Bawah Laut",
                 {Press(Key::Home), Ctrl(Key::Right), Ctrl(Key::Right), Typed("!")},
                 "Dunia Bawah! Laut",
                 12},
        EditCase{"CtrlBackspaceTakesTheWordBefore",
                 "Dunia Bawah Laut",
                 {Ctrl(Key::Backspace)},
                 "Dunia Bawah ",
                 12},
        EditCase{
            "PastedTextGoesInAtTheCaret", "añb", {Press(Key::Left), Typed("日本")}, "añ日本b", 9},
        EditCase{"UpAndDownGoToTheEnds",
                 "ñu",
                 {Press(Key::Up), Typed("<"), Press(Key::Down), Typed(">")},
                 "<ñu>",
                 5},
        EditCase{"AFullFieldTakesNoMoreAtTheCaret",
                 std::string(TextField::MaxCharacters, 'x'),
                 {Press(Key::Home), Typed("ñ")},
                 std::string(TextField::MaxCharacters, 'x'),
                 0}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
