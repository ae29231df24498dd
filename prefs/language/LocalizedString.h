#pragma once
// A text in one language: one entry of a localized text, which is a list of these.

#include <string>

#include "engine/platform/SystemLanguage.h"

namespace catalogue {

struct LocalizedString {
    engine::SystemLanguage Language = engine::SystemLanguage::English;
    std::string Item;

    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;
};

}  // namespace catalogue
