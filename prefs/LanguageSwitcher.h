#pragma once
// A row of picture buttons, one per offered language, built from a template under its own object
// before its first frame; a click makes the button's language current, and the current language's
// button shows its chosen mark. Set the scene data before the object first becomes active. Main
// thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscriptions.h"
#include "prefs/language/LocalizedSprite.h"

namespace engine {
class Button;
}

namespace catalogue {

class LanguageSwitcher : public engine::Component {
public:
    // Scene data: one picture per offered language, and the button template. The template's root
    // carries the button; its picture goes to the first image at or below the root.
    std::vector<LocalizedSprite> dropdownSprites;
    engine::ObjectTemplate languageTemplate;
    // Scene data: the name of an object in the template shown on the current language's button
    // only (a ring or an underline); none when empty.
    std::string chosenMarkName;

    // The buttons made, in NowLanguage::PossibleLanguages order.
    const std::vector<engine::WeakRef<engine::Button>>& LanguageButtons() const {
        return _languageButtons;
    }
    void SetLanguage(int index);

protected:
    // Throws std::invalid_argument for bad pictures (see LanguagePictures) and std::logic_error for
    // a missing template or a template without a button or an image.
    void Start() override;
    void OnDestroy() override;

private:
    void MarkChosen();

    std::vector<engine::WeakRef<engine::Button>> _languageButtons;
    engine::Subscriptions _languageSubscriptions;
};

}  // namespace catalogue
