#pragma once
// The bucket keys of one remote add-on: where its name, description, pictures and file are stored.
// All keys of a record share one buffer, so that an object list of a hundred thousand records is
// read with one allocation per record.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "loading/ExpectedContent.h"

namespace catalogue {

class AddonPageDataKeys {
public:
    // Every key empty, no gallery.
    AddonPageDataKeys() = default;
    // The longest LastModified text kept.
    static constexpr std::size_t LongestLastModified = 64;

    // `category` is the record's kind and `lastModified` the add-on file's time as the list gives
    // it (an HTTP date); neither is a key.
    AddonPageDataKeys(std::string_view addonNameFileKey, std::string_view previewImageKey,
                      std::string_view descriptionKey, std::span<const std::string_view> imageKeys,
                      std::string_view addonKey, std::string_view category = {},
                      std::string_view lastModified = {});
    AddonPageDataKeys(std::string_view addonNameFileKey, std::string_view previewImageKey,
                      std::string_view descriptionKey,
                      std::initializer_list<std::string_view> imageKeys, std::string_view addonKey,
                      std::string_view category = {}, std::string_view lastModified = {})
        : AddonPageDataKeys(addonNameFileKey, previewImageKey, descriptionKey,
                            std::span<const std::string_view>(imageKeys.begin(), imageKeys.size()),
                            addonKey, category, lastModified) {}

    // An AddonName in JSON.
    std::string_view AddonNameFileKey() const { return Key(0); }
    std::string_view PreviewImageKey() const { return Key(1); }
    // An AddonTextFill in JSON.
    std::string_view DescriptionKey() const { return Key(2); }
    std::string_view AddonKey() const { return Key(3); }
    std::string_view Category() const { return Key(4); }
    std::string_view LastModified() const { return Key(5); }
    // Gallery pictures, in display order.
    std::size_t ImageKeysCount() const { return KeyCount() > 6 ? KeyCount() - 6 : 0; }
    std::string_view ImageKey(std::size_t index) const { return Key(6 + index); }

    // The size and digest the add-on file must have, as far as the list gives them.
    const ExpectedContent& AddonContent() const { return _addonContent; }
    void SetAddonContent(const ExpectedContent& content) { _addonContent = content; }

    friend bool operator==(const AddonPageDataKeys&, const AddonPageDataKeys&) = default;

private:
    std::size_t KeyCount() const;
    // Empty for an index past the last key.
    std::string_view Key(std::size_t index) const;

    // The number of keys n, the end offset of each key in the text (n values), then the text of
    // every key back to back; all as 32-bit values before the text. Empty for a default record.
    std::string _packed;
    ExpectedContent _addonContent;
};

}  // namespace catalogue
