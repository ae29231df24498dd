#include "data/ObjectsList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include <simdjson.h>

#include "data/AsciiCase.h"
#include "data/ObjectsListError.h"
#include "loading/ObjectKey.h"

namespace catalogue {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

enum class Member { AddonNameFileKey, PreviewImageKey, DescriptionKey, ImageKeys, AddonKey, None };

constexpr std::array<std::string_view, 5> MemberNames = {"AddonNameFileKey", "PreviewImageKey",
                                                         "DescriptionKey", "ImageKeys", "AddonKey"};

Member MemberOf(std::string_view name) {
    for (std::size_t i = 0; i < MemberNames.size(); ++i) {
        if (EqualIgnoringAsciiCase(name, MemberNames[i])) {
            return static_cast<Member>(i);
        }
    }
    return Member::None;
}

// Why the record cannot be used, or none; fills keys on the way.
std::optional<std::string> ReadRecord(simdjson::dom::element item, AddonPageDataKeys& keys) {
    simdjson::dom::object object;
    if (item.get_object().get(object) != simdjson::SUCCESS) {
        return "not an object";
    }
    for (const simdjson::dom::key_value_pair field : object) {
        const Member member = MemberOf(field.key);
        if (member == Member::None || field.value.is_null()) {
            continue;
        }
        const std::string_view name = MemberNames[static_cast<std::size_t>(member)];
        if (member == Member::ImageKeys) {
            simdjson::dom::array images;
            if (field.value.get_array().get(images) != simdjson::SUCCESS) {
                return "member " + std::string(name) + " is not an array";
            }
            if (images.size() > ObjectsList::MaxImageKeys) {
                return "more than " + std::to_string(ObjectsList::MaxImageKeys) + " pictures";
            }
            keys.ImageKeys.clear();
            keys.ImageKeys.reserve(images.size());
            for (const simdjson::dom::element image : images) {
                std::string_view key;
                if (image.get_string().get(key) != simdjson::SUCCESS) {
                    return "an entry of ImageKeys is not a string";
                }
                keys.ImageKeys.emplace_back(key);
            }
            continue;
        }
        std::string_view key;
        if (field.value.get_string().get(key) != simdjson::SUCCESS) {
            return "member " + std::string(name) + " is not a string";
        }
        switch (member) {
            case Member::AddonNameFileKey:
                keys.AddonNameFileKey = key;
                break;
            case Member::PreviewImageKey:
                keys.PreviewImageKey = key;
                break;
            case Member::DescriptionKey:
                keys.DescriptionKey = key;
                break;
            default:
                keys.AddonKey = key;
                break;
        }
    }
    const std::array<std::pair<std::string_view, const std::string*>, 4> single = {{
        {"AddonNameFileKey", &keys.AddonNameFileKey},
        {"PreviewImageKey", &keys.PreviewImageKey},
        {"DescriptionKey", &keys.DescriptionKey},
        {"AddonKey", &keys.AddonKey},
    }};
    for (const auto& [name, key] : single) {
        if (const auto problem = ObjectKey::Problem(*key)) {
            return key->empty() ? "no " + std::string(name)
                                : "key " + ObjectKey::Quoted(*key) + " of " + std::string(name) +
                                      " refused: " + *problem;
        }
    }
    for (const std::string& key : keys.ImageKeys) {
        if (const auto problem = ObjectKey::Problem(key)) {
            return "key " + ObjectKey::Quoted(key) + " of ImageKeys refused: " + *problem;
        }
    }
    return std::nullopt;
}

// `data` must be readable SIMDJSON_PADDING bytes past its end when `padded`.
ObjectsList ParseBuffer(const char* data, std::size_t size, bool padded) {
    if (size >= ByteOrderMark.size() &&
        std::string_view(data, ByteOrderMark.size()) == ByteOrderMark) {
        data += ByteOrderMark.size();
        size -= ByteOrderMark.size();
    }
    simdjson::dom::parser parser;
    simdjson::dom::element document;
    if (const auto error = parser.parse(data, size, !padded).get(document);
        error != simdjson::SUCCESS) {
        throw ObjectsListError(std::string("not valid JSON: ") + simdjson::error_message(error));
    }
    simdjson::dom::array array;
    if (document.get_array().get(array) != simdjson::SUCCESS) {
        throw ObjectsListError("not a JSON array of records");
    }
    ObjectsList list;
    list.Records.reserve(array.size());
    std::size_t index = 0;
    for (const simdjson::dom::element item : array) {
        AddonPageDataKeys keys;
        if (auto problem = ReadRecord(item, keys)) {
            if (list.SkippedReasons.size() < ObjectsList::MaxReasonsKept) {
                list.SkippedReasons.push_back("record " + std::to_string(index) + ": " +
                                              std::move(*problem));
            }
            ++list.SkippedCount;
        } else {
            list.Records.push_back(std::move(keys));
        }
        ++index;
    }
    return list;
}

}  // namespace

ObjectsList ObjectsList::Parse(std::string_view text) {
    return ParseBuffer(text.data(), text.size(), false);
}

ObjectsList ObjectsList::Read(const std::filesystem::path& file, std::uint64_t sizeLimit) {
    const std::string name = file.string();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw ObjectsListError(name + ": cannot read: " + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw ObjectsListError(name + ": not a regular file");
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > sizeLimit) {
        ::close(fd);
        throw ObjectsListError(name + ": " + std::to_string(size) + " bytes, more than the " +
                               std::to_string(sizeLimit) + " an object list may have");
    }
    std::string text;
    // Room for the parser's padding, so the text is parsed where it was read.
    text.reserve(size + simdjson::SIMDJSON_PADDING);
    text.resize(size);
    std::size_t read = 0;
    while (read < size) {
        const ssize_t got = ::read(fd, text.data() + read, size - read);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            const int error = got < 0 ? errno : 0;
            ::close(fd);
            throw ObjectsListError(
                name + ": cannot read: " + (error != 0 ? std::strerror(error) : "the file shrank"));
        }
        read += static_cast<std::size_t>(got);
    }
    ::close(fd);
    try {
        return ParseBuffer(text.data(), text.size(),
                           text.capacity() >= size + simdjson::SIMDJSON_PADDING);
    } catch (const ObjectsListError& error) {
        throw ObjectsListError(name + ": " + error.what());
    }
}

}  // namespace catalogue
