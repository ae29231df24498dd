/*
 * Keeps one text per language for a label and writes the fitting one whenever the language
 * changes. Awake converts the scene's texts, Start shows the current language and subscribes, and
 * OnDestroy ends the subscription. SetTextToLanguage serves direct calls and the event alike, so
 * both take the same path of finding the text, setting it and refitting the height.
 */
#include "prefs/language/TextLocalization.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "prefs/language/NowLanguage.h"
#include "prefs/language/TextAutoSizeExtension.h"

namespace catalogue {

engine::Text* TextLocalization::Text() {
    if (!_text) {
        // Looked up on first need and again whenever the reference is empty, so callers must
        // expect null on any call.
        _text = GetComponent<engine::Text>();
    }
    return _text.Get();
}

void TextLocalization::SetLocales(const std::vector<LocalizedString>& localizedTexts,
                                  Emphasis emphasis) {
    _localizedTexts = LocalizationConverter::Convert(localizedTexts, emphasis);
}

void TextLocalization::SetTextToActualLanguage() {
    SetTextToLanguage(NowLanguage::Instance().Language());
}

void TextLocalization::SetTextToLanguage(engine::SystemLanguage language) {
    engine::Text* label = Text();
    if (label == nullptr) {
        StopFollowingLanguage();
        return;
    }
    auto found = _localizedTexts.find(language);
    if (found == _localizedTexts.end()) {
        // With only an English text, a change to Indonesian shows the English one.
        found = _localizedTexts.find(NowLanguage::PossibleLanguages().front());
    }
    if (found != _localizedTexts.end()) {
        label->SetText(found->second);
    }
    // Runs even when neither text was found, so the height still fits the text the label keeps.
    TextAutoSizeExtension::ReboundRectTransformHeightFitText(*label);
}

void TextLocalization::ClearLocales() {
    _localizedTexts.clear();
    if (engine::Text* label = Text()) {
        label->SetText("");
        TextAutoSizeExtension::ReboundRectTransformHeightFitText(*label);
    }
}

void TextLocalization::Awake() {
    // If SetLocales ran before Awake, an empty scene list leaves its texts in place.
    if (!OnAwakeLocalizedTexts.empty()) {
        _localizedTexts = LocalizationConverter::Convert(OnAwakeLocalizedTexts, Emphasis::Plain);
    }
}

void TextLocalization::Start() {
    NowLanguage& nowLanguage = NowLanguage::Instance();
    SetTextToLanguage(nowLanguage.Language());
    // The event is raised only on a change, which is why the current language is shown directly
    // first.
    _subscriptions.Add(nowLanguage.OnLanguageChange, this, &TextLocalization::SetTextToLanguage);
}

void TextLocalization::OnDestroy() {
    StopFollowingLanguage();
}

void TextLocalization::StopFollowingLanguage() {
    _subscriptions.Clear();
}

}  // namespace catalogue
