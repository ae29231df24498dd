#include "ads/sdk/JsonSettings.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/platform/BoundedFileReader.h"
#include "engine/platform/JsonFile.h"

namespace sdk {
namespace {
// A stream writes 1.5 where std::to_string would give 1.500000.
std::string Describe(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
}  // namespace

JsonSettings JsonSettings::Load(const std::filesystem::path& file) {
    const std::string text = engine::BoundedFileReader::Read(file, engine::JsonFile::MostBytes);
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        throw std::runtime_error(file.string() + ": not valid JSON");
    }
    return JsonSettings(file.string(), std::move(root));
}

bool JsonSettings::Has(const JsonNode& object, const char* name) const {
    // A node that is not an object gives false here, where Member would fail.
    return object.value.is_object() && object.value.contains(name);
}

JsonNode JsonSettings::Member(const JsonNode& object, const char* name) const {
    if (!object.value.is_object()) {
        Fail(object, "expected an object");
    }
    const auto found = object.value.find(name);
    if (found == object.value.end()) {
        Fail(object, std::string("missing \"") + name + "\"");
    }
    // Leaves the root's marker out of the path: seconds inside start becomes start.seconds.
    return {*found, object.path == "(top)" ? name : object.path + "." + name};
}

float JsonSettings::Number(const JsonNode& node, float min, float max) const {
    if (!node.value.is_number()) {
        Fail(node, "expected a number");
    }
    const double value = node.value.get<double>();
    // Both bounds are themselves allowed. The negated form also rejects NaN, for which both
    // comparisons are false.
    if (!(value >= min && value <= max)) {
        Fail(node, Describe(value) + " is outside " + Describe(min) + ".." + Describe(max));
    }
    return static_cast<float>(value);
}

int JsonSettings::Integer(const JsonNode& node, int min, int max) const {
    const float value = Number(node, static_cast<float>(min), static_cast<float>(max));
    // 2.0 passes as 2, while 2.5 fails.
    if (std::floor(value) != value) {
        Fail(node, "expected a whole number");
    }
    return static_cast<int>(value);
}

bool JsonSettings::Bool(const JsonNode& node) const {
    if (!node.value.is_boolean()) {
        Fail(node, "expected true or false");
    }
    return node.value.get<bool>();
}

std::string JsonSettings::String(const JsonNode& node) const {
    if (!node.value.is_string()) {
        Fail(node, "expected a string");
    }
    return node.value.get<std::string>();
}

std::vector<JsonNode> JsonSettings::Elements(const JsonNode& array) const {
    if (!array.value.is_array()) {
        Fail(array, "expected an array");
    }
    std::vector<JsonNode> elements;
    for (std::size_t i = 0; i < array.value.size(); ++i) {
        // Indexes count from 0, so the first entry of list has the path list[0].
        elements.push_back({array.value[i], array.path + "[" + std::to_string(i) + "]"});
    }
    return elements;
}

void JsonSettings::Fail(const JsonNode& node, const std::string& what) const {
    throw std::runtime_error(_source + ": " + node.path + ": " + what);
}

}  // namespace sdk
