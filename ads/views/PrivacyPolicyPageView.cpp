/*
 * Builds the privacy policy page: a background, a coloured bar behind the header, a scrolling card
 * with the policy and a button at the foot. The wording lives in the Sections table, which AddText
 * turns into labels in table order, so editing the policy means editing the table and not the
 * layout. Header, card and button sit in the safe zone, while the background and the bar belong to
 * the root and can reach past it. Back button, scroll view and apply button are stored in the
 * page's elements container.
 */
#include "ads/views/PrivacyPolicyPageView.h"

#include "ads/PrivacyPolicyPageElementsContainer.h"
#include "app/framework/SaveZoneFitter.h"
#include "app/framework/views/PageHeader.h"
#include "app/framework/views/ViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::TextAnchor;

constexpr float Margin = 40.0f;
// Used for the button and for the space the card leaves free, so a change here moves both
// together.
constexpr float ApplyHeight = 128.0f;

// The four fields share one type, so entries in the wrong order still compile and show up under
// the wrong language or as the wrong kind of text. The pointers refer to string literals, which
// live as long as the program, so nothing is freed.
struct Section {
    const char* englishTitle;
    const char* englishText;
    const char* indonesianTitle;
    const char* indonesianText;
};

// Neighbouring literals are joined by the compiler. Each broken line therefore needs its own space
// at the break, and a comma lost between two fields would merge them, shift the rest and leave the
// last pointer null. Both languages must say the same, since a reader sees one of them.
const Section Sections[] = {
    {"Who we are",
     "Add-on Catalogue is a free app that lists add-ons, worlds and skins for your game and copies "
     "the one you pick onto your device. This policy explains what happens to your data while you "
     "use it.",
     "Siapa kami",
     "Add-on Catalogue adalah aplikasi gratis yang menampilkan add-on, dunia, dan skin untuk "
     "gamemu lalu menyalin pilihanmu ke perangkat. Kebijakan ini menjelaskan apa yang terjadi "
     "pada datamu selama kamu memakainya."},
    {"What stays on your device",
     "Your language, sound setting, ad choices and the add-on files you open are stored only on "
     "your device. We do not create accounts and we do not collect your name, contacts, photos or "
     "location.",
     "Yang tetap di perangkatmu",
     "Bahasa, pengaturan suara, pilihan iklan, dan file add-on yang kamu buka hanya disimpan di "
     "perangkatmu. Kami tidak membuat akun dan tidak mengumpulkan nama, kontak, foto, atau "
     "lokasimu."},
    {"Advertising",
     "The app is paid for by ads from our partners AdMob and VendorAds. To show and measure ads "
     "they may use your device's advertising identifier, its model and language, and your IP "
     "address. When you allow personalised ads they may also use this to show ads that match "
     "your interests.",
     "Iklan",
     "Aplikasi ini dibiayai oleh iklan dari mitra kami AdMob dan VendorAds. Untuk menampilkan dan "
     "mengukur iklan, mereka dapat memakai ID iklan perangkatmu, model dan bahasanya, serta "
     "alamat IP-mu. Jika kamu mengizinkan iklan yang dipersonalisasi, data ini juga dapat dipakai "
     "untuk iklan yang sesuai minatmu."},
    {"Your choices",
     "When the app starts for the first time you choose, for each partner, whether ads may be "
     "personalised. You can also reset your device's advertising identifier or opt out of "
     "interest-based ads in your device's settings at any time.",
     "Pilihanmu",
     "Saat aplikasi pertama kali dibuka, kamu memilih untuk setiap mitra apakah iklan boleh "
     "dipersonalisasi. Kamu juga bisa mengatur ulang ID iklan perangkat atau menolak iklan "
     "berbasis minat di pengaturan perangkat kapan saja."},
    {"Crash reports",
     "When something goes wrong the app sends a short technical report (what failed and on which "
     "screen) so that we can fix it. The report holds nothing that identifies you.",
     "Laporan kerusakan",
     "Jika terjadi kesalahan, aplikasi mengirim laporan teknis singkat (apa yang gagal dan di "
     "layar mana) agar kami bisa memperbaikinya. Laporan itu tidak memuat apa pun yang "
     "mengenalimu."},
    {"Children",
     "The app is not directed at children under 13. If you are a parent and think your child has "
     "used it, turn off personalised ads for both partners in the device settings.",
     "Anak-anak",
     "Aplikasi ini tidak ditujukan untuk anak di bawah 13 tahun. Jika kamu orang tua dan mengira "
     "anakmu memakainya, matikan iklan yang dipersonalisasi untuk kedua mitra di pengaturan "
     "perangkat."},
};

// Needs the background and the safe zone to exist already, because the bar is moved in between
// them.
void AddHeader(engine::UiFactory& ui, GameObject& root, GameObject& safeZone,
               PrivacyPolicyPageElementsContainer& view) {
    // The bar colour reaches from the screen's top edge, behind the status bar.
    Image& fill = ui.Panel(root, "HeaderFill", ui.Theme().primary);
    fill.SetRaycastTarget(false);
    // Anchored across the root's top edge with no extra width, so the bar is as wide as the root
    // at any screen size; only its height is fixed.
    fill.Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    fill.Transform().SetPivot({0.5f, 1.0f});
    fill.Transform().SetSizeDelta({0.0f, PageHeaderHeight + 80.0f});
    // Right above the background, below the header's button and title.
    fill.Object().SetSiblingIndex(1);

    view.backButton =
        &AddPageHeader(ui, safeZone, HeaderButton::Menu, "Privacy policy", "Kebijakan privasi");
}

// Fills the space between header and apply button with the card, then adds the date line and a
// heading and text for each section.
void AddText(engine::UiFactory& ui, GameObject& safeZone,
             PrivacyPolicyPageElementsContainer& view) {
    engine::ScrollRect& scroll = ui.VerticalList(safeZone, "PolicyText", 20.0f, 48.0f);
    // The space kept at the foot is 128 + 2 * 40 = 208: the button stands 40 above the foot and
    // ends at 168, which leaves 40 between it and the card. The top is kept clear by the header's
    // height plus the same margin.
    engine::Stretch(scroll.Transform(), Margin, ApplyHeight + 2.0f * Margin, Margin,
                    PageHeaderHeight + Margin);
    // As with the mask below, this styles the scroll view's own object; it relies on VerticalList
    // having put an Image there.
    Image& card = *scroll.GetComponent<Image>();
    card.SetColor(Color::White());
    card.SetSprite(engine::SpriteFactory::RoundedRect(40));
    card.SetType(engine::ImageType::Sliced);
    scroll.Object().AddComponent<engine::RectMask2D>();
    GameObject& content = scroll.Content()->Object();
    // The date is fixed text in both languages, so it has to be changed by hand along with the
    // sections.
    engine::Text& updated = LocalizedLabel(ui, content, "Updated", "Last updated: 1 March 2025",
                                           "Terakhir diperbarui: 1 Maret 2025", 32.0f,
                                           ui.Theme().mutedText, TextAnchor::UpperLeft);
    updated.Transform().SetSizeDelta({0.0f, 48.0f});
    // The six sections give twelve labels after the date line. Titles share one object name and
    // texts another, so a lookup by name cannot tell the sections apart.
    for (const Section& section : Sections) {
        engine::Text& heading = LocalizedLabel(ui, content, "SectionTitle", section.englishTitle,
                                               section.indonesianTitle, 44.0f, ui.Theme().text,
                                               TextAnchor::UpperLeft, engine::FontWeight::Bold);
        heading.Transform().SetSizeDelta({0.0f, 64.0f});
        engine::Text& text =
            LocalizedLabel(ui, content, "SectionText", section.englishText, section.indonesianText,
                           38.0f, Color::FromRgb(0x3A4150), TextAnchor::UpperLeft);
        text.SetLineSpacing(1.15f);
    }
    view.textScrollRect = &scroll;
}

// The order of the steps decides what covers what: the background is made before the safe zone,
// and AddHeader, which needs both, comes after them.
GameObject& Build(engine::Scene& scene) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "PrivacyPolicyPage", PageKind::FullScreen);
    auto* view = root.AddComponent<PrivacyPolicyPageElementsContainer>();
    // Reading the policy finishes nothing: no interstitial follows it.
    view->isShowInterAdAfterHide = false;
    Image& background = ui.Panel(root, "Background", ui.Theme().background);
    engine::Stretch(background.Transform());

    GameObject& safeZone = ui.Object(root, "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    AddHeader(ui, root, safeZone, *view);
    AddText(ui, safeZone, *view);

    engine::Button& apply = ui.FilledButton(safeZone, "ApplyButton", "");
    engine::RectTransform& applyRect = apply.Transform();
    applyRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    applyRect.SetPivot({0.5f, 0.0f});
    // The anchors span the safe zone's width, so the negative width is an inset: -80 with the
    // pivot in the middle leaves 40 on either side, and a zone 1080 wide gives a button of 1000.
    applyRect.SetSizeDelta({-2.0f * Margin, ApplyHeight});
    applyRect.SetAnchoredPosition({0.0f, Margin});
    // FilledButton has to supply a child named Caption with a Text on it, as it is used here
    // without a null check.
    engine::Text& caption = *apply.Object().Find("Caption")->GetComponent<engine::Text>();
    caption.SetFontSize(46.0f);
    // The wording comes from this component's table, so a further language needs its own entry
    // here and further fields in Section.
    auto* captionTexts = caption.Object().AddComponent<TextLocalization>();
    captionTexts->OnAwakeLocalizedTexts = {
        {engine::SystemLanguage::English, "Got it"},
        {engine::SystemLanguage::Indonesian, "Mengerti"},
    };
    view->applyButton = &apply;
    return root;
}
}  // namespace

// Every run builds a separate page; the parent passed in is not used, as ViewRoot supplies the
// root.
engine::ObjectTemplate PrivacyPolicyPageViewTemplate() {
    return [](engine::Scene& scene, GameObject*) -> GameObject& { return Build(scene); };
}

}  // namespace catalogue
