#pragma once
// The current language of the app, kept in the preference store under "Language" (the language's
// number) and announced after every change. The process-wide holder is made on first use; the app
// touches it at start so that a build whose locale list does not fit fails there. Main thread only.

#include <span>

#include "engine/core/Event.h"
#include "engine/platform/SystemLanguage.h"

namespace catalogue {

class LocalizationService;

class NowLanguage {
public:
    static constexpr const char* LanguageKey = "Language";

    // Made from Prefs::Instance(), DeviceLanguage::Get() and LocalizationService::Instance().
    static NowLanguage& Instance();

    // The languages the app offers, English first: position 0 is the fallback language.
    static std::span<const engine::SystemLanguage> PossibleLanguages();
    // Position in PossibleLanguages, or -1 for a language the app does not offer.
    static int PositionOf(engine::SystemLanguage language);

    // Chooses the language from the stored preference, else the device language when offered,
    // else English; stores it; selects the service's locale for it. Throws std::runtime_error when
    // an offered language has no locale or several (a locale matches by its name up to the first
    // space, e.g. "Indonesian (id)").
    explicit NowLanguage(LocalizationService& localization);
    NowLanguage(const NowLanguage&) = delete;
    NowLanguage& operator=(const NowLanguage&) = delete;

    engine::SystemLanguage Language() const { return _language; }
    // A new value is stored and saved, then OnLanguageChange is raised; the current one does
    // nothing.
    void SetLanguage(engine::SystemLanguage language);
    // Sets PossibleLanguages()[position]; positions outside it (a chooser without a choice) are
    // ignored.
    void SetLanguageAt(int position);

    engine::Event<engine::SystemLanguage> OnLanguageChange;

private:
    static engine::SystemLanguage ChooseAtStart();
    void SelectLocale(LocalizationService& localization) const;

    // Code 0 is no offered language, so the first SetLanguage always stores the key.
    engine::SystemLanguage _language{0};
};

}  // namespace catalogue
