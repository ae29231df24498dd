/*
 * Cuts the credentials out of an address by locating its authority and dropping everything up to
 * the last '@' there.
 */
#include "loading/UrlDisplay.h"

namespace catalogue {

std::string UrlDisplay::WithoutCredentials(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        return url;
    }
    const std::size_t hostStart = schemeEnd + 3;
    const std::size_t authorityEnd = url.find_first_of("/?#", hostStart);
    const std::size_t at =
        url.rfind('@', authorityEnd == std::string::npos ? std::string::npos : authorityEnd - 1);
    if (at == std::string::npos || at < hostStart) {
        return url;
    }
    return url.substr(0, hostStart) + url.substr(at + 1);
}

}  // namespace catalogue
