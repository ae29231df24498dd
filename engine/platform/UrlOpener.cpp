/*
 * Checks a web address and passes it to the first taker in a fixed order: a set handler, the
 * headless record, or a newly started xdg-open. The check comes first, so none of them sees a
 * refused address. The handler and the record are process-wide state in function-local statics,
 * built on first use.
 */
#include "engine/platform/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ProcessLauncher.h"

namespace engine {
namespace {

UrlOpener::Handler& CurrentHandler() {
    static UrlOpener::Handler handler;
    return handler;
}

std::vector<std::string>& Requests() {
    static std::vector<std::string> requests;
    return requests;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length test must come first, since equal reads as many characters from the text as the
    // prefix has. The casts are needed because tolower is undefined for negative char values other
    // than EOF.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool UrlOpener::IsAcceptable(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithIgnoringCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // A host must follow, and browsers take spaces and control characters only percent-encoded.
    bool hasHost =
        !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    bool printable = std::none_of(url.begin(), url.end(), [](char c) {
        auto code = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so unencoded UTF-8 letters are accepted.
        return code <= 0x20 || code == 0x7F;
    });
    return hasHost && printable;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAcceptable(url)) {
        Log::Warning("refused to open '" + url + "': only http and https addresses are opened");
        return false;
    }
    if (CurrentHandler()) {
        return CurrentHandler()(url);
    }
    if (Platform::IsHeadless()) {
        Log::Info("headless: would open '" + url + "'");
        Requests().push_back(url);
        return true;
    }
    // Success means that xdg-open was started, not that a page was shown.
    if (auto failure = ProcessLauncher::Start({"xdg-open", url})) {
        Log::Error("cannot open '" + url + "' in the browser: " + *failure);
        return false;
    }
    return true;
}

void UrlOpener::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

// Refers to the live list: later requests and ClearRequests change what the caller sees.
const std::vector<std::string>& UrlOpener::LastRequests() {
    return Requests();
}

void UrlOpener::ClearRequests() {
    Requests().clear();
}

}  // namespace engine
