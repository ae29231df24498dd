/*
 * Computes SHA-256 digests through OpenSSL's EVP interface and converts them to and from hex. The
 * constructor and Finish both leave the context freshly started, so Add can follow either one
 * directly. A moved-from object has no context and may only be destroyed or assigned to.
 */
#include "loading/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace catalogue {

struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
    // EVP_MD_CTX_free ignores null, so this also holds when the allocation failed and the
    // constructor throws.
    ~Context() { EVP_MD_CTX_free(md); }
};

namespace {

void Restart(EVP_MD_CTX* md) {
    if (EVP_DigestInit_ex(md, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("cannot start a SHA-256 digest");
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

Sha256::Sha256() : _context(std::make_unique<Context>()) {
    _context->md = EVP_MD_CTX_new();
    if (_context->md == nullptr) {
        throw std::runtime_error("cannot start a SHA-256 digest");
    }
    Restart(_context->md);
}

// Defaulted here, where Context is complete, because unique_ptr needs the full type to delete it.
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::Add(const void* data, std::size_t size) {
    // An empty piece never reaches libcrypto, so data may be null when size is 0.
    if (size > 0 && EVP_DigestUpdate(_context->md, data, size) != 1) {
        throw std::runtime_error("cannot compute a SHA-256 digest");
    }
}

Sha256::Digest Sha256::Finish() {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(_context->md, digest.data(), &length) != 1 || length != digest.size()) {
        throw std::runtime_error("cannot compute a SHA-256 digest");
    }
    // A finalised context takes no more data until it is initialised again.
    Restart(_context->md);
    return digest;
}

Sha256::Digest Sha256::Of(std::string_view text) {
    Sha256 digest;
    digest.Add(text.data(), text.size());
    return digest.Finish();
}

std::string Sha256::Hex(const Digest& digest) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        // High half first: byte 0xA7 becomes "a7".
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

std::optional<Sha256::Digest> Sha256::FromHex(std::string_view hex) {
    Digest digest{};
    if (hex.size() != digest.size() * 2) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = HexValue(hex[2 * i]);
        const int low = HexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For "a7", high is 10 and low is 7, giving 10 * 16 + 7 = 167.
        digest[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return digest;
}

}  // namespace catalogue
