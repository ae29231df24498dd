/*
 * Builds the object tree of the start-up page in code and hands it out as a template. Each call of
 * the template runs Build, which makes the root with its StartLoadingPageElementsContainer, adds
 * the parts under it and stores pointers to the changing ones (bar, loading text, failure text,
 * restart button) in that container. The tree starts in its loading state: the failure text and
 * the restart button are present but inactive. Nothing here advances the bar or reacts to a
 * failure; this code only supplies the parts for it.
 */
#include "app/views/StartLoadingPageView.h"

#include "app/LoadingBar.h"
#include "app/StartLoadingPageElementsContainer.h"
#include "app/framework/views/PageHeader.h"
#include "app/framework/views/ViewParts.h"
#include "data/PackagedSprite.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::TextAnchor;

// Shared by the progress bar, the loading text and the failure text, so that the three keep one
// width when it changes.
constexpr float BarWidth = 760.0f;

// The app's icon, the same picture the desktop shows for it.
void AddEmblem(engine::UiFactory& ui, GameObject& parent) {
    // Kept for the whole run: a restart builds the view again.
    static const PackagedSprite icon(engine::Paths::PackagedAssetsPath() / "icons" /
                                     "addon-catalogue-512.png");
    Image& emblem = ui.Panel(parent, "Emblem", Color::White());
    emblem.SetSprite(icon.Get());
    emblem.SetPreserveAspect(true);
    emblem.SetRaycastTarget(false);
    emblem.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    emblem.Transform().SetSizeDelta({280.0f, 280.0f});
    emblem.Transform().SetAnchoredPosition({0.0f, 420.0f});
}

// Nests the fill in the track and the track in the bar, both stretched, so resizing the bar object
// resizes the whole. The returned component belongs to the bar object, so the reference is good
// only while that object lives.
LoadingBar& AddProgressBar(engine::UiFactory& ui, GameObject& parent) {
    GameObject& bar = ui.Object(parent, "LoadingBar");
    bar.Transform().SetSizeDelta({BarWidth, 24.0f});
    bar.Transform().SetAnchoredPosition({0.0f, -260.0f});
    Image& track = ui.Panel(bar, "Track", Color::FromRgb(0xFFFFFF, 0.25f), 12.0f);
    engine::Stretch(track.Transform());
    track.SetRaycastTarget(false);
    Image& fill = ui.Panel(track.Object(), "Fill", Color::White(), 12.0f);
    engine::Stretch(fill.Transform());
    fill.SetRaycastTarget(false);
    auto* slider = bar.AddComponent<engine::Slider>();
    slider->SetFillRect(&fill.Transform());
    // The bar only displays progress: with this and the raycast targets off, the player cannot
    // drag it.
    slider->SetInteractable(false);
    return *bar.AddComponent<LoadingBar>();
}

GameObject& Build(engine::Scene& scene) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "StartLoadingPage", PageKind::FullScreen);
    auto* view = root.AddComponent<StartLoadingPageElementsContainer>();
    // Nothing lies below this page while the app starts: the back key must not close it, least of
    // all on the failure screen, whose restart button is the only way on.
    view->isHideByEscape = false;
    // The start-up interstitial is the start path's own; the page's close asks for none.
    view->isShowInterAdAfterHide = false;

    BrandBackdrop(ui, root, {420.0f, 900.0f});

    AddEmblem(ui, root);
    // Labels take their English and Indonesian wording side by side; a change to one needs the
    // other changed too.
    engine::Text& title =
        LocalizedLabel(ui, root, "Title", "Add-on Catalogue", "Katalog Add-on", 88.0f,
                       Color::White(), TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    title.Transform().SetSizeDelta({960.0f, 120.0f});
    title.Transform().SetAnchoredPosition({0.0f, 160.0f});
    engine::Text& subtitle =
        LocalizedLabel(ui, root, "Subtitle", "Mods, maps and skins for your world",
                       "Mod, peta, dan skin untuk duniamu", 44.0f, Color::FromRgb(0xE3E7FF));
    subtitle.Transform().SetSizeDelta({960.0f, 80.0f});
    subtitle.Transform().SetAnchoredPosition({0.0f, 60.0f});

    view->loadingBar = &AddProgressBar(ui, root);

    engine::Text& loading = LocalizedLabel(ui, root, "LoadingText", "Getting things ready…",
                                           "Menyiapkan semuanya…", 40.0f, Color::White());
    loading.Transform().SetSizeDelta({BarWidth, 80.0f});
    loading.Transform().SetAnchoredPosition({0.0f, -340.0f});
    view->loadingText = &loading.Object();

    // Takes the place of the loading text: measured from their centres, both boxes have their top
    // edge at -300 (-340 + 40 and -360 + 60), so they would overlap if shown together.
    engine::Text& failed = LocalizedLabel(
        ui, root, "FailedText", "Something went wrong while loading. Please try again.",
        "Terjadi kesalahan saat memuat. Silakan coba lagi.", 40.0f, Color::White());
    failed.Transform().SetSizeDelta({BarWidth, 120.0f});
    failed.Transform().SetAnchoredPosition({0.0f, -360.0f});
    failed.Object().SetActive(false);
    view->failedText = &failed.Object();

    Image& restartBackground = ui.Panel(root, "RestartButton", Color::White(), 56.0f);
    restartBackground.Transform().SetSizeDelta({440.0f, 112.0f});
    restartBackground.Transform().SetAnchoredPosition({0.0f, -520.0f});
    auto* restart = restartBackground.Object().AddComponent<engine::Button>();
    restart->SetTargetGraphic(&restartBackground);
    // Coloured from the theme because the white used for the page's other labels would vanish on
    // the white button.
    engine::Text& caption =
        LocalizedLabel(ui, restartBackground.Object(), "Caption", "Try again", "Coba lagi", 44.0f,
                       ui.Theme().primary, TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(caption.Transform());
    // Switching off the background object hides the caption with it, since the caption is its
    // child and the button sits on the same object.
    restartBackground.Object().SetActive(false);
    view->restartButton = restart;
    AddLanguageRow(ui, root);
    return root;
}
}  // namespace

engine::ObjectTemplate StartLoadingPageViewTemplate() {
    // The second argument is ignored: the page is built from the scene alone, whatever object the
    // caller passes.
    return [](engine::Scene& scene, GameObject*) -> GameObject& { return Build(scene); };
}

}  // namespace catalogue
