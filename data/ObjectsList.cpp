#include "data/ObjectsList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <simdjson.h>

#include "data/AddonCategory.h"
#include "data/AsciiCase.h"
#include "data/JsonArrayRuns.h"
#include "data/ListShuffle.h"
#include "data/ObjectsListError.h"
#include "loading/ExpectedContent.h"
#include "loading/ObjectKey.h"

namespace catalogue {
namespace {

static_assert(ObjectsList::Padding >= simdjson::SIMDJSON_PADDING);

using simdjson::ondemand::json_type;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The four single keys in the order of Member, then the gallery, then what the add-on file must
// be and the kind (not a key).
enum class Member {
    AddonNameFileKey,
    PreviewImageKey,
    DescriptionKey,
    AddonKey,
    ImageKeys,
    Sha256,
    Size,
    Category,
    LastModified,
    None
};

constexpr std::array<std::string_view, 9> MemberNames = {
    "AddonNameFileKey", "PreviewImageKey", "DescriptionKey", "AddonKey",
    "ImageKeys",        "Sha256",          "Size",           "Category",
    "LastModified"};
constexpr std::size_t LongestMemberName = 16;

// Only names of the same length are compared.
Member MemberNamed(std::string_view name) {
    for (std::size_t i = 0; i < MemberNames.size(); ++i) {
        if (name.size() == MemberNames[i].size() && EqualIgnoringAsciiCase(name, MemberNames[i])) {
            return static_cast<Member>(i);
        }
    }
    return Member::None;
}

// Looks at the key where it stands in the text; only a key with escapes is unescaped first.
Member MemberOf(simdjson::ondemand::field& field) {
    const char* raw = field.key().raw();
    std::size_t length = 0;
    for (; length <= LongestMemberName; ++length) {
        if (raw[length] == '"') {
            return MemberNamed(std::string_view(raw, length));
        }
        if (raw[length] == '\\') {
            return MemberNamed(field.unescaped_key().value());
        }
    }
    return Member::None;
}

// A string value's text: straight from the input when it holds no escapes (the value is then
// left for the iteration to skip), unescaped by the parser otherwise.
std::string_view StringOf(simdjson::ondemand::value& value) {
    const std::string_view token = value.raw_json_token();
    const std::size_t close = token.find_last_of('"');
    const std::string_view text = token.substr(1, close - 1);
    if (close == 0 || close == std::string_view::npos ||
        text.find('\\') != std::string_view::npos) {
        return value.get_string().value();
    }
    return text;
}

// Nesting deeper than this in what the list does not use is refused (Python's json gives up near
// a thousand).
constexpr int DeepestUnusedNesting = 256;

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, whatever its size.
bool IsJsonNumber(std::string_view token) {
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' ||
                              token.back() == '\r')) {
        token.remove_suffix(1);
    }
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < token.size() && token[at] >= '0' && token[at] <= '9') {
            ++at;
        }
        return at - start;
    };
    if (at < token.size() && token[at] == '-') {
        ++at;
    }
    if (at < token.size() && token[at] == '0') {
        ++at;
    } else if (digits() == 0) {
        return false;
    }
    if (at < token.size() && token[at] == '.') {
        ++at;
        if (digits() == 0) {
            return false;
        }
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
            ++at;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return at == token.size();
}

// Reads the whole value, so that what the list does not use is valid JSON too: simdjson skips an
// unread value by its brackets alone. Throws simdjson_error or ObjectsListError otherwise.
void Validate(simdjson::ondemand::value value, int depth = 0) {
    if (depth > DeepestUnusedNesting) {
        throw ObjectsListError("a value nested deeper than " +
                               std::to_string(DeepestUnusedNesting) + " levels");
    }
    switch (value.type().value()) {
        case json_type::object:
            for (simdjson::ondemand::field field : value.get_object()) {
                field.unescaped_key().value();
                Validate(field.value(), depth + 1);
            }
            break;
        case json_type::array:
            for (simdjson::ondemand::value element : value.get_array()) {
                Validate(element, depth + 1);
            }
            break;
        case json_type::string:
            value.get_string().value();
            break;
        case json_type::number:
            // By its grammar: a number too large for a double is still JSON.
            if (!IsJsonNumber(value.raw_json_token())) {
                throw ObjectsListError("not valid JSON: a broken number");
            }
            break;
        case json_type::boolean:
            value.get_bool().value();
            break;
        case json_type::null:
            if (!value.is_null().value()) {
                throw ObjectsListError("not valid JSON: a broken null");
            }
            break;
        default:
            throw ObjectsListError("not valid JSON: a value of no JSON type");
    }
}

// One record's keys as views into the text or the parser's buffer.
struct RecordViews {
    std::array<std::string_view, 4> single;
    std::vector<std::string_view> images;
    ExpectedContent addon;
    std::string_view category;
    std::string_view lastModified;
};

// Why the record cannot be used, or none, filling `views` on the way. Throws simdjson_error for a
// value it reads that is not valid JSON, which ends the whole list.
void ExpectNull(simdjson::ondemand::value& value) {
    if (!value.is_null().value()) {
        throw ObjectsListError("not valid JSON: a broken null");
    }
}

// Whether the view lies in the list's own text: a string taken from there held no escapes, so a
// control character in it stood there unescaped, which JSON does not allow.
bool LiesIn(std::string_view view, std::string_view text) {
    return !view.empty() && std::less_equal<const char*>()(text.data(), view.data()) &&
           std::less_equal<const char*>()(view.data() + view.size(), text.data() + text.size());
}

std::optional<std::string> ReadRecord(simdjson::ondemand::value item, RecordViews& views,
                                      std::string_view text) {
    views.single = {};
    views.images.clear();
    views.addon = {};
    views.category = {};
    views.lastModified = {};
    if (item.type().value() != json_type::object) {
        Validate(item);
        return "not an object";
    }
    std::optional<std::string> problem;
    for (simdjson::ondemand::field field : item.get_object()) {
        const Member member = MemberOf(field);
        if (member == Member::None || problem) {
            // Not used, but it must be JSON.
            Validate(field.value());
            continue;
        }
        simdjson::ondemand::value value = field.value();
        const json_type type = value.type().value();
        const std::string_view name = MemberNames[static_cast<std::size_t>(member)];
        if (member == Member::ImageKeys) {
            views.images.clear();
            if (type == json_type::null) {
                ExpectNull(value);
                continue;
            }
            if (type != json_type::array) {
                Validate(value);
                problem = "member " + std::string(name) + " is not an array";
                continue;
            }
            for (simdjson::ondemand::value image : value.get_array()) {
                if (problem) {
                    Validate(image);
                    continue;
                }
                if (image.type().value() != json_type::string) {
                    Validate(image);
                    problem = "an entry of ImageKeys is not a string";
                } else if (views.images.size() == ObjectsList::MaxImageKeys) {
                    Validate(image);
                    problem =
                        "more than " + std::to_string(ObjectsList::MaxImageKeys) + " pictures";
                } else {
                    views.images.push_back(StringOf(image));
                }
            }
            continue;
        }
        if (member == Member::Sha256) {
            views.addon.sha256.reset();
            if (type == json_type::string) {
                views.addon.sha256 = Sha256::FromHex(StringOf(value));
            }
            if (type != json_type::null && !views.addon.sha256) {
                problem = "member Sha256 is not 64 hex digits";
            }
            continue;
        }
        if (member == Member::Size) {
            views.addon.size.reset();
            if (type == json_type::number) {
                std::uint64_t bytes = 0;
                if (value.get_uint64().get(bytes) == simdjson::SUCCESS) {
                    views.addon.size = bytes;
                }
            }
            if (type != json_type::null && !views.addon.size) {
                problem = "member Size is not a whole number of bytes";
            }
            continue;
        }
        if (member == Member::LastModified) {
            // Only a date that can be read marks an update; anything else is no date.
            views.lastModified = {};
            if (type == json_type::string) {
                const std::string_view date = StringOf(value);
                if (date.size() <= AddonPageDataKeys::LongestLastModified) {
                    views.lastModified = date;
                }
            }
            continue;
        }
        if (member == Member::Category) {
            if (type == json_type::null) {
                views.category = {};
            } else if (type != json_type::string) {
                problem = "member Category is not a string";
            } else if (views.category = StringOf(value);
                       views.category.size() > AddonCategory::LongestName) {
                problem = "member Category is longer than " +
                          std::to_string(AddonCategory::LongestName) + " bytes";
            }
            continue;
        }
        std::string_view& key = views.single[static_cast<std::size_t>(member)];
        if (type == json_type::null) {
            ExpectNull(value);
            key = {};
        } else if (type != json_type::string) {
            Validate(value);
            problem = "member " + std::string(name) + " is not a string";
        } else {
            key = StringOf(value);
        }
    }
    if (problem) {
        return problem;
    }
    const bool safe = std::all_of(views.single.begin(), views.single.end(), ObjectKey::IsSafe) &&
                      std::all_of(views.images.begin(), views.images.end(), ObjectKey::IsSafe);
    if (safe) {
        return std::nullopt;
    }
    const auto hasRawControl = [text](std::string_view key) {
        return LiesIn(key, text) && std::any_of(key.begin(), key.end(), [](char c) {
                   return static_cast<unsigned char>(c) < 0x20;
               });
    };
    if (std::any_of(views.single.begin(), views.single.end(), hasRawControl) ||
        std::any_of(views.images.begin(), views.images.end(), hasRawControl)) {
        throw ObjectsListError("not valid JSON: a control character inside a string");
    }
    for (std::size_t i = 0; i < views.single.size(); ++i) {
        const std::string_view key = views.single[i];
        if (const auto refused = ObjectKey::Problem(key)) {
            const std::string name(MemberNames[i]);
            return key.empty()
                       ? "no " + name
                       : "key " + ObjectKey::Quoted(key) + " of " + name + " refused: " + *refused;
        }
    }
    for (const std::string_view key : views.images) {
        if (const auto refused = ObjectKey::Problem(key)) {
            return "key " + ObjectKey::Quoted(key) + " of ImageKeys refused: " + *refused;
        }
    }
    return std::nullopt;
}

// What the parse of one array finds; each reason comes with the index of its element.
struct Findings {
    std::vector<AddonPageDataKeys> records;
    std::size_t elements = 0;
    std::size_t skipped = 0;
    std::vector<std::pair<std::size_t, std::string>> reasons;
};

// Throws ObjectsListError for a text that is not one JSON array.
void ParseArray(simdjson::padded_string_view text, Findings& found) {
    // Records take some hundred bytes each: room for most lists at once.
    found.records.reserve(text.size() / 128);
    try {
        const std::string_view input(text.data(), text.size());
        simdjson::ondemand::parser parser;
        simdjson::ondemand::document document = parser.iterate(text);
        if (document.type().value() != json_type::array) {
            throw ObjectsListError("not a JSON array of records");
        }
        RecordViews views;
        for (simdjson::ondemand::value item : document.get_array()) {
            if (auto problem = ReadRecord(item, views, input)) {
                if (found.reasons.size() < ObjectsList::MaxReasonsKept) {
                    found.reasons.emplace_back(found.elements, std::move(*problem));
                }
                ++found.skipped;
            } else {
                found.records.emplace_back(views.single[0], views.single[1], views.single[2],
                                           views.images, views.single[3], views.category,
                                           views.lastModified);
                found.records.back().SetAddonContent(views.addon);
            }
            ++found.elements;
        }
        // Past the array only the end of the text may follow.
        if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
            throw ObjectsListError("not valid JSON: more follows the array");
        }
    } catch (const simdjson::simdjson_error& error) {
        throw ObjectsListError(std::string("not valid JSON: ") + error.what());
    }
}

// The smallest share of a list worth a thread of its own, and the most threads a list takes.
constexpr std::size_t BytesPerThread = std::size_t{1} << 20;
constexpr std::size_t MostThreads = 8;

// The findings of each run of a large list, parsed on threads of their own; none for a small
// list, or when a run cannot be confirmed or parsed (the list is then parsed as a whole, which
// tells what is wrong with it).
std::optional<std::vector<Findings>> ParseInRuns(std::string_view text) {
    const std::size_t threads =
        std::min({MostThreads, std::size_t{std::max(1u, std::thread::hardware_concurrency())},
                  text.size() / BytesPerThread});
    if (threads < 2) {
        return std::nullopt;
    }
    const std::vector<std::string_view> runs = JsonArrayRuns::Cut(text, threads);
    if (runs.size() < 2) {
        return std::nullopt;
    }
    std::vector<Findings> found(runs.size());
    std::vector<char> failed(runs.size(), 0);
    const auto parseRun = [&](std::size_t i) {
        const std::string_view run = runs[i];
        try {
            if (!JsonArrayRuns::HoldsWholeElements(run)) {
                failed[i] = 1;
                return;
            }
            // The run's elements in brackets of their own, so that each is read as an element of
            // an array, as in the whole list.
            const std::size_t size = run.size() + 2;
            const std::unique_ptr<char[]> framed(new char[size + simdjson::SIMDJSON_PADDING]);
            framed[0] = '[';
            std::memcpy(framed.get() + 1, run.data(), run.size());
            framed[size - 1] = ']';
            ParseArray(
                simdjson::padded_string_view(framed.get(), size, size + simdjson::SIMDJSON_PADDING),
                found[i]);
        } catch (...) {
            failed[i] = 1;
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(runs.size() - 1);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        try {
            workers.emplace_back(parseRun, i);
        } catch (const std::system_error&) {
            parseRun(i);
        }
    }
    parseRun(0);
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (std::find(failed.begin(), failed.end(), 1) != failed.end()) {
        return std::nullopt;
    }
    return found;
}

// The findings of the runs, one after the other, as one list.
ObjectsList Joined(std::vector<Findings>& runs) {
    ObjectsList list;
    std::size_t records = 0;
    for (const Findings& run : runs) {
        records += run.records.size();
    }
    list.Records.reserve(records);
    std::size_t firstElement = 0;
    for (Findings& run : runs) {
        std::move(run.records.begin(), run.records.end(), std::back_inserter(list.Records));
        run.records = {};
        list.SkippedCount += run.skipped;
        for (auto& [element, reason] : run.reasons) {
            if (list.SkippedReasons.size() < ObjectsList::MaxReasonsKept) {
                list.SkippedReasons.push_back("record " + std::to_string(firstElement + element) +
                                              ": " + std::move(reason));
            }
        }
        firstElement += run.elements;
    }
    return list;
}

// `data` must be readable SIMDJSON_PADDING bytes past its end when `padded`.
ObjectsList ParseBuffer(const char* data, std::size_t size, bool padded, ObjectsList::Order order) {
    if (size >= ByteOrderMark.size() &&
        std::string_view(data, ByteOrderMark.size()) == ByteOrderMark) {
        data += ByteOrderMark.size();
        size -= ByteOrderMark.size();
    }
    std::optional<std::vector<Findings>> runs = ParseInRuns(std::string_view(data, size));
    if (!runs) {
        std::optional<simdjson::padded_string> copy;
        simdjson::padded_string_view text(data, size, size + simdjson::SIMDJSON_PADDING);
        if (!padded) {
            copy.emplace(data, size);
            text = *copy;
        }
        runs.emplace(1);
        ParseArray(text, runs->front());
    }
    ObjectsList list = Joined(*runs);
    if (order == ObjectsList::Order::Shuffled) {
        ListShuffle::Shuffle(list.Records);
    }
    return list;
}

}  // namespace

ObjectsList ObjectsList::Parse(const std::string& text, Order order) {
    return ParseBuffer(text.data(), text.size(), text.capacity() >= text.size() + Padding, order);
}

ObjectsList ObjectsList::Read(const std::filesystem::path& file, std::uint64_t sizeLimit,
                              Order order) {
    const std::string name = file.string();
    // Without O_NONBLOCK a named pipe would hold the open until a writer came; a regular file
    // reads the same with it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
                           text.capacity() >= size + simdjson::SIMDJSON_PADDING, order);
    } catch (const ObjectsListError& error) {
        throw ObjectsListError(name + ": " + error.what());
    }
}

}  // namespace catalogue
