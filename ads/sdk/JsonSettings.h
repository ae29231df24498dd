#pragma once
// Reads a JSON settings asset of the ads layer. Every error throws std::runtime_error naming the
// file and the dotted path of the faulty entry, and every number is checked against its bounds.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sdk {

struct JsonNode {
    const nlohmann::json& value;
    std::string path;
};

class JsonSettings {
public:
    // Throws when the file cannot be read or is not JSON.
    static JsonSettings Load(const std::filesystem::path& file);
    JsonSettings(std::string source, nlohmann::json root)
        : _source(std::move(source)), _root(std::move(root)) {}

    const std::string& Source() const { return _source; }
    JsonNode Root() const { return {_root, "(top)"}; }

    bool Has(const JsonNode& object, const char* name) const;
    // Fails when `object` is not an object or has no member `name`.
    JsonNode Member(const JsonNode& object, const char* name) const;
    float Number(const JsonNode& node, float min, float max) const;
    int Integer(const JsonNode& node, int min, int max) const;
    bool Bool(const JsonNode& node) const;
    std::string String(const JsonNode& node) const;
    std::vector<JsonNode> Elements(const JsonNode& array) const;

    [[noreturn]] void Fail(const JsonNode& node, const std::string& what) const;

private:
    std::string _source;
    nlohmann::json _root;
};

}  // namespace sdk
