/*
 * Keeps one bucket address for the whole process and checks addresses before they are used. A new
 * address passes the scheme, character, query and host checks and loses its trailing slashes
 * before it replaces the stored one, so a refused address leaves the earlier one in place.
 */
#include "data/BucketData.h"

#include <strings.h>

#include <stdexcept>

namespace catalogue {
namespace {

std::string& Url() {
    static std::string url;
    return url;
}

std::size_t SchemeLength(const std::string& url) {
    if (::strncasecmp(url.c_str(), "http://", 7) == 0) {
        return 7;
    }
    if (::strncasecmp(url.c_str(), "https://", 8) == 0) {
        return 8;
    }
    return 0;
}

}  // namespace

const std::string& BucketData::BucketURL() {
    return Url();
}

void BucketData::SetBucketURL(const std::string& url) {
    Url() = CheckedBucketURL(url);
}

std::string BucketData::CheckedBucketURL(const std::string& url) {
    const std::string shown = "'" + url.substr(0, 120) + (url.size() > 120 ? "…'" : "'");
    const std::size_t scheme = SchemeLength(url);
    if (scheme == 0) {
        throw std::invalid_argument("the bucket address " + shown +
                                    " is not an http or https address");
    }
    // Unsigned, so that bytes of 0x80 and above compare as large values and pass instead of
    // turning negative.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            throw std::invalid_argument("the bucket address " + shown +
                                        " contains a space or a control character");
        }
    }
    if (url.find_first_of("?#") != std::string::npos) {
        throw std::invalid_argument("the bucket address " + shown +
                                    " has a query or a fragment; give the bucket's folder address");
    }
    std::string trimmed = url;
    while (trimmed.size() > scheme && trimmed.back() == '/') {
        trimmed.pop_back();
    }
    if (trimmed.size() == scheme || trimmed[scheme] == '/') {
        throw std::invalid_argument("the bucket address " + shown + " names no host");
    }
    return trimmed;
}

}  // namespace catalogue
