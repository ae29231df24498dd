#pragma once
// Shows, on the label of its object, the text for the current language and follows every language
// change: the current language's text, else the fallback language's, else the label keeps what it
// shows. The label's height is fitted to the text after each change. Set OnAwakeLocalizedTexts
// before the object first becomes active. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/SystemLanguage.h"
#include "prefs/language/LocalizationConverter.h"
#include "prefs/language/LocalizedString.h"

namespace engine {
class Text;
}

namespace catalogue {

class TextLocalization : public engine::Component {
public:
    // Scene data: the texts in force from creation on.
    std::vector<LocalizedString> OnAwakeLocalizedTexts;

    // The label on this object; none once it has been destroyed.
    engine::Text* Text();

    // Replaces the texts without touching the label; callers follow with SetTextToActualLanguage.
    // Throws std::invalid_argument when a language occurs twice.
    void SetLocales(const std::vector<LocalizedString>& localizedTexts, Emphasis emphasis);
    void SetTextToActualLanguage();
    // Once the label is gone this stops following language changes.
    void SetTextToLanguage(engine::SystemLanguage language);
    // No texts; the label shows nothing.
    void ClearLocales();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StopFollowingLanguage();

    LocalizedTexts _localizedTexts;
    engine::WeakRef<engine::Text> _text;
    engine::Subscriptions _subscriptions;
};

}  // namespace catalogue
