/*
 * Builds the settings page: a background and the header's fill on the root, then a safe zone with
 * the header bar and, under it, a body holding two cards placed by fixed offsets. The speaker
 * pictures are drawn here rather than loaded: IsInSpeaker tells whether a point lies in the shape,
 * and SpeakerSprite turns that into alpha. What the controls do is left to the components put on
 * them; this code lays them out and hands over texts and pictures.
 */
#include "app/views/SettingsPageView.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/SettingsPageElementsContainer.h"
#include "app/framework/SaveZoneFitter.h"
#include "app/framework/views/PageHeader.h"
#include "app/framework/views/ViewParts.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prefs/AudioToggleButton.h"
#include "prefs/LanguageTextDropdown.h"
#include "prefs/OnAudioMuteSpriteChanger.h"
#include "prefs/OnAudioMuteTextChanger.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::SystemLanguage;

constexpr float Margin = 40.0f;
constexpr float CardWidth = 1080.0f - 2.0f * Margin;
constexpr float Inset = 48.0f;
constexpr float IconSize = 112.0f;

enum class Speaker { Sounding, Muted };

// Coverage of a speaker picture at a point of its 96 x 96 design box: the box and cone, then
// either two sound waves or a cross.
bool IsInSpeaker(float x, float y, Speaker speaker) {
    const bool body = x >= 14.0f && x <= 34.0f && y >= 36.0f && y <= 60.0f;
    // The cone widens by one unit up and down for each unit to the right: it spans 36 to 60 at x =
    // 34 and 18 to 78 at x = 52.
    const bool cone =
        x >= 34.0f && x <= 52.0f && y >= 36.0f - (x - 34.0f) && y <= 60.0f + (x - 34.0f);
    if (body || cone) {
        return true;
    }
    if (speaker == Speaker::Sounding) {
        const float dx = x - 52.0f;
        const float dy = y - 48.0f;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // Keeps the part of the rings in a wedge opening to the right: 10 units ahead of (52, 48)
        // a point must lie less than 13 above or below. Both rings are 6 units thick.
        const bool ahead = dx > 0.0f && std::abs(dy) < dx * 1.3f;
        return ahead && ((distance >= 14.0f && distance <= 20.0f) ||
                         (distance >= 27.0f && distance <= 33.0f));
    }
    const float u = x - 76.0f;
    const float v = y - 48.0f;
    const bool inSquare = std::abs(u) <= 13.0f && std::abs(v) <= 13.0f;
    // The two diagonals of a 26-unit square around (76, 48): the point (86, 58) gives u = v = 10
    // and is on one, while (86, 48) gives u = 10, v = 0 and is on neither.
    return inSquare && (std::abs(u - v) <= 4.5f || std::abs(u + v) <= 4.5f);
}

// White on clear, anti-aliased by sampling 4 x 4 points per pixel; the image tints it.
std::shared_ptr<engine::Sprite> SpeakerSprite(Speaker speaker) {
    constexpr int Size = 96;
    constexpr int Samples = 4;
    // The bytes start at 255 and only alpha is written below, so clear pixels stay white too and
    // no dark rim appears when the picture is scaled.
    std::vector<std::uint8_t> pixels(Size * Size * 4, 255);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            int covered = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    covered +=
                        IsInSpeaker(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples, speaker);
                }
            }
            // Half covered, 8 of 16 points, gives 8 * 255 / 16 = 127. The product comes first
            // because an integer division before it would leave only 0 or 255.
            pixels[(y * Size + x) * 4 + 3] =
                static_cast<std::uint8_t>(covered * 255 / (Samples * Samples));
        }
    }
    return engine::Sprite::Create(engine::Texture::Create(
        Size, Size, std::move(pixels), speaker == Speaker::Muted ? "speaker-muted" : "speaker"));
}

std::vector<LocalizedString> Texts(std::string english, std::string indonesian) {
    return {{SystemLanguage::English, std::move(english)},
            {SystemLanguage::Indonesian, std::move(indonesian)}};
}

GameObject& Card(engine::UiFactory& ui, GameObject& body, const std::string& name, float top,
                 float height, std::string english, std::string indonesian) {
    engine::Image& card = ui.Panel(body, name, ui.Theme().surface, ui.Theme().cornerRadius);
    engine::PlaceTopLeft(card.Transform(), Margin, top, CardWidth, height);
    engine::Text& title =
        LocalizedLabel(ui, card.Object(), "Title", std::move(english), std::move(indonesian), 44.0f,
                       ui.Theme().text, engine::TextAnchor::MiddleLeft, engine::FontWeight::Bold);
    engine::PlaceTopLeft(title.Transform(), Inset, 36.0f, CardWidth - 2.0f * Inset, 64.0f);
    return card.Object();
}

void AddLanguageCard(engine::UiFactory& ui, GameObject& body) {
    GameObject& card = Card(ui, body, "LanguageCard", Margin, 330.0f, "Language", "Bahasa");
    engine::Text& hint = LocalizedLabel(ui, card, "Hint", "The app's texts follow your choice.",
                                        "Teks aplikasi mengikuti pilihanmu.", 36.0f,
                                        ui.Theme().mutedText, engine::TextAnchor::MiddleLeft);
    // Starts where the title ends, at 100; the dropdown follows from 178 to 288 in the 330-unit
    // card.
    engine::PlaceTopLeft(hint.Transform(), Inset, 100.0f, CardWidth - 2.0f * Inset, 52.0f);
    engine::Dropdown& dropdown = ui.DropdownBox(card, "LanguageDropdown", {}, "");
    engine::PlaceTopLeft(dropdown.Transform(), Inset, 178.0f, CardWidth - 2.0f * Inset, 110.0f);
    dropdown.Object().AddComponent<LanguageTextDropdown>();
}

void AddSoundCard(engine::UiFactory& ui, GameObject& body) {
    // The top is 40 + 330 + 32 = 402. The 330 repeats the language card's height, so the two must
    // change together, or the gap of 32 between the cards is lost.
    GameObject& card =
        Card(ui, body, "SoundCard", Margin + 330.0f + 32.0f, 300.0f, "Sound", "Suara");
    engine::Image& disc = ui.Panel(card, "SpeakerDisc", Color::FromRgb(0xE3E7FF));
    disc.SetSprite(engine::SpriteFactory::Circle(static_cast<int>(IconSize)));
    disc.SetRaycastTarget(false);
    engine::PlaceTopLeft(disc.Transform(), Inset, 132.0f, IconSize, IconSize);
    engine::Image& speaker = ui.Panel(disc.Object(), "Speaker", ui.Theme().primary);
    speaker.SetRaycastTarget(false);
    engine::Stretch(speaker.Transform(), 12.0f, 12.0f, 12.0f, 12.0f);
    auto* picture = speaker.Object().AddComponent<OnAudioMuteSpriteChanger>();
    picture->volumeOn = SpeakerSprite(Speaker::Sounding);
    picture->volumeOff = SpeakerSprite(Speaker::Muted);

    const float textLeft = Inset + IconSize + 32.0f;
    // The text starts at 48 + 112 + 32 = 192, so 1000 - 192 - 48 - 112 - 24 = 624 units remain: it
    // ends at 816, and the switch begins at 840.
    const float textWidth = CardWidth - textLeft - Inset - 112.0f - 24.0f;
    engine::Text& label = LocalizedLabel(ui, card, "MuteLabel", "Mute sounds", "Bisukan suara",
                                         40.0f, ui.Theme().text, engine::TextAnchor::MiddleLeft);
    engine::PlaceTopLeft(label.Transform(), textLeft, 128.0f, textWidth, 60.0f);
    engine::Text& state = ui.Label(card, "SoundState", "", 34.0f, ui.Theme().mutedText,
                                   engine::TextAnchor::MiddleLeft);
    engine::PlaceTopLeft(state.Transform(), textLeft, 188.0f, textWidth, 52.0f);
    state.Object().AddComponent<TextLocalization>();
    auto* stateText = state.Object().AddComponent<OnAudioMuteTextChanger>();
    // The label was made empty because its wording depends on the sound state; both wordings are
    // handed over in both languages.
    stateText->volumeOn = Texts("Sounds are on", "Suara menyala");
    stateText->volumeOff = Texts("Sounds are off", "Suara mati");

    // On while muted, as the switch's label says.
    engine::Toggle& toggle = ui.Switch(card, "MuteSwitch");
    // Centred at 156 + 32 = 188, level with the disc's middle (132 + 56) and with the line where
    // the label and the state text meet.
    engine::PlaceTopLeft(toggle.Transform(), CardWidth - Inset - 112.0f, 156.0f, 112.0f, 64.0f);
    toggle.Object().AddComponent<AudioToggleButton>();
}

GameObject& Build(engine::Scene& scene) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "SettingsPage", PageKind::FullScreen);
    auto* view = root.AddComponent<SettingsPageElementsContainer>();
    // Leaving the settings is no natural break: no interstitial follows it.
    view->isShowInterAdAfterHide = false;
    engine::Image& background = ui.Panel(root, "Background", ui.Theme().background);
    engine::Stretch(background.Transform());
    AddPageHeaderFill(ui, root);
    GameObject& safeZone = ui.Object(root, "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    // The header button opens the side menu, so it shows the menu icon.
    view->backButton = &AddPageHeader(ui, safeZone, HeaderButton::Menu, "Settings", "Pengaturan");
    GameObject& body = ui.Object(safeZone, "Body");
    // The cards' offsets count from under the header: the first card begins 176 + 40 = 216 below
    // the safe zone's top.
    engine::Stretch(body.Transform(), 0.0f, 0.0f, 0.0f, PageHeaderHeight);
    AddLanguageCard(ui, body);
    AddSoundCard(ui, body);
    return root;
}
}  // namespace

engine::ObjectTemplate SettingsPageViewTemplate() {
    return [](engine::Scene& scene, GameObject*) -> GameObject& { return Build(scene); };
}

}  // namespace catalogue
