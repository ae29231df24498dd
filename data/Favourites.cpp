/*
 * Holds the starred keys in a sorted set and mirrors them to one preference string, read at
 * construction and rewritten whole after a change. Set and KeepOnly both finish through Store, but
 * only Set raises the event.
 */
#include "data/Favourites.h"

#include <algorithm>

#include "engine/platform/Prefs.h"

namespace catalogue {
namespace {
bool IsKeepable(std::string_view key) {
    // Barring control characters keeps out the newline that Store puts between keys. The cast
    // stops UTF-8 bytes, negative where char is signed, from counting as below 0x20.
    return !key.empty() && key.size() <= Favourites::LongestKey &&
           std::none_of(key.begin(), key.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}
}  // namespace

Favourites& Favourites::Instance() {
    static Favourites favourites(engine::Prefs::Instance());
    return favourites;
}

Favourites::Favourites(engine::Prefs& prefs) : _prefs(prefs) {
    const std::string stored = _prefs.GetString(PrefsKey);
    if (stored.size() > MostKeys * (LongestKey + 1)) {
        return;
    }
    std::size_t start = 0;
    while (start < stored.size() && _keys.size() < MostKeys) {
        std::size_t end = stored.find('\n', start);
        if (end == std::string::npos) {
            end = stored.size();
        }
        const std::string_view key(stored.data() + start, end - start);
        if (IsKeepable(key)) {
            _keys.emplace(key);
        }
        // For "a\n\nb" start goes 0, 2, 3, 5: the empty key at 2 is dropped, and 5 is past the
        // size, 4, which ends the loop.
        start = end + 1;
    }
}

bool Favourites::Contains(std::string_view key) const {
    return _keys.find(key) != _keys.end();
}

void Favourites::Set(std::string_view key, bool starred) {
    if (starred == Contains(key)) {
        return;
    }
    if (starred) {
        if (!IsKeepable(key) || _keys.size() >= MostKeys) {
            return;
        }
        _keys.emplace(key);
    } else {
        // Contains was true here, so find cannot return end(), which erase must not be given.
        _keys.erase(_keys.find(key));
    }
    Store();
    OnChanged.Raise(std::string(key));
}

void Favourites::KeepOnly(const std::vector<std::string>& known) {
    const std::set<std::string_view> listed(known.begin(), known.end());
    const std::size_t before = _keys.size();
    std::erase_if(_keys, [&](const std::string& key) { return !listed.contains(key); });
    if (_keys.size() != before) {
        Store();
    }
}

void Favourites::Store() {
    std::string stored;
    for (const std::string& key : _keys) {
        stored += stored.empty() ? key : "\n" + key;
    }
    _prefs.SetString(PrefsKey, std::move(stored));
    _prefs.Save();
}

}  // namespace catalogue
