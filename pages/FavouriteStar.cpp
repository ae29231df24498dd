/*
 * Ties a star glyph to one record's key and to the shared Favourites. SetRecord swaps the key and
 * the subscription together, then redraws. Toggle writes to Favourites without redrawing, so a tap
 * reaches the glyph through OnChanged, the same path as a change made elsewhere.
 */
#include "pages/FavouriteStar.h"

#include "data/Favourites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace catalogue {
namespace {
const engine::Color Starred = engine::Color::FromRgb(0xFFB300);
const engine::Color Unstarred = engine::Color::FromRgb(0x9AA0AC);
}  // namespace

void FavouriteStar::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->OnClick.Subscribe([this] { Toggle(); });
    }
}

void FavouriteStar::SetRecord(const std::shared_ptr<AddonPageData>& record) {
    // Dropped before the key changes, so a star given one record after another keeps a single
    // handler, and none when the new key is empty.
    _favouritesSubscriptions.Clear();
    _key = record ? record->AddonKey() : std::string();
    if (!_key.empty()) {
        _favouritesSubscriptions.Add(Favourites::Instance().OnChanged,
                                     [this](const std::string& key) {
                                         if (key == _key) {
                                             Show();
                                         }
                                     });
    }
    Object().SetActive(!_key.empty());
    Show();
}

bool FavouriteStar::IsStarred() const {
    return !_key.empty() && Favourites::Instance().Contains(_key);
}

void FavouriteStar::Toggle() {
    if (!_key.empty()) {
        Favourites::Instance().Set(_key, !IsStarred());
    }
}

void FavouriteStar::Show() {
    if (glyph != nullptr) {
        const bool starred = IsStarred();
        glyph->SetText(starred ? "★" : "☆");
        glyph->SetColor(starred ? Starred : Unstarred);
    }
}

}  // namespace catalogue
