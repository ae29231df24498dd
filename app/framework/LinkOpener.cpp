/*
 * Tries the browser first and falls back to the clipboard and a message box. Only an acceptable
 * address reaches the fallback.
 */
#include "app/framework/LinkOpener.h"

#include "engine/platform/Clipboard.h"
#include "engine/platform/UrlOpener.h"
#include "loading/MessageBoxPresenter.h"

namespace catalogue {

bool LinkOpener::Open(const std::string& url) {
    if (!engine::UrlOpener::IsAcceptable(url)) {
        // Refused and logged by the opener; such an address is no use in a browser either.
        return engine::UrlOpener::Open(url);
    }
    if (engine::UrlOpener::Open(url)) {
        return true;
    }
    // Copied before the message is shown, since its text says that the copy has been made.
    engine::Clipboard::SetText(url);
    using engine::SystemLanguage;
    MessageBoxPresenter::Current().Show(
        {{SystemLanguage::English, "The link could not be opened"},
         {SystemLanguage::Indonesian, "Tautan tidak dapat dibuka"}},
        {{SystemLanguage::English,
          "No browser could open this address. It has been copied to the clipboard:\n" + url},
         {SystemLanguage::Indonesian,
          "Tidak ada peramban yang dapat membuka alamat ini. Alamat telah disalin ke papan "
          "klip:\n" +
              url}});
    // The fallback does not count as success: the user has been told, but nothing was opened.
    return false;
}

}  // namespace catalogue
