#pragma once
// A SHA-256 digest computed piece by piece (OpenSSL's libcrypto), and its 64-digit hex form.
// One object belongs to one thread at a time; throws std::runtime_error when libcrypto fails.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;

    void Add(const void* data, std::size_t size);
    // The digest of everything added; the object is then ready for a new text.
    Digest Finish();

    static Digest Of(std::string_view text);
    // Lower-case hex.
    static std::string Hex(const Digest& digest);
    // 64 hex digits in either case; none for anything else.
    static std::optional<Digest> FromHex(std::string_view hex);

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

}  // namespace catalogue
