#pragma once
// A readable address of a scene object for scripted runs: the names of the objects from the scene
// root down, joined by '/'. A name may carry an index, `Name[N]`, picking the N-th (from 0) of the
// siblings that share that name (no index is the first); `*` stands for any one object, so a page
// can be found under whichever pooled canvas holds it. Inactive objects are found too; objects
// waiting to be destroyed are not.
//
//   PageCanvas/StartLoadingPage/RestartButton/Caption
//   */AddonsListPage/SafeZone/AddonsList/Content/AddonsListCard[2]/Name
//
// Names holding '/', '[' or ']' cannot be addressed.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class ScriptObjectPath {
public:
    struct Segment {
        std::string name;  // empty for `*`
        int index = 0;
        bool operator==(const Segment&) const = default;
    };

    static constexpr int LargestIndex = 100000;

    ScriptObjectPath() = default;
    // Throws std::invalid_argument saying what is wrong with the text.
    static ScriptObjectPath Parse(std::string_view text);

    const std::string& Text() const { return _text; }
    const std::vector<Segment>& Segments() const { return _segments; }

    // The first object the path leads to (trying every object a `*` may stand for, in sibling
    // order), or null with `problem` telling where the path ends.
    GameObject* Find(const Scene& scene, std::string* problem = nullptr) const;
    // The path, without `*`, that leads back to `object`.
    static std::string Of(const GameObject& object);

    bool operator==(const ScriptObjectPath& other) const { return _text == other._text; }

private:
    std::string _text;
    std::vector<Segment> _segments;
};

}  // namespace engine
