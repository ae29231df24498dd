/*
 * Turns messages into boxes on the main page stack and holds them back while a full-screen ad is
 * up. Awake installs the component as the current presenter and OnDestroy takes it out again. Show
 * either presents a message at once or queues it, and Update drains the queue in order of arrival
 * once the ad is gone.
 */
#include "app/framework/InAppMessageBoxes.h"

#include <algorithm>
#include <memory>

#include "ads/sdk/AdScreen.h"
#include "app/framework/MessageBox.h"
#include "app/framework/PageStack.h"
#include "engine/core/Log.h"
#include "prefs/language/LocalizationConverter.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

void InAppMessageBoxes::Awake() {
    MessageBoxPresenter::SetCurrent(this);
}

void InAppMessageBoxes::OnDestroy() {
    // Another presenter may have been installed in the meantime, and that one has to stay.
    if (&MessageBoxPresenter::Current() == this) {
        MessageBoxPresenter::SetCurrent(nullptr);
    }
}

void InAppMessageBoxes::Show(const std::vector<LocalizedString>& title,
                             const std::vector<LocalizedString>& text) {
    Message message{title, text};
    // A queue that still holds messages also makes new ones wait, even if the ad has just closed,
    // so they cannot overtake those that Update has yet to show.
    if (IsFullScreenAdUp() || !_waiting.empty()) {
        // A load retried behind the ad fails again and again: the user hears of it once.
        if (std::find(_waiting.begin(), _waiting.end(), message) == _waiting.end()) {
            _waiting.push_back(std::move(message));
        }
        return;
    }
    Present(message);
}

void InAppMessageBoxes::Update() {
    // The ad is checked again before each message, so the rest keep waiting if one comes up in
    // between.
    while (!_waiting.empty() && !IsFullScreenAdUp()) {
        const Message message = std::move(_waiting.front());
        _waiting.pop_front();
        Present(message);
    }
}

bool InAppMessageBoxes::IsFullScreenAdUp() {
    const sdk::AdScreen* screen = sdk::AdScreen::Current();
    return screen != nullptr && screen->IsFullScreenAdUp();
}

void InAppMessageBoxes::Present(const Message& message) {
    if (MessageBox::Pool == nullptr) {
        // A scene without the box's pool (a tool, a test) still tells the user.
        ShowInSystemBox(message.text);
        return;
    }
    engine::Log::Info("message box: " +
                      LocalizationConverter::Convert(message.text, Emphasis::Plain)
                          .at(engine::SystemLanguage::English));
    PageStack& stack = PageStack::MainPageStack();
    auto box = std::make_shared<MessageBox>(stack);
    box->Title().SetLocales(message.title, Emphasis::Plain);
    box->Title().SetTextToActualLanguage();
    box->Text().SetLocales(message.text, Emphasis::Plain);
    box->Text().SetTextToActualLanguage();
    stack.ShowPageLast(box);
}

}  // namespace catalogue
