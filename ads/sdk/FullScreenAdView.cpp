/*
 * Builds a full-screen ad from engine widgets in one pass, then drives it each frame by unscaled
 * time. An interstitial starts with a countdown ring and becomes closable when its delay has run
 * out; a rewarded ad is closable from the start and counts towards a reward that is granted once.
 * The close button and the screen's back key both end in RequestClose, which destroys the view and
 * reports the result a single time. The ad's timings and callbacks live in the view's own copy,
 * filled near the end of the build.
 */
#include "ads/sdk/FullScreenAdView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace sdk {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::TextAnchor;

const Color Backdrop = Color::FromRgb(0x10131A);
const Color BadgeYellow = Color::FromRgb(0xFFD54F);
const Color BadgeText = Color::FromRgb(0x1F2430);
const Color Muted = Color::FromRgb(0x9AA3B2);
const Color BodyText = Color::FromRgb(0xD5DAE3);
const Color Earned = Color::FromRgb(0x2E7D32);
constexpr float Margin = 40.0f;
constexpr float CloseSize = 104.0f;
// The picture slowly zooms while a rewarded video plays, so it reads as moving footage.
constexpr float VideoZoom = 0.08f;

// A creative without pictures gives a null sprite rather than a failure.
std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<engine::Texture>& texture) {
    return texture ? engine::Sprite::Create(texture) : nullptr;
}

// The safe area as a stretched child, so the ad's controls stay clear of notches and bars.
GameObject& SafeArea(engine::UiFactory& ui, GameObject& root) {
    GameObject& area = ui.Object(root, "SafeArea");
    const engine::Rect safe = engine::Screen::SafeArea();
    // At least 1, so the divisions below hold even when the screen reports no size.
    const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
    const float height = static_cast<float>(std::max(engine::Screen::Height(), 1));
    // Anchors are fractions of the screen: with a height of 1920 and a safe area from 60 to 1860,
    // they run from 0.03125 to 0.96875. The zero size delta then makes the area match them
    // exactly.
    area.Transform().SetAnchors({safe.x / width, safe.y / height},
                                {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
    area.Transform().SetSizeDelta({0.0f, 0.0f});
    return area;
}

// Returns the text, not the panel; code that needs the background, such as EarnReward, reaches it
// as the text's parent.
Text& Pill(engine::UiFactory& ui, GameObject& parent, const std::string& name, std::string text,
           Color fill, Color textColor, float left, float width) {
    Image& pill = ui.Panel(parent, name, fill, 32.0f);
    engine::PlaceTopLeft(pill.Transform(), left, Margin, width, 64.0f);
    pill.SetRaycastTarget(false);
    Text& label = ui.Label(pill.Object(), "Text", std::move(text), 32.0f, textColor,
                           TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(label.Transform());
    return label;
}
}  // namespace

// The parameter `ad` is read throughout the build and moved into the view only at the end, so the
// button handlers must go through the view's own copy instead of capturing it.
FullScreenAdView& FullScreenAdView::Build(engine::Scene& scene, GameObject& parent,
                                          FullScreenAd ad) {
    engine::UiFactory ui(scene);
    const bool rewarded = ad.kind == FullScreenKind::Rewarded;
    GameObject& root = ui.Object(parent, rewarded ? "RewardedAd" : "InterstitialAd");
    engine::Stretch(root.Transform());
    // The backdrop takes every touch, so nothing below the ad can be tapped.
    Image& backdrop = *root.AddComponent<Image>();
    backdrop.SetColor(Backdrop);
    Image& glow = ui.Panel(root, "Glow", Color::FromRgb(ad.creative.accent, 0.35f));
    glow.SetSprite(engine::SpriteFactory::Circle(512));
    glow.SetRaycastTarget(false);
    glow.Transform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    glow.Transform().SetSizeDelta({1600.0f, 1600.0f});
    glow.Transform().SetAnchoredPosition({0.0f, -260.0f});

    GameObject& area = SafeArea(ui, root);
    auto& view = *root.AddComponent<FullScreenAdView>();
    Pill(ui, area, "TestAdBadge", ad.label, BadgeYellow, BadgeText, Margin, 200.0f);
    if (rewarded) {
        // The badge ends at 40 + 200 = 240 and this pill starts at 264, which leaves a gap of 24.
        view._rewardStatus = &Pill(ui, area, "RewardStatus", "", Color::FromRgb(0xFFFFFF, 0.14f),
                                   Color::White(), Margin + 224.0f, 420.0f);
    }

    Image& closeBackground = ui.Panel(area, "CloseButton", Color::FromRgb(0xFFFFFF, 0.16f));
    closeBackground.SetSprite(engine::SpriteFactory::Circle(static_cast<int>(CloseSize)));
    closeBackground.Transform().SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeBackground.Transform().SetPivot({1.0f, 1.0f});
    closeBackground.Transform().SetSizeDelta({CloseSize, CloseSize});
    // The top edge lies 20 below the area's top, so the button's centre is at 20 + 52 = 72, level
    // with the pills' centre at 40 + 32.
    closeBackground.Transform().SetAnchoredPosition({-Margin, -Margin + 20.0f});
    view._closeButton = closeBackground.Object().AddComponent<engine::Button>();
    view._closeButton->SetTargetGraphic(&closeBackground);
    // Capturing the view by reference works because the button sits below the same root object
    // that carries the view.
    view._closeButton->OnClick.Subscribe([&view] { view.RequestClose(); });
    Text& cross = ui.Label(closeBackground.Object(), "Caption", "\xC3\x97", 64.0f, Color::White(),
                           TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(cross.Transform());
    // Until the close button appears, a ring in its place counts the seconds down.
    Image& ring = ui.Panel(area, "Countdown", Color::FromRgb(0xFFFFFF, 0.10f));
    ring.SetSprite(engine::SpriteFactory::Ring(static_cast<int>(CloseSize), 6));
    ring.SetRaycastTarget(false);
    // Same anchors, pivot, size and position as the close button, so one replaces the other
    // without a jump.
    ring.Transform().SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    ring.Transform().SetPivot({1.0f, 1.0f});
    ring.Transform().SetSizeDelta({CloseSize, CloseSize});
    ring.Transform().SetAnchoredPosition({-Margin, -Margin + 20.0f});
    view._countdown = &ui.Label(ring.Object(), "Seconds", "", 44.0f, Color::White(),
                                TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(view._countdown->Transform());
    Image& hint = ui.Panel(area, "CloseHint", Color::FromRgb(0x000000, 0.72f), 32.0f);
    hint.SetRaycastTarget(false);
    hint.Transform().SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    hint.Transform().SetPivot({1.0f, 1.0f});
    hint.Transform().SetSizeDelta({560.0f, 72.0f});
    hint.Transform().SetAnchoredPosition({-Margin, -Margin - CloseSize - 12.0f});
    view._closeHint = &ui.Label(hint.Object(), "Text", "", 32.0f, Color::White(),
                                TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(view._closeHint->Transform());
    hint.Object().SetActive(false);

    Image& frame = ui.Panel(area, "PictureFrame", Color::FromRgb(ad.creative.accent));
    engine::PlaceTopLeft(frame.Transform(), Margin, 150.0f, 1000.0f, 1000.0f);
    // Clips the picture as it zooms: at the full scale of 1.08 it is 1080 wide in a frame of 1000.
    frame.Object().AddComponent<engine::RectMask2D>();
    Image& picture = ui.Panel(frame.Object(), "Picture", Color::White());
    picture.SetSprite(SpriteOf(ad.creative.image));
    picture.SetRaycastTarget(false);
    engine::Stretch(picture.Transform());
    view._picture = &picture.Transform();
    if (rewarded) {
        // Built for rewarded ads only. For an interstitial the fill and the reward status stay
        // null, so code that touches them must first check the kind.
        Image& track = ui.Panel(frame.Object(), "Progress", Color::FromRgb(0x000000, 0.35f));
        track.Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        track.Transform().SetPivot({0.5f, 0.0f});
        track.Transform().SetSizeDelta({0.0f, 14.0f});
        track.SetRaycastTarget(false);
        Image& fill = ui.Panel(track.Object(), "Fill", BadgeYellow);
        fill.SetRaycastTarget(false);
        // The fill's width comes from its anchors alone: Update moves the right one from 0 to 1
        // across the track.
        fill.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        fill.Transform().SetSizeDelta({0.0f, 0.0f});
        view._progressFill = &fill.Transform();
    }

    Image& icon = ui.Panel(area, "Icon", Color::White());
    icon.SetSprite(SpriteOf(ad.creative.icon));
    icon.SetRaycastTarget(false);
    engine::PlaceTopLeft(icon.Transform(), Margin, 1196.0f, 136.0f, 136.0f);
    Text& advertiser = ui.Label(area, "Advertiser", ad.creative.advertiser, 34.0f, Muted);
    // The text column starts 28 after the icon's right edge at 176 and ends at 204 + 836 = 1040,
    // in line with the picture frame.
    engine::PlaceTopLeft(advertiser.Transform(), 204.0f, 1200.0f, 836.0f, 48.0f);
    Text& headline = ui.Label(area, "Headline", ad.creative.headline, 58.0f, Color::White(),
                              TextAnchor::MiddleLeft, engine::FontWeight::Bold);
    engine::PlaceTopLeft(headline.Transform(), 204.0f, 1250.0f, 836.0f, 80.0f);
    Text& body = ui.Label(area, "Body", ad.creative.body, 40.0f, BodyText, TextAnchor::UpperLeft);
    body.SetWordWrap(true);
    engine::PlaceTopLeft(body.Transform(), Margin, 1376.0f, 1000.0f, 170.0f);

    Image& action = ui.Panel(area, "CallToAction", Color::FromRgb(ad.creative.accent), 66.0f);
    engine::PlaceTopLeft(action.Transform(), Margin, 1570.0f, 1000.0f, 132.0f);
    auto* actionButton = action.Object().AddComponent<engine::Button>();
    actionButton->SetTargetGraphic(&action);
    // A tap only reports the click; the ad stays open and its countdown goes on.
    actionButton->OnClick.Subscribe([&view] {
        if (view._ad.onClicked) {
            view._ad.onClicked();
        }
    });
    Text& actionCaption =
        ui.Label(action.Object(), "Caption", ad.creative.callToAction, 48.0f, Color::White(),
                 TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(actionCaption.Transform());
    Text& footer = ui.Label(area, "Footer", "Simulated ad network \xC2\xB7 no real advertiser",
                            30.0f, Muted, TextAnchor::MiddleCenter);
    engine::PlaceTopLeft(footer.Transform(), Margin, 1730.0f, 1000.0f, 60.0f);

    // Must come after the last read of `ad`, whose strings and callbacks are moved away here, and
    // before Update, which needs the kind and the timings. `rewarded` was taken at the top, so it
    // is still valid below.
    view._ad = std::move(ad);
    if (rewarded) {
        view.ShowCloseButton();
    } else {
        view._closeButton->Object().SetActive(false);
    }
    // Fills in the texts before the view is first drawn. It also counts the current frame's time,
    // so an interstitial with a delay of zero is closable straight away.
    view.Update();
    return view;
}

void FullScreenAdView::ShowCloseHint() {
    // A closable ad needs no hint, which leaves only an interstitial that is still counting down.
    if (_closable || _closed) {
        return;
    }
    // Long enough to read, and shown again by every further press.
    _closeHintLeft = 2.0f;
    // Rounded up like the ring's number: with a delay of 3 s and 1.4 s elapsed, the remaining 1.6
    // s reads as 2.
    const float remaining = std::max(_ad.closeDelaySeconds - _elapsed, 0.0f);
    _closeHint->SetText("The ad can be closed in " +
                        std::to_string(static_cast<int>(std::ceil(remaining))) + " s");
    _closeHint->Object().Parent()->SetActive(true);
}

bool FullScreenAdView::IsCloseHintShown() const {
    return _closeHint->Object().Parent()->ActiveSelf();
}

// Called from the build for a rewarded ad and from Update once an interstitial's delay is over.
// The flag and the widgets change together, because RequestClose and the back key go by the flag
// while the user goes by the button.
void FullScreenAdView::ShowCloseButton() {
    _closable = true;
    _closeHintLeft = 0.0f;
    _closeHint->Object().Parent()->SetActive(false);
    _closeButton->Object().SetActive(true);
    _countdown->Object().Parent()->SetActive(false);
}

void FullScreenAdView::EarnReward() {
    // Set before the callback, so later frames can't grant the reward again and a close made from
    // inside the callback already counts as completed.
    _rewardEarned = true;
    _rewardStatus->SetText("Reward earned \xE2\x9C\x93");
    _rewardStatus->Object().Parent()->GetComponent<Image>()->SetColor(Earned);
    if (_ad.onRewardEarned) {
        _ad.onRewardEarned();
    }
}

void FullScreenAdView::Update() {
    // The object may still be updated after its close was requested; no time or reward may be
    // counted then.
    if (_closed) {
        return;
    }
    // Unscaled, because the app's time is stopped while an interstitial is up and a scaled
    // countdown would never end.
    _elapsed += engine::Time::UnscaledDeltaTime();
    if (_ad.kind == FullScreenKind::Interstitial) {
        const float remaining = _ad.closeDelaySeconds - _elapsed;
        if (!_closable && remaining <= 0.0f) {
            ShowCloseButton();
        } else if (!_closable) {
            // What remains is above zero here, so the rounded number never reads 0: 0.4 s still
            // shows as 1.
            const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining)));
            _countdown->SetText(seconds);
            // The hint's own two seconds run down separately from the close delay. Its text is
            // renewed each frame to agree with the ring, and the panel is hidden in the frame
            // where its time runs out.
            if (_closeHintLeft > 0.0f) {
                _closeHintLeft -= engine::Time::UnscaledDeltaTime();
                _closeHint->SetText("The ad can be closed in " + seconds + " s");
                _closeHint->Object().Parent()->SetActive(_closeHintLeft > 0.0f);
            }
        }
        // An interstitial must not go further, since the widgets used below exist only for
        // rewarded ads.
        return;
    }
    // `rewardSeconds` must be above zero, as it is the divisor. With 5 s of 10 elapsed, progress
    // is 0.5: the bar is half full and the picture's scale is 1.04. The cap at 1 holds both still
    // once the video has ended.
    const float progress = std::min(_elapsed / _ad.rewardSeconds, 1.0f);
    _progressFill->SetAnchorMax({progress, 1.0f});
    _picture->SetLocalScale({1.0f + VideoZoom * progress, 1.0f + VideoZoom * progress});
    // Once the reward is earned neither branch runs, so the earned message stays while the ad
    // remains open.
    if (!_rewardEarned && progress >= 1.0f) {
        EarnReward();
    } else if (!_rewardEarned) {
        // Progress is below 1 here, so the count ends at 1 and is then replaced by the earned
        // message.
        const int seconds = static_cast<int>(std::ceil(_ad.rewardSeconds - _elapsed));
        _rewardStatus->SetText("Reward in " + std::to_string(seconds) + " s");
    }
}

void FullScreenAdView::RequestClose() {
    // Covers a second tap after the close as well as a request made before an interstitial's delay
    // has run out.
    if (_closed || !_closable) {
        return;
    }
    _closed = true;
    // Moved into a local so that the callback no longer depends on the view, which is destroyed
    // before it is called.
    const auto onClosed = std::move(_ad.onClosed);
    // A rewarded video closed after 4 s of 10 gives false; one closed after its reward gives true.
    const bool completed = _ad.kind == FullScreenKind::Interstitial || _rewardEarned;
    // Destroyed before the callback runs, so the ad screen no longer counts this ad as up and the
    // callback may present another one.
    GetScene().Destroy(Object());
    if (onClosed) {
        onClosed(completed);
    }
}

}  // namespace sdk
