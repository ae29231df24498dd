#pragma once
// Reads a multi-language text document, as the content tools write it, into texts per language.
// The document is a row of language blocks separated by a line of three or more hyphens after an
// empty line ("\n\n---\n"); a block is its language code ("en", "id", "ru", ... in any case) and
// its texts, each part separated from the next by two or more empty lines ("\n\n\n").

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace catalogue {

class LocalizedTextsUtility {
public:
    // Carriage returns are dropped; parts that are empty or only white space are left out, the
    // others kept as they are. Throws std::invalid_argument for an unknown language code (the
    // message is "Неизвестный язык " and the code) and for a language given twice.
    static std::map<engine::SystemLanguage, std::vector<std::string>> GetByLanguage(
        std::string_view text);
};

}  // namespace catalogue
