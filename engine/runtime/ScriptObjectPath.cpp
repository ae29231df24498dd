/*
 * Parses object paths, finds the object a path leads to, and writes the path of a given object.
 * Parse cuts the text at each slash into segments, and Find hands these to a depth-first search
 * that backtracks when a branch fails and keeps the deepest dead end for its message. Find and Of
 * both count siblings through LiveChildren; if one of them counted differently, an index written
 * by Of would lead Find to another object.
 */
#include "engine/runtime/ScriptObjectPath.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Scene.h"

namespace engine {
namespace {
constexpr std::size_t NamesListed = 12;

// A null `parent` stands for the scene root. Objects already destroyed are left out, so they take
// up no index.
std::vector<GameObject*> LiveChildren(const Scene& scene, const GameObject* parent) {
    std::vector<GameObject*> children;
    const std::size_t count = parent ? parent->ChildCount() : scene.RootCount();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& child = parent ? parent->Child(i) : scene.Root(i);
        if (!child.IsDestroyed()) {
            children.push_back(&child);
        }
    }
    return children;
}

ScriptObjectPath::Segment ParseSegment(std::string_view text) {
    if (text.empty()) {
        throw std::invalid_argument("a name between '/' is empty");
    }
    if (text == "*") {
        // An empty name with index 0 is how `*` is stored; Match takes it as any object.
        return {};
    }
    const std::size_t open = text.find('[');
    const std::string_view name = text.substr(0, open);
    // Also refuses an index on `*`, such as `*[2]`, and a closing bracket that comes before the
    // opening one.
    if (name.empty() || name.find(']') != std::string_view::npos || name == "*") {
        throw std::invalid_argument("'" + std::string(text) + "' is not a name or Name[N]");
    }
    if (open == std::string_view::npos) {
        return {std::string(name), 0};
    }
    // For `Card[2]` the size is 7 and `open` is 4, so one character is taken from position 5. For
    // `Card[` the length wraps round to a huge value, but substr stops at the end of the text, and
    // the empty result is refused below.
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int index = -1;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first character it cannot use, so `end` must be checked to refuse
    // `2x`. It does accept a minus sign, hence the test for a negative index.
    if (text.back() != ']' || digits.empty() || status != std::errc() ||
        end != digits.data() + digits.size() || index < 0 ||
        index > ScriptObjectPath::LargestIndex) {
        throw std::invalid_argument("'" + std::string(text) + "' wants an index from 0 to " +
                                    std::to_string(ScriptObjectPath::LargestIndex) +
                                    " in brackets");
    }
    return {std::string(name), index};
}

std::string ChildNames(const std::vector<GameObject*>& children) {
    if (children.empty()) {
        return "none";
    }
    std::vector<std::string> names;
    for (const GameObject* child : children) {
        // Siblings that share a name are listed once, in sibling order, and the list is cut after
        // NamesListed names.
        if (std::find(names.begin(), names.end(), child->Name()) == names.end()) {
            names.push_back(child->Name());
        }
    }
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < NamesListed; ++i) {
        text += (i == 0 ? "" : ", ") + names[i];
    }
    return names.size() > NamesListed ? text + ", …" : text;
}

// Depth-first match that remembers the deepest point any attempt reached, for the message.
class Search {
public:
    Search(const Scene& scene, const std::vector<ScriptObjectPath::Segment>& segments)
        : _scene(scene), _segments(segments) {}

    // Tries each child that fits segment `depth` and returns the first that leads to the end of
    // the path. `depth` must be a valid segment index, so the path may not be empty.
    GameObject* Match(const GameObject* parent, std::size_t depth) {
        const std::vector<GameObject*> children = LiveChildren(_scene, parent);
        const ScriptObjectPath::Segment& segment = _segments[depth];
        int sameName = 0;
        for (GameObject* child : children) {
            if (!segment.name.empty() &&
                (child->Name() != segment.name || sameName++ != segment.index)) {
                continue;
            }
            if (depth + 1 == _segments.size()) {
                return child;
            }
            if (GameObject* found = Match(child, depth + 1)) {
                return found;
            }
        }
        // Deeper calls fail first and have already recorded their depth, so a parent failing
        // afterwards does not replace them. Among dead ends of equal depth the last one tried is
        // reported.
        if (depth >= _deepest) {
            _deepest = depth;
            _deadEnd = parent;
            _deadEndChildren = ChildNames(children);
            _sameNameCount = sameName;
        }
        return nullptr;
    }

    std::string Problem() const {
        const ScriptObjectPath::Segment& segment = _segments[_deepest];
        const std::string where =
            _deadEnd ? "under " + ScriptObjectPath::Of(*_deadEnd) : "at the scene root";
        std::string what;
        if (segment.name.empty()) {
            // At the deepest dead end a name that was seen means the index was too high: `Card[5]`
            // with two cards gives "only 2 'Card'".
            what = "no object matching the rest of the path ";
        } else if (_sameNameCount > 0) {
            what = "only " + std::to_string(_sameNameCount) + " '" + segment.name + "' ";
        } else {
            what = "no '" + segment.name + "' ";
        }
        return what + where + " (names there: " + _deadEndChildren + ")";
    }

private:
    const Scene& _scene;
    const std::vector<ScriptObjectPath::Segment>& _segments;
    std::size_t _deepest = 0;
    const GameObject* _deadEnd = nullptr;
    std::string _deadEndChildren;
    int _sameNameCount = 0;
};
}  // namespace

ScriptObjectPath ScriptObjectPath::Parse(std::string_view text) {
    ScriptObjectPath path;
    path._text = std::string(text);
    if (text.empty()) {
        throw std::invalid_argument("the object path is empty");
    }
    while (true) {
        const std::size_t slash = text.find('/');
        // A slash at the start, at the end or doubled yields an empty piece, which ParseSegment
        // refuses.
        path._segments.push_back(ParseSegment(text.substr(0, slash)));
        if (slash == std::string_view::npos) {
            return path;
        }
        text.remove_prefix(slash + 1);
    }
}

GameObject* ScriptObjectPath::Find(const Scene& scene, std::string* problem) const {
    Search search(scene, _segments);
    // A default-constructed path has no segments, and Match would read past the end of the list.
    GameObject* found = _segments.empty() ? nullptr : search.Match(nullptr, 0);
    if (!found && problem) {
        *problem = _segments.empty() ? "an empty path" : search.Problem();
    }
    return found;
}

std::string ScriptObjectPath::Of(const GameObject& object) {
    int index = 0;
    const std::vector<GameObject*> siblings = LiveChildren(object.GetScene(), object.Parent());
    for (const GameObject* sibling : siblings) {
        if (sibling == &object) {
            break;
        }
        // Counts the earlier siblings with the same name, so the third `Card` becomes `Card[2]`,
        // while the first gets no index.
        index += sibling->Name() == object.Name() ? 1 : 0;
    }
    std::string segment = object.Name() + (index > 0 ? "[" + std::to_string(index) + "]" : "");
    // Recurses up to the root, putting each parent's path in front.
    return object.Parent() ? Of(*object.Parent()) + "/" + segment : segment;
}

}  // namespace engine
