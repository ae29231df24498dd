/*
 * Builds a localized label inside a scene and checks which string it shows, how tall it becomes
 * and when it stops listening for language changes. Every test gets its label from one fixture
 * helper, which sets the current language, creates the object and then runs the scene's starts.
 * After that a test changes the language or swaps the texts and reads the label back. The current
 * language and its change event are shared by all labels, so the order of these steps decides what
 * is shown.
 */
#include "prefs/language/TextLocalization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "tests/prefs/LanguageFixture.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

class TextLocalizationTest : public testing::LanguageFixture {
protected:
    // A 400-pixel-wide label showing "previous", localized with `texts`, started in `language`.
    TextLocalization& MakeLabel(std::vector<LocalizedString> texts,
                                SystemLanguage language = SystemLanguage::English) {
        // Set before the object exists, so the label's first text comes from its start and not
        // from a language change.
        NowLanguage::Instance().SetLanguage(language);
        engine::GameObject& object =
            scene.Instantiate([&](engine::Scene& into, engine::GameObject*) -> engine::GameObject& {
                engine::GameObject& made = into.CreateObject("label");
                made.Transform().SetSizeDelta({400.0f, 50.0f});
                made.AddComponent<engine::Text>()->SetText("previous");
                // The texts must be in place before RunStarts; "previous" is what remains visible
                // when none of them fits.
                made.AddComponent<TextLocalization>()->OnAwakeLocalizedTexts = std::move(texts);
                return made;
            });
        scene.RunStarts();
        return *object.GetComponent<TextLocalization>();
    }

    static std::string Shown(TextLocalization& localization) {
        return localization.Text()->GetText();
    }

    engine::Scene scene;
};

TEST_F(TextLocalizationTest, ShowsTheCurrentThenTheFallbackLanguageElseKeepsTheLabel) {
    // The fallback works one way only. With just an English text and Indonesian current, the label
    // takes "Hello"; with just an Indonesian text and English current, nothing fits and "previous"
    // stays.
    const struct {
        const char* name;
        std::vector<LocalizedString> texts;
        SystemLanguage language;
        const char* expected;
    } cases[] = {
        {"both, Indonesian current",
         {{SystemLanguage::English, "Hello"}, {SystemLanguage::Indonesian, "Halo"}},
         SystemLanguage::Indonesian,
         "Halo"},
        {"English only, Indonesian current",
         {{SystemLanguage::English, "Hello"}},
         SystemLanguage::Indonesian,
         "Hello"},
        {"Indonesian only, English current",
         {{SystemLanguage::Indonesian, "Halo"}},
         SystemLanguage::English,
         "previous"},
        {"none", {}, SystemLanguage::English, "previous"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Shown(MakeLabel(test.texts, test.language)), test.expected) << test.name;
    }
}

TEST_F(TextLocalizationTest, FollowsLanguageChanges) {
    TextLocalization& label =
        MakeLabel({{SystemLanguage::English, "Hello"}, {SystemLanguage::Indonesian, "Halo"}});
    EXPECT_EQ(Shown(label), "Hello");
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    EXPECT_EQ(Shown(label), "Halo");
    NowLanguage::Instance().SetLanguage(SystemLanguage::English);
    EXPECT_EQ(Shown(label), "Hello");
}

TEST_F(TextLocalizationTest, NewLocalesShowOnlyWhenAskedOrOnTheNextChange) {
    TextLocalization& label = MakeLabel({{SystemLanguage::English, "Hello"}});
    // Swapping the texts leaves "Hello" standing until the label is told to update. Bold then
    // wraps the chosen string in tags, so "Bye" reads "<b>Bye</b>".
    label.SetLocales({{SystemLanguage::English, "Bye"}, {SystemLanguage::Indonesian, "Dah"}},
                     Emphasis::Bold);
    EXPECT_EQ(Shown(label), "Hello");
    label.SetTextToActualLanguage();
    EXPECT_EQ(Shown(label), "<b>Bye</b>");

    // This swap is picked up by the language change instead of a direct call. Plain brings the
    // string without tags.
    label.SetLocales({{SystemLanguage::Indonesian, "Sampai jumpa"}}, Emphasis::Plain);
    EXPECT_EQ(Shown(label), "<b>Bye</b>");
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    EXPECT_EQ(Shown(label), "Sampai jumpa");
}

TEST_F(TextLocalizationTest, FitsTheLabelHeightToItsText) {
    TextLocalization& label = MakeLabel({{SystemLanguage::English, "one\ntwo\nthree"}});
    engine::Text& text = *label.Text();
    // The start has already replaced the initial height of 50 with the one preferred at width 400.
    // It is kept to compare with the single line below.
    const float threeLines = text.Transform().Size().y;
    EXPECT_FLOAT_EQ(threeLines, text.GetPreferredHeight(400.0f));

    label.SetLocales({{SystemLanguage::English, "one"}}, Emphasis::Plain);
    label.SetTextToActualLanguage();
    EXPECT_LT(text.Transform().Size().y, threeLines);
    EXPECT_FLOAT_EQ(text.Transform().Size().x, 400.0f) << "the width stays";

    // Unlike SetLocales, clearing acts on the label at once: the text becomes empty and the height
    // is fitted again.
    label.ClearLocales();
    EXPECT_EQ(text.GetText(), "");
    EXPECT_FLOAT_EQ(text.Transform().Size().y, text.GetPreferredHeight(400.0f));
    label.SetTextToActualLanguage();
    EXPECT_EQ(text.GetText(), "") << "no texts left";
}

TEST_F(TextLocalizationTest, StopsFollowingOnceTheLabelOrTheComponentIsGone) {
    // The event is shared and may have other subscribers, so the checks compare with this count
    // instead of with zero.
    auto& event = NowLanguage::Instance().OnLanguageChange;
    const std::size_t before = event.Count();
    TextLocalization& first = MakeLabel({{SystemLanguage::English, "Hello"}});
    TextLocalization& second = MakeLabel({{SystemLanguage::English, "Hello"}});
    ASSERT_EQ(event.Count(), before + 2);

    // Only the text component goes, not its object. The language change that follows calls the
    // localization left behind, which then has to find its label gone and drop its subscription.
    scene.Destroy(*first.Text());
    scene.FlushDestroyed();
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    EXPECT_EQ(event.Count(), before + 1) << "the label's loss was noticed";

    // Here the whole object goes, and the subscription must end without another language change.
    scene.Destroy(second.Object());
    scene.FlushDestroyed();
    EXPECT_EQ(event.Count(), before);
}

TEST_F(TextLocalizationTest, ALanguageListedTwiceIsReported) {
    TextLocalization& label =
        MakeLabel({{SystemLanguage::English, "Hello"}, {SystemLanguage::English, "Again"}});
    // One report names the doubled language, and neither of its strings is chosen, so the label is
    // left as it was.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("English twice"), std::string::npos) << reported[0];
    EXPECT_EQ(Shown(label), "previous");
}

}  // namespace
}  // namespace catalogue
