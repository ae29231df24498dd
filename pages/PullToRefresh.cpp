/*
 * Turns a drag of the scroll view into a refresh request and draws the pill that reports on it.
 * Update first handles the refresh key, then the current state, and only then measures the pull
 * and chooses between Pull and Release. The request leaves through OnRefresh, and the owner
 * answers with ShowRefreshing and later ShowOutcome. Show writes the line that belongs to _state,
 * so _state has to be set before Show is called.
 */
#include "pages/PullToRefresh.h"

#include <algorithm>

#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue {
namespace {
// Degrees a frame the ring turns while the list is fetched.
constexpr float TurnPerFrame = 6.0f;
// A pull shorter than this shows nothing: a tap's jitter is no pull.
constexpr float LeastShownPull = 4.0f;
}  // namespace

// Disabling takes away a pull in progress, but a running refresh or an outcome line stays until it
// ends in its own way.
void PullToRefresh::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled && (_state == State::Pull || _state == State::Release)) {
        SetState(State::Hidden);
    }
}

void PullToRefresh::ShowRefreshing() {
    SetState(State::Refreshing);
}

void PullToRefresh::ShowOutcome(State outcome) {
    SetState(outcome);
    // Unscaled time keeps the line from hanging while the game is paused. Shown at 10.0 s with the
    // default 2.5, it goes in the first update at or after 12.5 s.
    _outcomeEnds = engine::Time::UnscaledTimeSinceStart() + outcomeSeconds;
}

void PullToRefresh::Reset() {
    _wasDragging = false;
    SetState(State::Hidden);
}

float PullToRefresh::PullDistance() const {
    if (scroll == nullptr || scroll->Content() == nullptr) {
        return 0.0f;
    }
    const engine::RectTransform& view = scroll->ViewRect();
    engine::Vector2 corners[4];
    scroll->Content()->GetWorldCorners(corners);
    // Measured in the view's local space. With the view's top at 0, a content top at -60 is a pull
    // of 60, while a list scrolled up to 200 gives -200 and is clamped to 0.
    const float contentTop = view.InverseTransformPoint(corners[1]).y;
    return std::max(0.0f, view.GetRect().Max().y - contentTop);
}

// Any language but Indonesian gets the English line; Hidden gives an empty string.
std::string PullToRefresh::LineFor(State state, engine::SystemLanguage language) {
    const bool indonesian = language == engine::SystemLanguage::Indonesian;
    switch (state) {
        case State::Pull:
            return indonesian ? "Tarik untuk memuat ulang" : "Pull to refresh";
        case State::Release:
            return indonesian ? "Lepas untuk memuat ulang" : "Release to refresh";
        case State::Refreshing:
            return indonesian ? "Memuat ulang\xE2\x80\xA6" : "Refreshing\xE2\x80\xA6";
        case State::Updated:
            return indonesian ? "Daftar diperbarui" : "List updated";
        case State::UpToDate:
            return indonesian ? "Sudah terbaru" : "Up to date";
        case State::Offline:
            // The connection notice's wording; the list shown is the one kept.
            return indonesian ? "Tidak ada koneksi \xE2\x80\x94 daftar tersimpan ditampilkan"
                              : "No connection \xE2\x80\x94 showing the saved list";
        case State::Failed:
            return indonesian ? "Daftar tidak dapat dimuat ulang"
                              : "The list could not be refreshed";
        case State::Hidden:
            break;
    }
    return {};
}

void PullToRefresh::SetState(State state) {
    _state = state;
    switch (state) {
        case State::Hidden:
            if (panel != nullptr) {
                panel->SetActive(false);
            }
            return;
        case State::Pull:
        case State::Release:
            // Show() places them by the pull in Update.
            break;
        case State::Refreshing:
            Show(0.75f, 1.0f);
            break;
        default:
            Show(1.0f, 1.0f);
            // Show has just switched the ring on, so it is hidden afterwards; an outcome is text
            // only.
            if (ring != nullptr) {
                ring->Object().SetActive(false);
            }
            break;
    }
}

void PullToRefresh::Show(float fill, float slide) {
    if (panel == nullptr) {
        return;
    }
    if (!panel->ActiveSelf()) {
        panel->SetActive(true);
    }
    engine::RectTransform& rect = panel->Transform();
    // With a height of 100 and a restTop of 24, slide 0 gives y = 100, 0.5 gives 38 and 1 gives
    // -24.
    const float height = rect.GetRect().height;
    // From just above the view's top (hidden by its mask) to its place at rest.
    rect.SetAnchoredPosition({0.0f, height - slide * (height + restTop)});
    if (ring != nullptr) {
        ring->Object().SetActive(true);
        ring->SetFillAmount(fill);
    }
    if (label != nullptr) {
        const std::string line = LineFor(_state, NowLanguage::Instance().Language());
        // Show runs again every frame while refreshing, so the label is touched only when the line
        // really differs, as after a change of language.
        if (label->GetText() != line) {
            label->SetText(line);
        }
    }
}

void PullToRefresh::RequestRefresh() {
    if (_state == State::Refreshing) {
        return;
    }
    OnRefresh.Raise();
}

void PullToRefresh::Update() {
    const bool dragging = scroll != nullptr && scroll->IsDragging();
    // Stored ahead of the returns below, so the next frame can tell a drag that has just ended
    // from no drag at all.
    const bool wasDragging = std::exchange(_wasDragging, dragging);
    if (_enabled && engine::Input::GetKeyDown(engine::Key::Refresh)) {
        RequestRefresh();
    }
    switch (_state) {
        case State::Refreshing:
            if (ring != nullptr) {
                ring->Transform().Rotate(-TurnPerFrame);
            }
            // The language may change meanwhile.
            Show(0.75f, 1.0f);
            engine::FrameDemand::RequestNextFrame();
            return;
        case State::Pull:
        case State::Release:
            if (!dragging) {
                const bool release = wasDragging && _state == State::Release;
                // Hidden before the request goes out: the owner may call ShowRefreshing from
                // within OnRefresh, and hiding later would wipe that out.
                SetState(State::Hidden);
                if (release) {
                    RequestRefresh();
                }
                return;
            }
            break;
        case State::Hidden:
            break;
        default:
            if (engine::Time::UnscaledTimeSinceStart() >= _outcomeEnds) {
                SetState(State::Hidden);
                return;
            }
            Show(1.0f, 1.0f);
            if (ring != nullptr) {
                ring->Object().SetActive(false);
            }
            engine::FrameDemand::RequestNextFrame();
            // No return here, so a new pull can replace the outcome line before its time is up.
            break;
    }
    if (!_enabled || !dragging || (_atListStart && !_atListStart())) {
        return;
    }
    const float pulled = PullDistance();
    if (pulled < LeastShownPull) {
        if (_state == State::Pull || _state == State::Release) {
            SetState(State::Hidden);
        }
        return;
    }
    // With a threshold of 150, a pull of 75 gives 0.5: ring half filled, pill halfway in, state
    // Pull. At 150 or more it is 1 and Release; sliding back below 150 returns to Pull.
    const float progress = std::min(1.0f, pulled / threshold);
    _state = progress >= 1.0f ? State::Release : State::Pull;
    Show(progress, progress);
    if (ring != nullptr) {
        // Takes back the turn left by an earlier refresh, so the ring fills from its normal angle.
        ring->Transform().SetLocalRotation(0.0f);
    }
}

}  // namespace catalogue
