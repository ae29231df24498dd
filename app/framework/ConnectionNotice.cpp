/*
 * Shows a countdown to the next connection attempt. Follow stores a source for the retry time and
 * a handler for trying at once; Update asks the source again each time and shows or hides the
 * panel by its answer. Stop drops both callbacks and hides the panel.
 */
#include "app/framework/ConnectionNotice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue {

void ConnectionNotice::Follow(NextRetry nextRetry, std::function<void()> tryNow) {
    _nextRetry = std::move(nextRetry);
    _tryNow = std::move(tryNow);
    // Brings the panel up to date at once instead of waiting for the next update.
    Update();
}

void ConnectionNotice::Stop() {
    _nextRetry = nullptr;
    _tryNow = nullptr;
    panel->SetActive(false);
}

void ConnectionNotice::TryNow() {
    if (_tryNow) {
        // The handler may start loads that end at once and change what is followed.
        const auto tryNow = _tryNow;
        tryNow();
    }
    Update();
}

bool ConnectionNotice::IsShown() const {
    return panel->ActiveSelf();
}

std::string ConnectionNotice::MessageText(int seconds) {
    const std::string count = std::to_string(seconds);
    // Every language other than Indonesian gets the English text.
    if (NowLanguage::Instance().Language() == engine::SystemLanguage::Indonesian) {
        return "Tidak ada koneksi \xE2\x80\x94 mencoba lagi dalam " + count + " d";
    }
    return "No connection \xE2\x80\x94 retrying in " + count + " s";
}

void ConnectionNotice::Update() {
    // No source and a source without a retry time both hide the panel.
    const std::optional<double> retryAt = _nextRetry ? _nextRetry() : std::nullopt;
    if (!retryAt) {
        panel->SetActive(false);
        return;
    }
    // At zero the attempt is about to start: it never reads "in 0 s".
    const double left = *retryAt - engine::Time::UnscaledTimeSinceStart();
    // Rounds up, so 4.2 seconds left reads 5; an overdue attempt at -0.5 rounds to 0 and is raised
    // to 1.
    const int seconds = std::max(1, static_cast<int>(std::ceil(left)));
    const std::string text = MessageText(seconds);
    // The text changes about once a second, so updates in between leave the widget alone.
    if (message->GetText() != text) {
        message->SetText(text);
    }
    panel->SetActive(true);
}

}  // namespace catalogue
