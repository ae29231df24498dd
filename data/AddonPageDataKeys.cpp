/*
 * Packs a record's texts into one string and hands them out as views. The constructor writes the
 * count and the running end offsets, then the texts without separators; Key cuts a text out
 * between two neighbouring offsets. The views point into the record's buffer and must not outlive
 * it.
 */
#include "data/AddonPageDataKeys.h"

#include <cstring>

namespace catalogue {
namespace {

// Copied bytewise because the string's data need not be aligned for a 32-bit read.
std::uint32_t ValueAt(const std::string& packed, std::size_t index) {
    std::uint32_t value = 0;
    std::memcpy(&value, packed.data() + index * sizeof value, sizeof value);
    return value;
}

void Append(std::string& packed, std::uint32_t value) {
    packed.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

AddonPageDataKeys::AddonPageDataKeys(std::string_view addonNameFileKey,
                                     std::string_view previewImageKey,
                                     std::string_view descriptionKey,
                                     std::span<const std::string_view> imageKeys,
                                     std::string_view addonKey, std::string_view category,
                                     std::string_view lastModified) {
    // This order fixes the indices 0 to 5 that the accessors pass to Key; gallery keys follow from
    // 6.
    const std::string_view single[] = {addonNameFileKey, previewImageKey, descriptionKey,
                                       addonKey,         category,        lastModified};
    const auto count = static_cast<std::uint32_t>(6 + imageKeys.size());
    std::size_t text = 0;
    for (std::string_view key : single) {
        text += key.size();
    }
    for (std::string_view key : imageKeys) {
        text += key.size();
    }
    _packed.reserve((1 + count) * sizeof(std::uint32_t) + text);
    Append(_packed, count);
    std::uint32_t end = 0;
    for (std::string_view key : single) {
        Append(_packed, end += static_cast<std::uint32_t>(key.size()));
    }
    for (std::string_view key : imageKeys) {
        Append(_packed, end += static_cast<std::uint32_t>(key.size()));
    }
    for (std::string_view key : single) {
        _packed += key;
    }
    for (std::string_view key : imageKeys) {
        _packed += key;
    }
}

std::size_t AddonPageDataKeys::KeyCount() const {
    return _packed.empty() ? 0 : ValueAt(_packed, 0);
}

std::string_view AddonPageDataKeys::Key(std::size_t index) const {
    const std::size_t count = KeyCount();
    if (index >= count) {
        return {};
    }
    const std::size_t text = (1 + count) * sizeof(std::uint32_t);
    // Value 0 is the count, so key 0 cannot look up its start. Texts of 2, 1, 0, 1, 0 and 0 bytes
    // give 6, 2, 3, 3, 4, 4, 4: key 1 spans 2 to 3 after 28 header bytes.
    const std::uint32_t begin = index == 0 ? 0 : ValueAt(_packed, index);
    const std::uint32_t end = ValueAt(_packed, index + 1);
    return std::string_view(_packed).substr(text + begin, end - begin);
}

}  // namespace catalogue
