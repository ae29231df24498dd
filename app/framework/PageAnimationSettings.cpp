/*
 * Supplies the fade and slide parameters of page transitions, and the transition chosen for each
 * named view. Instance loads them once: from the packaged JSON file if there is one, otherwise
 * from BuiltIn. FromFile parses the document and passes it through a SettingsReader, whose methods
 * descend from whole assets to single numbers, extending a dotted path as they go. The first
 * faulty entry throws, so no partly read settings object comes out. File and built-in values are
 * not merged.
 */
#include "app/framework/PageAnimationSettings.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/JsonFile.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Canvas.h"

namespace catalogue {
namespace {

using Json = nlohmann::json;

constexpr float FadeSeconds = 0.2f;
constexpr float SlideSeconds = 0.3f;
// Allows for rounding at a curve's ends: an end value of 1.0005 passes, while 0.998 is rejected.
constexpr float CurveEndTolerance = 1e-3f;

engine::AnimationCurve LinearCurve() {
    return engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

// Quadratic ease-out: fast at first, settling at the end.
engine::AnimationCurve EaseOutCurve() {
    // Keys are time, value, in tangent, out tangent. Read as a cubic Hermite segment, slopes of 2
    // and 0 give 2t - t², so half the time covers 0.75 of the way.
    return engine::AnimationCurve({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

AlphaAnimationParameters Fade(float fromAlpha, float toAlpha) {
    AlphaAnimationParameters fade;
    fade.animationStartAlpha = fromAlpha;
    fade.animationEndAlpha = toAlpha;
    fade.duration = FadeSeconds;
    fade.animationAlphaCurve = LinearCurve();
    return fade;
}

PositionAnimationParameters Slide(engine::Vector2 from, engine::Vector2 to) {
    // The record's order is start, duration, x curve, y curve, end; the two positions are not
    // adjacent.
    return {from, SlideSeconds, EaseOutCurve(), EaseOutCurve(), to};
}

AnchoredPositionAnimationParameters SlideInAndOut(engine::Vector2 offScreen) {
    // Hiding retraces the way in: the view comes from offScreen to the zero position and leaves to
    // the same offScreen point.
    return {Slide(offScreen, {}), Slide({}, offScreen)};
}

// Reads one settings file; every error names the file and the dotted path of the faulty entry.
class SettingsReader {
public:
    explicit SettingsReader(std::string source) : _source(std::move(source)) {}

    // A negative duration, for example, reports the file name, then
    // "overlayFade.showAnimationParameters.duration", then the message. Being noreturn, it lets
    // the callers go on to use the checked value without an else branch.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error(_source + ": " + where + ": " + what);
    }

    // Returns a reference into the parsed document, so the document must outlive its use. A
    // missing member is reported under the path of the object that should hold it.
    const Json& Member(const Json& object, const std::string& where, const char* name) const {
        const auto found = object.find(name);
        if (found == object.end()) {
            Fail(where, std::string("missing \"") + name + "\"");
        }
        return *found;
    }

    const Json& Object(const Json& object, const std::string& where, const char* name) const {
        const Json& value = Member(object, where, name);
        if (!value.is_object()) {
            Fail(where + "." + name, "expected an object");
        }
        return value;
    }

    // A value such as 1e39 fits a double but exceeds the largest float, about 3.4e38, and is
    // refused. The negated comparison also refuses NaN, for which every ordering test is false.
    float Number(const Json& value, const std::string& where) const {
        // Read as a double first: narrowing one beyond the float range is undefined.
        if (!value.is_number() ||
            !(std::abs(value.get<double>()) <= std::numeric_limits<float>::max())) {
            Fail(where, "expected a number");
        }
        return static_cast<float>(value.get<double>());
    }

    float Number(const Json& object, const std::string& where, const char* name) const {
        return Number(Member(object, where, name), where + "." + name);
    }

    float Seconds(const Json& object, const std::string& where) const {
        const float seconds = Number(object, where, "duration");
        if (seconds < 0.0f) {
            Fail(where + ".duration", "expected 0 seconds or more");
        }
        return seconds;
    }

    float Alpha(const Json& object, const std::string& where, const char* name) const {
        const float alpha = Number(object, where, name);
        if (alpha < 0.0f || alpha > 1.0f) {
            Fail(where + "." + name, "expected an alpha from 0 to 1");
        }
        return alpha;
    }

    // The fallback covers only an absent member. One that is present but malformed, null included,
    // still fails.
    engine::Vector2 Position(const Json& object, const std::string& where, const char* name,
                             engine::Vector2 fallback) const {
        const auto found = object.find(name);
        if (found == object.end()) {
            return fallback;
        }
        const std::string path = where + "." + name;
        if (!found->is_array() || found->size() != 2) {
            Fail(path, "expected [x, y]");
        }
        return {Number((*found)[0], path + "[0]"), Number((*found)[1], path + "[1]")};
    }

    engine::Vector2 Position(const Json& object, const std::string& where, const char* name) const {
        // Called only for its failure when the member is absent; after that the empty fallback
        // below can no longer be used.
        Member(object, where, name);
        return Position(object, where, name, {});
    }

    // An absent member and an empty array both give a curve without keys, which skips the end
    // check. Any other curve must start at 0 and end at 1, because it describes progress between a
    // record's start and end values, not the values themselves.
    engine::AnimationCurve Curve(const Json& object, const std::string& where,
                                 const char* name) const {
        const auto found = object.find(name);
        if (found == object.end()) {
            return {};
        }
        const std::string path = where + "." + name;
        if (!found->is_array()) {
            Fail(path, "expected an array of keys");
        }
        std::vector<engine::AnimationCurve::Key> keys;
        for (std::size_t i = 0; i < found->size(); ++i) {
            const Json& key = (*found)[i];
            const std::string keyPath = path + "[" + std::to_string(i) + "]";
            if (!key.is_object()) {
                Fail(keyPath,
                     "expected a key {\"time\", \"value\", \"inTangent\", \"outTangent\"}");
            }
            keys.push_back({Number(key, keyPath, "time"), Number(key, keyPath, "value"),
                            Tangent(key, keyPath, "inTangent"),
                            Tangent(key, keyPath, "outTangent")});
        }
        engine::AnimationCurve curve(std::move(keys));
        if (!curve.Keys().empty() && (std::abs(curve.Evaluate(0.0f)) > CurveEndTolerance ||
                                      std::abs(curve.Evaluate(1.0f) - 1.0f) > CurveEndTolerance)) {
            Fail(path, "a curve must run from 0 at time 0 to 1 at time 1");
        }
        return curve;
    }

    AlphaAnimationParameters Fade(const Json& asset, const std::string& where,
                                  const char* name) const {
        const Json& record = Object(asset, where, name);
        const std::string path = where + "." + name;
        AlphaAnimationParameters fade;
        // Positions are optional in a fade and default to zero, whereas Move insists on both of
        // its positions.
        fade.animationStartPosition = Position(record, path, "animationStartPosition", {});
        fade.animationEndPosition = Position(record, path, "animationEndPosition", {});
        fade.animationXPositionCurve = Curve(record, path, "animationXPositionCurve");
        fade.animationYPositionCurve = Curve(record, path, "animationYPositionCurve");
        fade.animationStartAlpha = Alpha(record, path, "animationStartAlpha");
        fade.duration = Seconds(record, path);
        fade.animationAlphaCurve = Curve(record, path, "animationAlphaCurve");
        fade.animationEndAlpha = Alpha(record, path, "animationEndAlpha");
        // Compared after narrowing to float, so two numbers that differ in the file but round to
        // the same float count as equal.
        if (fade.animationStartAlpha == fade.animationEndAlpha) {
            Fail(path, "start and end alpha are equal; a fade needs two different alphas");
        }
        return fade;
    }

    PositionAnimationParameters Move(const Json& asset, const std::string& where,
                                     const char* name) const {
        const Json& record = Object(asset, where, name);
        const std::string path = where + "." + name;
        // Braced initialisation evaluates its entries from left to right, so with several faults
        // the first in this order is the one reported.
        PositionAnimationParameters move{Position(record, path, "animationStartPosition"),
                                         Seconds(record, path),
                                         Curve(record, path, "animationXPositionCurve"),
                                         Curve(record, path, "animationYPositionCurve"),
                                         Position(record, path, "animationEndPosition")};
        if (move.animationStartPosition == move.animationEndPosition) {
            Fail(path, "start and end positions are equal; a move needs two different positions");
        }
        return move;
    }

    CanvasGroupAnimationParametes Fades(const Json& document, const char* name) const {
        // "file" stands for the document's root in error paths, as the root has no name of its
        // own.
        const Json& asset = Object(document, "file", name);
        return {Fade(asset, name, "showAnimationParameters"),
                Fade(asset, name, "hideAnimationParameters")};
    }

    PageAnimationSettings::ViewTransitions Views(const Json& document) const {
        PageAnimationSettings::ViewTransitions views;
        const auto found = document.find("views");
        // Views are optional: without them the map stays empty and TransitionOf returns its
        // caller's default for every view.
        if (found == document.end()) {
            return views;
        }
        if (!found->is_object()) {
            Fail("views", "expected an object of view names to transition names");
        }
        static const std::map<std::string, PageTransition> Named = {
            {"overlayFade", PageTransition::OverlayFade},
            {"pageSlide", PageTransition::PageSlide},
            {"screenSlide", PageTransition::ScreenSlide}};
        for (const auto& [view, transition] : found->items()) {
            // The type is tested first because get would throw the JSON library's own error on a
            // non-string, without the file name and path that Fail adds.
            const auto named =
                transition.is_string() ? Named.find(transition.get<std::string>()) : Named.end();
            if (view.empty() || named == Named.end()) {
                Fail("views." + view, "expected \"overlayFade\", \"pageSlide\" or \"screenSlide\"");
            }
            views.emplace(view, named->second);
        }
        return views;
    }

    AnchoredPositionAnimationParameters Moves(const Json& document, const char* name) const {
        const Json& asset = Object(document, "file", name);
        return {Move(asset, name, "showAnimationParameters"),
                Move(asset, name, "hideAnimationParameters")};
    }

private:
    // An omitted tangent means a flat slope of 0, while time and value are required in each key.
    float Tangent(const Json& key, const std::string& where, const char* name) const {
        const auto found = key.find(name);
        return found == key.end() ? 0.0f : Number(*found, where + "." + name);
    }

    std::string _source;
};

}  // namespace

PageAnimationSettings::PageAnimationSettings(CanvasGroupAnimationParametes overlayFade,
                                             AnchoredPositionAnimationParameters pageSlide,
                                             AnchoredPositionAnimationParameters screenSlide,
                                             ViewTransitions views)
    : _overlayFade(std::move(overlayFade)),
      _pageSlide(std::move(pageSlide)),
      _screenSlide(std::move(screenSlide)),
      _views(std::move(views)) {}

// With a screen 1080 wide, a page slides in from x 1080 and a screen from x -1080, both to 0. The
// width is read at this call, so settings already built keep the old distance if the screen size
// changes.
PageAnimationSettings PageAnimationSettings::BuiltIn() {
    const float width = engine::Canvas::ScreenSize().x;
    return {{Fade(0.0f, 1.0f), Fade(1.0f, 0.0f)},
            SlideInAndOut({width, 0.0f}),
            SlideInAndOut({-width, 0.0f}),
            {{"MainMenuPage", PageTransition::ScreenSlide}}};
}

PageTransition PageAnimationSettings::TransitionOf(const std::string& viewName,
                                                   PageTransition unnamed) const {
    const auto found = _views.find(viewName);
    return found == _views.end() ? unnamed : found->second;
}

PageAnimationSettings PageAnimationSettings::FromFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    const Json document = engine::JsonFile::Read(file);
    const SettingsReader reader(source);
    // Tested before any member is looked up, so that a root such as an array gets this message
    // instead of one about a missing member.
    if (!document.is_object()) {
        reader.Fail("file",
                    "expected an object with \"overlayFade\", \"pageSlide\" and "
                    "\"screenSlide\"");
    }
    // All three assets are required. A file that leaves out "views" also loses the built-in entry
    // for MainMenuPage, since nothing is filled in from BuiltIn.
    return {reader.Fades(document, "overlayFade"), reader.Moves(document, "pageSlide"),
            reader.Moves(document, "screenSlide"), reader.Views(document)};
}

PageAnimationSettings PageAnimationSettings::Load(const std::filesystem::path& file) {
    // Only a file that is surely absent falls back; one that cannot be checked fails when read.
    std::error_code error;
    // This overload of exists reports trouble through the error code instead of throwing. A
    // plainly missing file gives false with no error, so both tests are needed to tell it from a
    // failed check.
    if (!std::filesystem::exists(file, error) && !error) {
        return BuiltIn();
    }
    return FromFile(file);
}

const PageAnimationSettings& PageAnimationSettings::Instance() {
    // Initialised on the first call, so later edits to the file have no effect while the program
    // runs. If loading throws, the object stays uninitialised and the next call tries again.
    static const PageAnimationSettings instance =
        Load(engine::Paths::PackagedAssetsPath() / "settings" / "page-animations.json");
    return instance;
}

}  // namespace catalogue
