/*
 * Builds one picture button per offered language from a template and marks the button of the
 * current language. A click goes to NowLanguage, whose change event comes back to MarkChosen, so
 * the marks also follow changes made elsewhere. Button index, picture index and language position
 * must stay equal.
 */
#include "prefs/LanguageSwitcher.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "prefs/LanguagePictures.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue {

void LanguageSwitcher::SetLanguage(int index) {
    NowLanguage::Instance().SetLanguageAt(index);
}

void LanguageSwitcher::Start() {
    const std::string owner = "language switcher '" + Object().Name() + "'";
    if (!languageTemplate) {
        throw std::logic_error(owner + " has no button template");
    }
    // A bad picture list throws here, before a button has been made.
    const auto pictures = LanguagePictures::InOfferedOrder(dropdownSprites, owner);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        engine::GameObject& made = GetScene().Instantiate(languageTemplate, &Object());
        auto* button = made.GetComponent<engine::Button>();
        // The search includes inactive objects, so a template may keep its image hidden.
        auto* image =
            made.GetComponentInChildren<engine::Image>(engine::GameObject::Include::Inactive);
        if (button == nullptr || image == nullptr) {
            // The unusable copy is already in the scene, so it is removed before the throw.
            GetScene().Destroy(made);
            throw std::logic_error(owner +
                                   ": the button template needs a button on its root and an image");
        }
        image->SetSprite(pictures[index]);
        _languageButtons.emplace_back(button);
        // The handler holds a weak reference, so a click on a button that outlives this switcher
        // does nothing. The position is captured by value because the loop variable changes.
        button->OnClick.Subscribe(
            [self = engine::WeakRef<LanguageSwitcher>(this), position = static_cast<int>(index)] {
                if (self) {
                    self->SetLanguage(position);
                }
            });
    }
    // This handler captures a plain pointer and relies on OnDestroy clearing the subscription.
    _languageSubscriptions.Add(NowLanguage::Instance().OnLanguageChange,
                               [this](engine::SystemLanguage) { MarkChosen(); });
    MarkChosen();
}

void LanguageSwitcher::OnDestroy() {
    _languageSubscriptions.Clear();
}

void LanguageSwitcher::MarkChosen() {
    if (chosenMarkName.empty()) {
        return;
    }
    const auto languages = NowLanguage::PossibleLanguages();
    const engine::SystemLanguage current = NowLanguage::Instance().Language();
    for (std::size_t index = 0; index < _languageButtons.size(); ++index) {
        engine::Button* button = _languageButtons[index].Get();
        engine::GameObject* mark = button ? button->Object().Find(chosenMarkName) : nullptr;
        if (mark) {
            // Every mark is written, not just the new one, so the previously chosen button loses
            // its mark in the same pass.
            mark->SetActive(index < languages.size() && languages[index] == current);
        }
    }
}

}  // namespace catalogue
