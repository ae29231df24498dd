/*
 * Builds the consent page as a tree of objects and stores pointers to its interactive parts in the
 * ConsentPageElementsContainer on the root. The two cards start at the same spot in the frame: one
 * holds the explanation, the other a heading and room for the switch rows, whose template is
 * passed to the view. Sizes are written for the full frame, but cards and buttons are tied to its
 * foot, so they follow when ConsentFrameFitter changes the frame's height. The constants therefore
 * depend on each other, and on the limits handed to the fitter.
 */
#include "ads/views/ConsentPageView.h"

#include "ads/ConsentPageElementsContainer.h"
#include "ads/views/AdsToggleView.h"
#include "ads/views/ConsentFrameFitter.h"
#include "app/framework/SaveZoneFitter.h"
#include "app/framework/views/PageHeader.h"
#include "app/framework/views/ViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::TextAnchor;

// The frame's parts as laid out for a frame FrameHeight tall; the buttons keep their distance
// from its foot on a shorter screen, and the cards between end that far above them.
constexpr float FrameWidth = 1080.0f;
constexpr float FrameHeight = 1820.0f;
constexpr float Margin = 48.0f;
constexpr float CardTop = 560.0f;
// The explanation's card ends at 560 + 860 = 1420, which leaves 40 above the settings button at
// 1460.
constexpr float CardHeight = 860.0f;
constexpr float CardPadding = 48.0f;
constexpr float SettingsButtonTop = 1460.0f;
constexpr float SettingsButtonHeight = 112.0f;
// The settings button ends at 1460 + 112 = 1572, so 28 stay free above this one. The switches'
// card, 1012 tall, ends at the same 1572 and keeps that gap.
constexpr float AcceptButtonTop = 1600.0f;
constexpr float AcceptButtonHeight = 128.0f;
// The switches hide the settings button, so their card reaches down over its place.
constexpr float TogglesCardHeight = SettingsButtonTop + SettingsButtonHeight - CardTop;
// The explanation's card gives up at most this much before the frame shrinks as a whole.
constexpr float ShortestCardHeight = 360.0f;

// Fixed size, its foot `bottom` above the frame's.
void PlaceBottomLeft(engine::RectTransform& rect, float left, float bottom, float width,
                     float height) {
    // Both anchors and the pivot lie in the bottom left corner, so the size is absolute and a
    // change of the parent's height moves the part with the foot without stretching it.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({left, bottom});
}

// The text quotes the captions of both buttons and names both partners, so a change to either has
// to be made here too, and likewise in the Indonesian text.
const char* const ExplanationEnglish =
    "This app is free because it shows ads. Our two ad partners, Admob and VendorAds, can use "
    "your device's advertising identifier to show ads that match your interests and to measure "
    "how well they work.\n\n"
    "You decide whether each partner may personalise ads for you. Without personalisation you "
    "still see ads, they are just not based on what you like.\n\n"
    "Tap \"Ad settings\" to choose for each partner and to read their privacy policies. "
    "\"Accept and continue\" keeps personalised ads on for both. You can read our own privacy "
    "policy from the menu at any time.";
const char* const ExplanationIndonesian =
    "Aplikasi ini gratis karena menampilkan iklan. Dua mitra iklan kami, Admob dan VendorAds, "
    "dapat memakai ID iklan perangkatmu untuk menampilkan iklan yang sesuai minatmu dan untuk "
    "mengukur hasilnya.\n\n"
    "Kamu yang menentukan apakah setiap mitra boleh mempersonalisasi iklan untukmu. Tanpa "
    "personalisasi kamu tetap melihat iklan, hanya saja tidak berdasarkan kesukaanmu.\n\n"
    "Ketuk \"Pengaturan iklan\" untuk memilih per mitra dan membaca kebijakan privasi mereka. "
    "\"Terima dan lanjutkan\" membiarkan iklan yang dipersonalisasi aktif untuk keduanya. Kamu "
    "bisa membaca kebijakan privasi kami kapan saja dari menu.";

// A white card that scrolls its content; showing or hiding the scroll view shows or hides the card.
engine::ScrollRect& AddCardList(engine::UiFactory& ui, GameObject& parent, const std::string& name,
                                float height) {
    engine::ScrollRect& scroll = ui.VerticalList(parent, name, 24.0f, CardPadding);
    // From CardTop down to `height` below it in the full frame, following the frame's foot.
    engine::RectTransform& rect = scroll.Transform();
    // The anchors span the parent's full height, so the height in SizeDelta is a difference added
    // to it. For the explanation it is 860 - 1820 = -960: a frame 1820 tall gives a card of 860,
    // one 1600 tall gives 640. The pivot at the top keeps the upper edge 560 below the frame's top
    // in both cases.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({FrameWidth - 2.0f * Margin, height - FrameHeight});
    rect.SetAnchoredPosition({Margin, -CardTop});
    // Relies on VerticalList putting an Image on the scroll view's own object; the pointer is not
    // checked.
    Image& card = *scroll.GetComponent<Image>();
    card.SetColor(Color::White());
    card.SetSprite(engine::SpriteFactory::RoundedRect(40));
    // Slicing keeps the rounded corners in shape while the card's height changes with the screen.
    card.SetType(engine::ImageType::Sliced);
    // Clips the content to the card, so text scrolled past its edge does not cover the title or
    // the buttons.
    scroll.Object().AddComponent<engine::RectMask2D>();
    return scroll;
}

void AddEmblem(engine::UiFactory& ui, GameObject& parent) {
    Image& tile = ui.Panel(parent, "Emblem", Color::FromRgb(0xFFFFFF, 0.16f), 48.0f);
    // Centred by its numbers: 440 + 200 / 2 = 540, half the frame's width. Its foot at 320 stays
    // 32 above the title.
    engine::PlaceTopLeft(tile.Transform(), 440.0f, 120.0f, 200.0f, 200.0f);
    tile.SetRaycastTarget(false);
    Image& disc = ui.Panel(tile.Object(), "Disc", Color::White());
    disc.SetSprite(engine::SpriteFactory::Circle(128));
    disc.SetRaycastTarget(false);
    disc.Transform().SetSizeDelta({128.0f, 128.0f});
    engine::Text& mark = ui.Label(disc.Object(), "Mark", "\xE2\x9C\x93", 88.0f, ui.Theme().primary,
                                  TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(mark.Transform());
}

// Creation order matters, as later siblings are drawn over earlier ones: the backdrop comes first,
// then the safe zone with the frame. The frame is a child of the safe zone because the fitter
// measures its parent to find the room it has.
GameObject& Build(engine::Scene& scene) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "ConsentPage", PageKind::FullScreen);
    auto* view = root.AddComponent<ConsentPageElementsContainer>();
    // Nothing lies below this page at start-up: the back key must not leave an empty screen.
    view->isHideByEscape = false;

    BrandBackdrop(ui, root, {-460.0f, 880.0f});

    GameObject& safeZone = ui.Object(root, "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    GameObject& frame = ui.Object(safeZone, "Frame");
    engine::PlaceTopLeft(frame.Transform(), 0.0f, 0.0f, FrameWidth, FrameHeight);
    auto* fitter = frame.AddComponent<ConsentFrameFitter>();
    // These are set after AddComponent, but the fitter fits again in LateUpdate, so they count
    // even if its Awake has already run with the default values.
    fitter->designWidth = FrameWidth;
    fitter->designHeight = FrameHeight;
    // Comes to 1820 - (860 - 360) = 1320. At that height the explanation's card is down to 360 and
    // the switches' card to 512; in a parent 1200 tall the frame stays 1320 and is scaled by 1200
    // / 1320, about 0.91.
    fitter->shortestHeight = FrameHeight - (CardHeight - ShortestCardHeight);

    AddEmblem(ui, frame);
    engine::Text& title =
        LocalizedLabel(ui, frame, "Title", "Your privacy matters", "Privasimu penting", 72.0f,
                       Color::White(), TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::PlaceTopLeft(title.Transform(), Margin, 352.0f, 1080.0f - 2.0f * Margin, 96.0f);
    engine::Text& subtitle =
        LocalizedLabel(ui, frame, "Subtitle", "A quick word about ads before you start",
                       "Sedikit tentang iklan sebelum kamu mulai", 40.0f, Color::FromRgb(0xE3E7FF));
    engine::PlaceTopLeft(subtitle.Transform(), Margin, 456.0f, 1080.0f - 2.0f * Margin, 60.0f);

    engine::ScrollRect& preview = AddCardList(ui, frame, "PreviewText", CardHeight);
    engine::Text& explanation =
        LocalizedLabel(ui, preview.Content()->Object(), "Explanation", ExplanationEnglish,
                       ExplanationIndonesian, 40.0f, ui.Theme().text, TextAnchor::UpperLeft);
    explanation.SetLineSpacing(1.15f);
    view->previewTextScrollRect = &preview;

    engine::ScrollRect& toggles = AddCardList(ui, frame, "Toggles", TogglesCardHeight);
    engine::Text& heading =
        LocalizedLabel(ui, toggles.Content()->Object(), "Heading", "Choose for each partner",
                       "Pilih untuk setiap mitra", 44.0f, ui.Theme().text, TextAnchor::UpperLeft,
                       engine::FontWeight::Bold);
    heading.Transform().SetSizeDelta({0.0f, 64.0f});
    view->togglesScrollRect = &toggles;
    // No rows are built here; the view only receives the means to make them.
    view->toggleTemplate = AdsToggleViewTemplate();

    Image& settings = ui.Panel(frame, "SettingsButton", Color::FromRgb(0xFFFFFF, 0.16f), 56.0f);
    // The distance from the foot is 1820 - 1460 - 112 = 248. The explanation's card ends 400 above
    // the foot, so the gap of 40 holds at any frame height.
    PlaceBottomLeft(settings.Transform(), Margin,
                    FrameHeight - SettingsButtonTop - SettingsButtonHeight,
                    FrameWidth - 2.0f * Margin, SettingsButtonHeight);
    auto* settingsButton = settings.Object().AddComponent<engine::Button>();
    // The button is added to a plain panel here, so it has to be told which image is its graphic.
    settingsButton->SetTargetGraphic(&settings);
    engine::Text& settingsCaption =
        LocalizedLabel(ui, settings.Object(), "Caption", "Ad settings", "Pengaturan iklan", 44.0f,
                       Color::White(), TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(settingsCaption.Transform());
    view->settingsButton = settingsButton;

    Image& accept = ui.Panel(frame, "AcceptButton", Color::White(), 64.0f);
    PlaceBottomLeft(accept.Transform(), Margin, FrameHeight - AcceptButtonTop - AcceptButtonHeight,
                    FrameWidth - 2.0f * Margin, AcceptButtonHeight);
    auto* acceptButton = accept.Object().AddComponent<engine::Button>();
    acceptButton->SetTargetGraphic(&accept);
    engine::Text& acceptCaption = LocalizedLabel(
        ui, accept.Object(), "Caption", "Accept and continue", "Terima dan lanjutkan", 48.0f,
        ui.Theme().primary, TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(acceptCaption.Transform());
    view->acceptButton = acceptButton;
    AddLanguageRow(ui, root);
    return root;
}
}  // namespace

// The parent argument is ignored: Build gets its root from ViewRoot.
engine::ObjectTemplate ConsentPageViewTemplate() {
    return [](engine::Scene& scene, GameObject*) -> GameObject& { return Build(scene); };
}

}  // namespace catalogue
