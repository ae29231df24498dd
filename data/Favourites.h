#pragma once
// The add-ons the user starred, by their add-on key, kept in the preference store under
// "FavouriteAddons" (the keys one a line) and saved at every change, so they survive restarts.
// A stored value that is too long, or a key that is empty, too long or holds a control character,
// is left out. Main thread only.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Prefs;
}

namespace catalogue {

class Favourites {
public:
    static constexpr const char* PrefsKey = "FavouriteAddons";
    static constexpr std::size_t MostKeys = 2000;
    static constexpr std::size_t LongestKey = 1024;

    // Made from Prefs::Instance() on first use.
    static Favourites& Instance();

    explicit Favourites(engine::Prefs& prefs);
    Favourites(const Favourites&) = delete;
    Favourites& operator=(const Favourites&) = delete;

    bool Contains(std::string_view key) const;
    // Stars or unstars; a key that cannot be kept (see above) or more than MostKeys are refused.
    // Raises OnChanged with the key after a change.
    void Set(std::string_view key, bool starred);
    // Drops, quietly, the keys not among `known` (e.g. add-ons that left the remote list).
    void KeepOnly(const std::vector<std::string>& known);
    const std::set<std::string, std::less<>>& Keys() const { return _keys; }

    engine::Event<const std::string&> OnChanged;

private:
    void Store();

    engine::Prefs& _prefs;
    std::set<std::string, std::less<>> _keys;
};

}  // namespace catalogue
