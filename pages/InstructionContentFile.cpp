/*
 * Parses the instruction JSON into block lists per type and rejects the whole file at the first
 * fault. Load walks the types, ReadList the blocks of one list, and ReadBlock picks the field
 * readers by the block's kind. Those readers know nothing of the file or the block index: they
 * throw a BlockError through Fail, and ReadList turns it into a runtime_error with the full
 * location. Once Load has returned, Of just looks up the finished lists.
 */
#include "pages/InstructionContentFile.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/JsonFile.h"
#include "engine/platform/SystemLanguage.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The name serves both as the key looked up in the document and as the start of the location in
// error messages.
struct TypeName {
    InstructionType type;
    const char* name;
};

constexpr std::array<TypeName, 3> TypesWithContent = {{{InstructionType::Addon, "Addon"},
                                                       {InstructionType::World, "World"},
                                                       {InstructionType::Skins, "Skins"}}};

// Thrown by a check inside a block; the caller adds the file and the block.
struct BlockError {
    // Empty when the block as a whole is at fault; ReadList then leaves the field part out of the
    // message.
    std::string field;
    std::string problem;
};

// Being noreturn, it lets the checks below go on to use an iterator or optional right after the
// test that calls it.
[[noreturn]] void Fail(std::string field, std::string problem) {
    throw BlockError{std::move(field), std::move(problem)};
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Checks in two directions: each entry must name a known language and hold a usable text, then
// each offered language must have an entry. A known language that is not offered is accepted and
// kept.
std::vector<LocalizedString> Texts(const json& block, const char* field) {
    const auto found = block.find(field);
    if (found == block.end()) {
        Fail(field, "missing");
    }
    if (!found->is_object()) {
        Fail(field, "expected an object of texts by language name");
    }
    std::vector<LocalizedString> texts;
    for (const auto& [name, text] : found->items()) {
        const auto language = engine::SystemLanguageNamed(name);
        if (!language) {
            Fail(field, "unknown language " + Quoted(name));
        }
        if (!text.is_string() || text.get_ref<const std::string&>().empty()) {
            Fail(field, "language " + Quoted(name) + ": expected a text");
        }
        // size() counts UTF-8 bytes, not characters: 2000 bytes hold about 1000 Cyrillic letters.
        if (text.get_ref<const std::string&>().size() > InstructionContentFile::MaxTextLength) {
            Fail(field, "language " + Quoted(name) + ": longer than " +
                            std::to_string(InstructionContentFile::MaxTextLength) + " bytes");
        }
        texts.push_back({*language, text.get<std::string>()});
    }
    for (engine::SystemLanguage offered : NowLanguage::PossibleLanguages()) {
        if (std::ranges::none_of(texts, [&](const auto& t) { return t.Language == offered; })) {
            Fail(field, "missing language " + Quoted(engine::SystemLanguageName(offered)));
        }
    }
    return texts;
}

fs::path Picture(const json& block, const fs::path& root) {
    const auto found = block.find("picture");
    if (found == block.end()) {
        Fail("picture", "missing");
    }
    if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
        Fail("picture", "expected a path");
    }
    const std::string& authored = found->get_ref<const std::string&>();
    const fs::path path(authored);
    // Joining an absolute path to root would discard root altogether. The root name is tested as
    // well because on Windows a path such as C:x.jpg has a drive but no root directory.
    if (path.has_root_directory() || path.has_root_name()) {
        Fail("picture", "path " + authored + " is not relative to the assets folder");
    }
    // Compares whole path components: a..b.jpg passes, while img/../x.jpg is refused even though
    // it would resolve to a place inside the folder.
    if (std::ranges::any_of(path, [](const fs::path& part) { return part == ".."; })) {
        Fail("picture", "path " + authored + " leaves the assets folder");
    }
    // With the error_code overload a file system error counts as not found and is reported like
    // other block faults, instead of leaving as a filesystem_error that ReadList does not catch.
    std::error_code error;
    if (!fs::is_regular_file(root / path, error)) {
        Fail("picture", "file " + authored + " not found");
    }
    return root / path;
}

std::vector<std::string> Tags(const json& block) {
    const auto found = block.find("tags");
    // Tags are optional: a heading without the field gets an empty list, just as with an empty
    // array.
    if (found == block.end()) {
        return {};
    }
    if (!found->is_array() || found->size() > InstructionContentFile::MaxTags) {
        Fail("tags", "expected an array of at most " +
                         std::to_string(InstructionContentFile::MaxTags) + " texts");
    }
    std::vector<std::string> tags;
    for (const json& tag : *found) {
        if (!tag.is_string() || tag.get_ref<const std::string&>().empty() ||
            tag.get_ref<const std::string&>().size() > InstructionContentFile::MaxTagLength) {
            Fail("tags", "expected texts of 1 to " +
                             std::to_string(InstructionContentFile::MaxTagLength) + " bytes");
        }
        tags.push_back(tag.get<std::string>());
    }
    return tags;
}

InstructionBlock ReadBlock(const json& block, const fs::path& root) {
    if (!block.is_object()) {
        Fail("", "expected an object");
    }
    const auto kind = block.find("kind");
    if (kind == block.end() || !kind->is_string()) {
        Fail("kind", "expected \"heading\", \"step\" or \"note\"");
    }
    const std::string& kindName = kind->get_ref<const std::string&>();
    InstructionBlock read;
    // The complete set of fields per kind, whether required or optional. A new field has to be
    // added here as well as read below, or blocks that use it are rejected.
    static const std::map<std::string, std::vector<std::string>> Allowed = {
        {"heading", {"kind", "title", "text", "tags"}},
        {"step", {"kind", "title", "text", "picture"}},
        {"note", {"kind", "title", "text"}}};
    const auto allowed = Allowed.find(kindName);
    if (allowed == Allowed.end()) {
        Fail("kind", Quoted(kindName) + " is not \"heading\", \"step\" or \"note\"");
    }
    // Runs before the fields are read, so a misspelt "titel" is reported under its own name rather
    // than as a missing title. It also refuses a real field on the wrong kind, such as a picture
    // in a note.
    for (const auto& [key, value] : block.items()) {
        if (std::ranges::find(allowed->second, key) == allowed->second.end()) {
            Fail(key, "not a field of a " + kindName);
        }
    }
    read.text = Texts(block, "text");
    if (kindName == "heading") {
        read.kind = InstructionBlockKind::Heading;
        read.title = Texts(block, "title");
        read.tags = Tags(block);
    } else if (kindName == "step") {
        read.kind = InstructionBlockKind::Step;
        read.title = Texts(block, "title");
        read.picture = Picture(block, root);
    } else {
        // Only "note" can get here, since the lookup in Allowed has already refused other names.
        read.kind = InstructionBlockKind::Note;
        if (block.contains("title")) {
            read.title = Texts(block, "title");
        }
    }
    return read;
}

std::vector<InstructionBlock> ReadList(const json& lists, const std::string& where,
                                       const char* name, const fs::path& root,
                                       const std::string& source) {
    const auto found = lists.find(name);
    const std::string listName = where + "." + name;
    if (found == lists.end() || !found->is_array()) {
        throw std::runtime_error(source + ": " + listName + ": expected an array of blocks");
    }
    // An empty list is an error too, so each list that Load stores has at least one block.
    if (found->empty() || found->size() > InstructionContentFile::MaxBlocks) {
        throw std::runtime_error(source + ": " + listName + ": expected 1 to " +
                                 std::to_string(InstructionContentFile::MaxBlocks) + " blocks");
    }
    std::vector<InstructionBlock> blocks;
    for (std::size_t i = 0; i < found->size(); ++i) {
        // BlockError does not derive from std::exception, so it has to be converted here to reach
        // callers as the runtime_error that Load promises.
        try {
            blocks.push_back(ReadBlock((*found)[i], root));
        } catch (const BlockError& error) {
            const std::string field =
                error.field.empty() ? "" : "field " + Quoted(error.field) + ": ";
            throw std::runtime_error(source + ": " + listName + "[" + std::to_string(i) +
                                     "]: " + field + error.problem);
        }
    }
    return blocks;
}

}  // namespace

InstructionContentFile InstructionContentFile::Load(const fs::path& file) {
    const json document = engine::JsonFile::Read(file);
    const std::string source = file.string();
    if (!document.is_object()) {
        throw std::runtime_error(source +
                                 ": expected an object with \"Addon\", \"World\" and "
                                 "\"Skins\"");
    }
    // Picture paths are relative to the assets folder, one level above the file.
    const fs::path root = file.parent_path().parent_path();
    // Filled locally and returned only when complete; a throw along the way leaves the caller with
    // no partly read content.
    InstructionContentFile content;
    for (const TypeName& each : TypesWithContent) {
        const auto lists = document.find(each.name);
        if (lists == document.end() || !lists->is_object()) {
            throw std::runtime_error(source + ": " + Quoted(each.name) +
                                     ": expected an object with \"short\" and \"long\"");
        }
        // Braced initialisers are evaluated from left to right, so faults in the short list are
        // reported before those in the long one.
        content._lists[each.type] = {ReadList(*lists, each.name, "short", root, source),
                                     ReadList(*lists, each.name, "long", root, source)};
    }
    return content;
}

// The reference points into this object's map, so it must not outlive the object.
const InstructionBlockLists& InstructionContentFile::Of(InstructionType type) const {
    const auto found = _lists.find(type);
    if (found == _lists.end()) {
        throw std::out_of_range("no instruction content for type " +
                                std::to_string(static_cast<int>(type)));
    }
    return found->second;
}

}  // namespace catalogue
