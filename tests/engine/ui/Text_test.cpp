/*
 * Checks the label component: what it draws, which sizes it prefers, which link lies under a point
 * and when it measures its text again. The fixture installs a counting measurer as the current
 * one, and Drawn collects the text commands from a fresh draw list. Because the counter passes its
 * calls on to the fixed-width measurer, positions can be worked out by hand while the count shows
 * whether a layout was reused.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Counts measuring calls, so a test sees whether the label laid itself out again.
class CountingMeasurer final : public TextMeasurer {
public:
    float MeasureWidth(std::string_view utf8, const FontStyle& style) override {
        // Both methods add to the same counter, so a new layout shows up whichever of them it
        // uses.
        ++calls;
        return _fixed.MeasureWidth(utf8, style);
    }
    LineMetrics Metrics(const FontStyle& style) override {
        ++calls;
        return _fixed.Metrics(style);
    }
    int calls = 0;

private:
    FixedAdvanceMeasurer _fixed;
};

// A 100 x 50 label centred on (200, 300), text at 10 px (5 px glyphs, 12 px lines).
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the label exists, so the label has no chance to measure with another
        // one.
        TextMeasurer::SetCurrent(&measurer);
        GameObject& object = scene.CreateObject("label");
        object.Transform().SetSizeDelta({100, 50});
        object.Transform().SetAnchoredPosition({200, 300});
        text = object.AddComponent<Text>();
        text->SetFontSize(10);
    }
    // The current measurer is shared beyond this test and points at a member of the fixture, so it
    // has to be withdrawn before that member is destroyed.
    void TearDown() override { TextMeasurer::SetCurrent(nullptr); }

    std::vector<TextRun> Drawn(float alpha = 1.0f) {
        DrawList list;
        text->Draw(list, alpha);
        std::vector<TextRun> runs;
        for (const DrawCommand& command : list.Commands()) {
            // Other kinds of command are skipped, so the run counts in the tests concern text
            // alone.
            if (command.kind == DrawCommand::Kind::Text) {
                runs.push_back(command.text);
            }
        }
        return runs;
    }

    CountingMeasurer measurer;
    Scene scene;
    Text* text = nullptr;
};

TEST_F(TextTest, DrawsAlignedInsideTheRectWithColourTimesAlpha) {
    text->SetText("ab");
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor({1, 0, 0, 0.5f});
    // The rectangle starts at x 150, and "ab" is 10 wide in 100, so the run begins 45 further on,
    // at 195. The label's alpha of 0.5 is multiplied by the 0.5 passed here.
    const std::vector<TextRun> runs = Drawn(0.5f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].utf8, "ab");
    EXPECT_EQ(runs[0].style.pixelSize, 10.0f);
    // Block top at 300 + 6 (12 px line centred in 50 px), baseline 9 below; line centred in 100.
    EXPECT_EQ(runs[0].baselineOrigin, (Vector2{195, 297}));
    EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 0.25f}));
}

TEST_F(TextTest, MarkupColourWinsOverTheLabelColour) {
    text->SetText("<color=red>r</color>g");
    // The colour is set after the text, so it must still reach the span without a colour of its
    // own and leave the red one alone.
    text->SetColor(Color::FromRgb(0x0000FF));
    const std::vector<TextRun> runs = Drawn();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, Color::FromRgb(0xFF0000));
    EXPECT_EQ(runs[1].color, Color::FromRgb(0x0000FF));
}

TEST_F(TextTest, RichTextOffShowsTags) {
    text->SetRichText(false);
    text->SetText("<b>x</b>");
    const std::vector<TextRun> runs = Drawn();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].utf8, "<b>x</b>");
}

TEST_F(TextTest, PreferredSizes) {
    text->SetText("aaa bbb ccc");
    text->Transform().SetSizeDelta({40, 50});
    // Eleven glyphs make 55: the preferred width ignores the 40 px rectangle. The preferred height
    // does use it and gets two lines, while the next call asks about a width of 100 without
    // resizing the label.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 55.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 24.0f);
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(100.0f), 12.0f);
    text->SetWordWrap(false);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 12.0f);
}

TEST_F(TextTest, FindLinkAtUiPoint) {
    // Top-left aligned: the rect's top-left is (150, 325); "here" spans x 165..185 on line one.
    text->SetText("go <link=\"https://example.org\">here</link>");
    EXPECT_EQ(text->FindLinkAt({170, 320}), "https://example.org");
    EXPECT_EQ(text->FindLinkAt({155, 320}), std::nullopt);
    // The first line covers y 313..325, so this point is inside the label but below the text.
    EXPECT_EQ(text->FindLinkAt({170, 300}), std::nullopt);
}

TEST_F(TextTest, KeepsItsLayoutUntilTextStyleOrWidthChange) {
    text->SetText("some words to lay out");
    Drawn();
    const int afterFirst = measurer.calls;
    ASSERT_GT(afterFirst, 0);

    // Nothing in this block may measure again: reading sizes or links, assigning the same text, or
    // changing colour or height. The new colour must still show in the drawn run, so reusing the
    // layout may not mean reusing its old colours.
    Drawn();
    text->PreferredHeight();
    text->FindLinkAt({0, 0});
    text->SetText("some words to lay out");
    text->SetColor(Color::White());
    EXPECT_EQ(Drawn()[0].color, Color::White());
    text->Transform().SetSizeDelta({100, 80});  // taller, same width
    Drawn();
    EXPECT_EQ(measurer.calls, afterFirst);

    // The text wraps to the width, so narrowing the label makes the kept layout invalid.
    text->Transform().SetSizeDelta({60, 80});
    Drawn();
    EXPECT_GT(measurer.calls, afterFirst);
    // The count is taken afresh, so the last check covers the change of weight and not the change
    // of width.
    const int afterWidth = measurer.calls;
    text->SetFontWeight(FontWeight::Bold);
    Drawn();
    EXPECT_GT(measurer.calls, afterWidth);
}

}  // namespace
}  // namespace engine
