#pragma once
// The device's system language, read from the locale environment (LANGUAGE's first entry, then
// LC_ALL, LC_MESSAGES, LANG — the first that is set wins) unless the app overrides it, as its
// --language option does. Main thread only.

#include <optional>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

class DeviceLanguage {
public:
    static SystemLanguage Get();
    static void Override(SystemLanguage language);
    static void ClearOverride();

    // "id_ID.UTF-8", "pt-BR", "zh_TW", "en": the language of a locale name; Unknown when the code
    // is not one of the engine's languages (also for "C" and "POSIX").
    static SystemLanguage FromLocale(std::string_view locale);

private:
    static inline std::optional<SystemLanguage> _override;
};

}  // namespace engine
