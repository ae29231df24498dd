/*
 * Builds the page on which an add-on is prepared and then opened in the game. Build creates the
 * view component first, fills in its messages, then lays out the header and a fixed-size card,
 * storing each control that changes later in a member of the view. It sets the starting state: no
 * result text, 0 % and a disabled open button. The template adds the AddonOpener after Build
 * returns, so the view is complete when the caller receives it.
 */
#include "pages/views/OpenModPageView.h"

#include <string>

#include "app/framework/SaveZoneFitter.h"
#include "app/framework/views/BoxViewParts.h"
#include "app/framework/views/PageHeader.h"
#include "app/framework/views/ViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "pages/OpenModPageElementsContainer.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::SystemLanguage;

constexpr float Margin = 40.0f;
// The design width of 1080 less both margins gives 1000, and the inset on both sides then leaves
// 880 for the card's contents. The positions in Build are worked out from these, so a change here
// moves the controls along.
constexpr float CardWidth = 1080.0f - 2.0f * Margin;
constexpr float Inset = 60.0f;
constexpr float InnerWidth = CardWidth - 2.0f * Inset;
constexpr float ButtonHeight = 128.0f;
constexpr float CardHeight = 990.0f;

// Pairs the two translations with their languages. The arguments are taken by value so that they
// can be moved on.
std::vector<LocalizedString> Texts(std::string english, std::string indonesian) {
    return {{SystemLanguage::English, std::move(english)},
            {SystemLanguage::Indonesian, std::move(indonesian)}};
}

// Sets the texts for the page's states and for the message boxes, one per kind of failure. They
// are plain data on the view, and nothing is shown from here.
void FillTexts(OpenModPageElementsContainer& view) {
    view.waitLocalizedText = Texts("Preparing your add-on…", "Menyiapkan add-on kamu…");
    view.successLoadingLocalizedText = Texts("Your add-on is ready. Open it in Minecraft!",
                                             "Add-on kamu siap. Buka di Minecraft!");
    view.unsuccessLoadingLocalizedText =
        Texts("The add-on could not be prepared.", "Add-on tidak dapat disiapkan.");
    view.unsuccessLoadingDialogueBoxTextLocalizations =
        Texts("Preparing the add-on failed. Try again?", "Gagal menyiapkan add-on. Coba lagi?");
    NativeMessageBoxLocalizedMessages& messages = view.messageBoxLocalizedMessages;
    messages.mineNotInstallMessageBoxLocalizedStrings = Texts(
        "Minecraft is not installed on this device. Install the game first, then open the "
        "add-on again.",
        "Minecraft belum terpasang di perangkat ini. Pasang gamenya dulu, lalu buka add-on "
        "lagi.");
    messages.noAccsesMessageBoxLocalizedStrings =
        Texts("The app may not save the add-on file. Check its storage permission and try again.",
              "Aplikasi tidak diizinkan menyimpan file add-on. Periksa izin penyimpanannya, lalu "
              "coba lagi.");
    messages.diskIsFullMessageBoxLocalizedStrings =
        Texts("There is not enough free space for the add-on. Free up some space and try again.",
              "Ruang kosong tidak cukup untuk add-on ini. Kosongkan sebagian ruang, lalu coba "
              "lagi.");
    messages.connectionErrorMessageBoxLocalizedStrings =
        Texts("No connection to the server. Check your internet connection and try again.",
              "Tidak ada koneksi ke server. Periksa koneksi internet kamu, lalu coba lagi.");
    // Names the button by its caption, "Reload" or "Muat ulang", so this text and the button made
    // in Build must be changed together.
    messages.fileDeletedOrMovedMessageBoxLocalizedStrings =
        Texts("The add-on file was deleted or moved. Tap Reload to prepare it again.",
              "File add-on telah dihapus atau dipindahkan. Ketuk Muat ulang untuk menyiapkannya "
              "lagi.");
    messages.internalErrorMessageBoxLocalizedStrings =
        Texts("The server cannot deliver the add-on right now. Please try again later.",
              "Server tidak dapat mengirim add-on saat ini. Silakan coba lagi nanti.");
    messages.unknownErrorMessageBoxLocalizedStrings =
        Texts("Something went wrong. Please try again.", "Terjadi kesalahan. Silakan coba lagi.");
}

// A tinted circle with a downward arrow: the file is being fetched for the game.
void AddEmblem(engine::UiFactory& ui, GameObject& card) {
    engine::Image& circle = ui.Panel(card, "Emblem", Color::FromRgb(0xE3E7FF));
    circle.SetSprite(engine::SpriteFactory::Circle(220));
    circle.SetRaycastTarget(false);
    // Centred by hand, since the position counts from the card's top left corner: (1000 - 220) / 2
    // = 390.
    engine::PlaceTopLeft(circle.Transform(), (CardWidth - 220.0f) / 2.0f, 64.0f, 220.0f, 220.0f);
    engine::Text& arrow = ui.Label(circle.Object(), "Icon", "↓", 132.0f, ui.Theme().primary,
                                   engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    arrow.SetRaycastTarget(false);
    engine::Stretch(arrow.Transform());
}

// Makes the progress bar with its top at `top`. It is 150 narrower than the card's inner width,
// 730 instead of 880, to leave room for the percentage at its right.
engine::Slider& AddBar(engine::UiFactory& ui, GameObject& card, float top) {
    GameObject& bar = ui.Object(card, "LoadingBar");
    engine::PlaceTopLeft(bar.Transform(), Inset, top, InnerWidth - 150.0f, 28.0f);
    engine::Image& track = ui.Panel(bar, "Track", ui.Theme().track, 14.0f);
    engine::Stretch(track.Transform());
    track.SetRaycastTarget(false);
    engine::Image& fill = ui.Panel(track.Object(), "Fill", ui.Theme().primary, 14.0f);
    engine::Stretch(fill.Transform());
    fill.SetRaycastTarget(false);
    auto* slider = bar.AddComponent<engine::Slider>();
    // The slider resizes the fill to show its value, so the fill's stretch inside the track is
    // just its starting layout.
    slider->SetFillRect(&fill.Transform());
    // The bar shows progress and must not be dragged by the user.
    slider->SetInteractable(false);
    return *slider;
}

GameObject& Build(engine::Scene& scene) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "OpenModPage", PageKind::FullScreen);
    auto* view = root.AddComponent<OpenModPageElementsContainer>();
    // The add-on page below was just unlocked by an ad: leaving this page asks for none.
    view->isShowInterAdAfterHide = false;
    FillTexts(*view);

    engine::Image& background = ui.Panel(root, "Background", ui.Theme().background);
    engine::Stretch(background.Transform());
    AddPageHeaderFill(ui, root);
    GameObject& safeZone = ui.Object(root, "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    view->backButton =
        &AddPageHeader(ui, safeZone, HeaderButton::Back, "Get the add-on", "Dapatkan add-on");

    // The card stands in the middle of the space under the header.
    GameObject& body = ui.Object(safeZone, "Body");
    // Leaves out the header's height, so that the card is centred in the remaining space and not
    // on the whole screen.
    engine::Stretch(body.Transform(), 0.0f, 0.0f, 0.0f, PageHeaderHeight);
    engine::Image& card = ui.Panel(body, "Card", ui.Theme().surface, ui.Theme().cornerRadius);
    card.Transform().SetSizeDelta({CardWidth, CardHeight});
    // Raised by 60 from the middle, which leaves more room for the hint below the card.
    card.Transform().SetAnchoredPosition({0.0f, 60.0f});
    AddEmblem(ui, card.Object());

    engine::Text& result = ui.Label(card.Object(), "ResultText", "", 46.0f, ui.Theme().text,
                                    engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    // The messages differ in length between states and languages, so they wrap within a box of 880
    // by 130.
    result.SetWordWrap(true);
    engine::PlaceTopLeft(result.Transform(), Inset, 330.0f, InnerWidth, 130.0f);
    // The view keeps the localization component, not the label, so a state's message can be given
    // as a list of translations. The label stays empty until then.
    view->resultText = result.Object().AddComponent<TextLocalization>();

    view->loadingBarSlider = &AddBar(ui, card.Object(), 520.0f);
    engine::Text& percents =
        ui.Label(card.Object(), "PercentsText", "0 %", 40.0f, ui.Theme().mutedText,
                 engine::TextAnchor::MiddleRight, engine::FontWeight::Bold);
    percents.SetWordWrap(false);
    // Starts at 60 + 880 - 130 = 810, 20 after the bar's end at 790. Its middle, 504 + 30 = 534,
    // matches the bar's, 520 + 14, so move both together.
    engine::PlaceTopLeft(percents.Transform(), Inset + InnerWidth - 130.0f, 504.0f, 130.0f, 60.0f);
    view->loadingBarPercentsText = &percents;

    engine::Button& open =
        LocalizedButton(ui, card.Object(), "OpenAddonButton", ButtonStyle::Filled,
                        "Open in Minecraft", "Buka di Minecraft");
    engine::PlaceTopLeft(open.Transform(), Inset, 640.0f, InnerWidth, ButtonHeight);
    // Starts disabled because no file is ready yet; it stays so until other code enables it
    // through the view's pointer.
    open.SetInteractable(false);
    view->openAddonButton = &open;

    // Two equal buttons with a gap of 32 share the row: (880 - 32) / 2 = 424. The second starts at
    // 60 + 424 + 32 = 516 and ends at 940, in line with the open button above. Both end at 800 +
    // 128 = 928, inside the card's height of 990.
    const float halfWidth = (InnerWidth - 32.0f) / 2.0f;
    engine::Button& reload = LocalizedButton(ui, card.Object(), "ReloadButton", ButtonStyle::Tonal,
                                             "Reload", "Muat ulang");
    engine::PlaceTopLeft(reload.Transform(), Inset, 800.0f, halfWidth, ButtonHeight);
    view->reloadButton = &reload;
    engine::Button& rate = LocalizedButton(ui, card.Object(), "RateUsButton", ButtonStyle::Tonal,
                                           "★ Rate us", "★ Beri nilai");
    engine::PlaceTopLeft(rate.Transform(), Inset + halfWidth + 32.0f, 800.0f, halfWidth,
                         ButtonHeight);
    view->rateUsButton = &rate;

    engine::Text& hint = LocalizedLabel(
        ui, card.Object(), "Hint", "Minecraft opens and imports the add-on by itself.",
        "Minecraft akan terbuka dan mengimpor add-on dengan sendirinya.", 36.0f,
        ui.Theme().mutedText);
    // Under the card.
    engine::RectTransform& hintRect = hint.Transform();
    // Stretched along the card's lower edge with the pivot at the hint's top, so the offset of -32
    // hangs it below the card. As a child of the card it moves along with it.
    hintRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    hintRect.SetPivot({0.5f, 1.0f});
    hintRect.SetSizeDelta({0.0f, 100.0f});
    hintRect.SetAnchoredPosition({0.0f, -32.0f});
    return root;
}
}  // namespace

engine::ObjectTemplate OpenModPageViewTemplate(AddonOpener addonOpener) {
    // The opener is captured by value and given to each page built. The lookup relies on Build
    // having put the view component on the root it returns.
    return [addonOpener](engine::Scene& scene, GameObject*) -> GameObject& {
        GameObject& root = Build(scene);
        root.GetComponent<OpenModPageElementsContainer>()->addonOpener = addonOpener;
        return root;
    };
}

}  // namespace catalogue
