/*
 * Assembles the start scene from packaged settings, the run's options and the view templates.
 * BuildAppScene works from the bottom up: settings that can stop start-up, the simulated ad
 * networks, the canvas pool, the page pools that borrow it, and last the ads controller, the
 * records and the starter that drives them. The order matters, because later steps keep pointers
 * to components made earlier, and some settings take effect only for what is built after them.
 * ReleasePages is the counterpart for the end of a run and must be called while the scene still
 * exists.
 */
#include "app/AppScene.h"
#include "app/ShellNavigator.h"

#include <filesystem>
#include <memory>

#include "ads/AdsController.h"
#include "ads/ConsentPageCreator.h"
#include "ads/ConsentPagePool.h"
#include "ads/PrivacyPolicyCreator.h"
#include "ads/PrivacyPolicyPool.h"
#include "ads/sdk/AdScreen.h"
#include "ads/sdk/AdSimulator.h"
#include "ads/views/ConsentPageView.h"
#include "ads/views/PrivacyPolicyPageView.h"
#include "app/ApplicationStarter.h"
#include "app/LanguageFlags.h"
#include "app/MainMenuCreator.h"
#include "app/MainMenuPool.h"
#include "app/SettingsCreator.h"
#include "app/SettingsPool.h"
#include "app/ShellLanguageRows.h"
#include "app/StartLoadingPageCreator.h"
#include "app/StartLoadingPagePool.h"
#include "app/StartWaitCanceller.h"
#include "app/framework/CanvasCreator.h"
#include "app/framework/CanvasPool.h"
#include "app/framework/DialogueBoxCreator.h"
#include "app/framework/DialogueBoxPool.h"
#include "app/framework/InAppMessageBoxes.h"
#include "app/framework/MessageBoxCreator.h"
#include "app/framework/MessageBoxPool.h"
#include "app/framework/PageAnimationSettings.h"
#include "app/framework/PageStack.h"
#include "app/framework/UIPagesController.h"
#include "app/framework/views/DialogueBoxView.h"
#include "app/framework/views/MessageBoxView.h"
#include "app/framework/views/NativeAdView.h"
#include "app/framework/views/PageHeader.h"
#include "app/views/MainMenuPageView.h"
#include "app/views/SettingsPageView.h"
#include "app/views/StartLoadingPageView.h"
#include "data/AddonPageDataElementsContainer.h"
#include "data/AddonPageDataStorage.h"
#include "data/BucketData.h"
#include "data/CatalogueFeatures.h"
#include "data/CatalogueFile.h"
#include "data/ListShuffle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileOpener.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "loading/AddonOpener.h"
#include "loading/FolderToSave.h"
#include "loading/HandOverSettings.h"
#include "loading/UnfinishedCopySweep.h"
#include "pages/AddonPageCreator.h"
#include "pages/AddonPagePool.h"
#include "pages/AddonsListPageCreator.h"
#include "pages/AddonsListPagePool.h"
#include "pages/InstructionContentFile.h"
#include "pages/LongInstructionPageCreator.h"
#include "pages/LongInstructionPool.h"
#include "pages/NativeContainersCreator.h"
#include "pages/NativeContainersPool.h"
#include "pages/OnTapParticleSetter.h"
#include "pages/OpenModPageCreator.h"
#include "pages/OpenModPagePool.h"
#include "pages/Particle.h"
#include "pages/ParticlePool.h"
#include "pages/ShortInstructionPageCreator.h"
#include "pages/ShortInstructionPool.h"
#include "pages/views/AddonPageView.h"
#include "pages/views/AddonsListPageView.h"
#include "pages/views/InstructionPageView.h"
#include "pages/views/OpenModPageView.h"
#include "prefs/InAppReview.h"
#include "prefs/InterfaceSounds.h"
#include "prefs/RatingSheetCreator.h"
#include "prefs/RatingSheetPool.h"
#include "prefs/SoundPlayerOnTap.h"
#include "prefs/StoreSettings.h"
#include "prefs/language/NowLanguage.h"
#include "prefs/views/RatingSheetView.h"

namespace catalogue {
namespace {
// Above every page and below the ad screen: while on, nothing of the app takes a touch.
constexpr int AdsBlockerSortingOrder = 20000;
// Above everything, open drop-down lists and the ad screen included; bursts pause while a
// full-screen ad is up.
constexpr int TapEffectsSortingOrder = 31000;

// Puts a pool and the creator of its views on one object. Pool and Creator must be named by the
// caller, since neither can be deduced from the arguments. The pool keeps a plain pointer to
// canvasPool, which therefore has to live as long as the pool uses it.
template <class Pool, class Creator>
void AddPagePool(engine::Scene& scene, const char* name, CanvasPool& canvasPool,
                 engine::ObjectTemplate viewTemplate) {
    engine::GameObject& object = scene.CreateObject(name);
    object.AddComponent<Pool>()->canvasPool = &canvasPool;
    object.AddComponent<Creator>()->pageTemplate = std::move(viewTemplate);
}

// Creates nothing by itself: the returned function builds a fresh button under the given parent
// each time it is run.
engine::ObjectTemplate LanguageButtonTemplate() {
    return [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateObject("LanguageButton", parent);
        root.Transform().SetSizeDelta({96.0f, 64.0f});
        // The switcher puts the language's picture on this image.
        engine::Image& flag = *root.AddComponent<engine::Image>();
        root.AddComponent<engine::Button>()->SetTargetGraphic(&flag);
        // The underline of the chosen language, in the header's text colour.
        engine::GameObject& mark = scene.CreateObject("ChosenMark", &root);
        engine::RectTransform& markRect = mark.Transform();
        // Anchored to both ends of the button's bottom edge, with a width delta of 0, so the line
        // is as wide as the button: 96. The pivot is at the line's top, so it starts 10 units
        // below the button and ends at 18.
        markRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        markRect.SetPivot({0.5f, 1.0f});
        markRect.SetSizeDelta({0.0f, 8.0f});
        markRect.SetAnchoredPosition({0.0f, -10.0f});
        auto* line = mark.AddComponent<engine::Image>();
        line->SetColor(engine::Color::White());
        // The line is decoration and must not take touches itself; the flag image is the button's
        // target.
        line->SetRaycastTarget(false);
        return root;
    };
}

// Install comes last, after each file has been read, so a damaged file throws before any simulator
// is put in place.
void InstallAdNetworks(const AdsRunOptions& options) {
    const std::filesystem::path assets = engine::Paths::PackagedAssetsPath();
    sdk::SimulatorSetup setup;
    setup.admob = sdk::NetworkBehaviour::FromFile(assets / "settings/ad-network-admob.json");
    setup.vendorAds =
        sdk::NetworkBehaviour::FromFile(assets / "settings/ad-network-vendorads.json");
    // The creatives are shared and constant: the setup holds a reference to one loaded set instead
    // of a copy of its own. The second argument is the assets folder, not the folder of the JSON
    // file.
    setup.creatives = std::make_shared<const sdk::TestCreatives>(
        sdk::TestCreatives::FromFile(assets / "ads/test-creatives.json", assets));
    setup.fill = options.fill;
    setup.seed = options.seed;
    sdk::AdSimulator::Install(std::move(setup));
}

// Builds an invisible image over the whole canvas and returns its CanvasGroup, which is the
// switch: turning its raycast blocking on makes the image swallow touches, turning it off lets
// them through to the pages below.
engine::CanvasGroup& AddAdsBlocker(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("AdsBlocker");
    canvas.AddComponent<engine::Canvas>()->SetSortingOrder(AdsBlockerSortingOrder);
    engine::GameObject& image = scene.CreateObject("BlockingImage", &canvas);
    engine::Stretch(image.Transform());
    image.AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    auto* group = image.AddComponent<engine::CanvasGroup>();
    // Starts switched off; left on, the clear image would cover the pages and make the app deaf to
    // touch without anything to see.
    group->SetBlocksRaycasts(false);
    return *group;
}

// Before the pools: every page view built after it gets its language row filled.
void AddLanguageRows(engine::Scene& scene) {
    auto* rows = scene.CreateObject("LanguageRows").AddComponent<ShellLanguageRows>();
    // One flag entry for each possible language, in the order NowLanguage gives them. Taking the
    // list from there means a language added to it gets an entry here as well.
    for (engine::SystemLanguage language : NowLanguage::PossibleLanguages()) {
        rows->flags.push_back({language, LanguageFlagSprite(language)});
    }
    rows->buttonTemplate = LanguageButtonTemplate();
}

// A burst of dots wherever a finger goes down, drawn over everything and taking no touch.
void AddTapEffects(engine::Scene& scene) {
    // The parent argument is unnamed and ignored, so TapEffects has a canvas of its own and does
    // not hang under any page. Its pool and the setter that uses it share the object and so its
    // lifetime.
    scene.Instantiate([](engine::Scene& inScene, engine::GameObject*) -> engine::GameObject& {
        engine::GameObject& root = inScene.CreateObject("TapEffects");
        root.AddComponent<engine::Canvas>()->SetSortingOrder(TapEffectsSortingOrder);
        auto* pool = root.AddComponent<ParticlePool>();
        pool->particleTemplate = Particle::TapEffect();
        root.AddComponent<OnTapParticleSetter>()->particlePool = pool;
        return root;
    });
}

// Every touch anywhere taps; making the player also applies the stored mute choice.
void AddInterfaceSounds(engine::Scene& scene) {
    auto* sounds = scene.CreateObject("InterfaceSounds").AddComponent<InterfaceSounds>();
    engine::GameObject& tap = scene.CreateObject("TapSound");
    tap.AddComponent<engine::AudioSource>();
    // The clip comes from the InterfaceSounds component, which is why that one is made first; the
    // audio source is also added before the player on the same object.
    tap.AddComponent<SoundPlayerOnTap>()->sound = sounds->Clip(InterfaceSound::Tap);
}

// The opener of add-on files, with the game's folder from the settings or the option.
AddonOpener ApplyHandOverSettings(const AppSceneOptions& options) {
    // Applies the settings file first and the options second, so that what was given for this run
    // wins.
    const HandOverSettings settings = HandOverSettings::Load(
        engine::Paths::PackagedAssetsPath() / "settings" / HandOverSettings::FileName);
    settings.Apply();
    if (options.openWithProgram) {
        // StartProgram lets a program named by the option run in headless runs too; without the
        // option, whatever the settings applied stays in force.
        engine::FileOpener::SetProgram(*options.openWithProgram,
                                       engine::FileOpener::HeadlessRuns::StartProgram);
    }
    // The option's folder replaces the one from the settings file; with no option the file's
    // folder is used.
    return AddonOpener(options.gameDataFolder.value_or(settings.gameDataFolder));
}
}  // namespace

void BuildAppScene(engine::Scene& scene, const AppSceneOptions& options) {
    // Before any loader can start a copy of its own.
    UnfinishedCopySweep::Run(engine::Paths::PersistentDataPath(), FolderToSave::FolderPath());
    // Fails here, before any page, when the shipped locale list does not fit the languages or the
    // page animation settings are damaged (the message names the file).
    NowLanguage::Instance();
    PageAnimationSettings::Instance();
    AddInterfaceSounds(scene);
    // Loaded early but used further down, where the template of the open-mod page takes it.
    const AddonOpener addonOpener = ApplyHandOverSettings(options);
    // Tests whether a seed was given, not its value, so a seed of 0 counts as well.
    if (options.catalogueSeed) {
        // The source returns the same number at each call: with 5 given, every draw that asks it
        // for a seed starts from 5. The number is copied into the function, which may outlive the
        // options.
        AddonPageDataStorage::Instance().SetSeedSource(
            [seed = *options.catalogueSeed] { return seed; });
        // The remote list is shuffled as it is read: the same seed gives the same order.
        ListShuffle::SetFixedSeed(*options.catalogueSeed);
    }
    InAppReview::SetAppBundleUrl(StoreSettings::Load(engine::Paths::PackagedAssetsPath() /
                                                     "settings" / StoreSettings::FileName)
                                     .AppBundleUrl());
    InstallAdNetworks(options.ads);
    // First, so that a full-screen ad takes the back key before the page watcher sees it.
    sdk::AdScreen::Create(scene);

    AddLanguageRows(scene);
    // Read once and handed to the list, add-on and main menu templates, so the three pages agree
    // on which features are on.
    const CatalogueFeatures features = CatalogueFeatures::Load(
        engine::Paths::PackagedAssetsPath() / "settings" / CatalogueFeatures::FileName);
    scene.CreateObject("PagesController").AddComponent<UIPagesController>();
    scene.CreateObject("Navigator").AddComponent<ShellNavigator>();
    scene.CreateObject("MessageBoxes").AddComponent<InAppMessageBoxes>();
    engine::GameObject& canvases = scene.CreateObject("Canvases");
    // Shared by the page pools below, each of which stores its address; it has to exist before the
    // first of them.
    auto* canvasPool = canvases.AddComponent<CanvasPool>();
    canvases.AddComponent<CanvasCreator>();
    AddPagePool<ConsentPagePool, ConsentPageCreator>(scene, "ConsentPagePool", *canvasPool,
                                                     ConsentPageViewTemplate());
    AddPagePool<StartLoadingPagePool, StartLoadingPageCreator>(
        scene, "StartLoadingPagePool", *canvasPool, StartLoadingPageViewTemplate());
    AddPagePool<AddonsListPagePool, AddonsListPageCreator>(scene, "AddonsListPagePool", *canvasPool,
                                                           AddonsListPageViewTemplate(features));
    AddPagePool<SettingsPool, SettingsCreator>(scene, "SettingsPool", *canvasPool,
                                               SettingsPageViewTemplate());
    AddPagePool<MessageBoxPool, MessageBoxCreator>(scene, "MessageBoxPool", *canvasPool,
                                                   MessageBoxViewTemplate());
    AddPagePool<DialogueBoxPool, DialogueBoxCreator>(scene, "DialogueBoxPool", *canvasPool,
                                                     DialogueBoxViewTemplate());
    AddPagePool<AddonPagePool, AddonPageCreator>(scene, "AddonPagePool", *canvasPool,
                                                 AddonPageViewTemplate(features));
    // The template receives the opener built above, so the game folder and program chosen for this
    // run reach the page that hands files over.
    AddPagePool<OpenModPagePool, OpenModPageCreator>(scene, "OpenModPagePool", *canvasPool,
                                                     OpenModPageViewTemplate(addonOpener));
    AddPagePool<RatingSheetPool, RatingSheetCreator>(scene, "RatingSheetPool", *canvasPool,
                                                     RatingSheetViewTemplate());
    AddPagePool<PrivacyPolicyPool, PrivacyPolicyCreator>(scene, "PrivacyPolicyPool", *canvasPool,
                                                         PrivacyPolicyPageViewTemplate());
    // Set up by hand because AddPagePool does not fit: no canvas pool is assigned here, and the
    // creator takes a nativeTemplate instead of a pageTemplate.
    engine::GameObject& natives = scene.CreateObject("NativeContainersPool");
    natives.AddComponent<NativeContainersPool>();
    natives.AddComponent<NativeContainersCreator>()->nativeTemplate = NativeAdViewTemplate();
    AddPagePool<MainMenuPool, MainMenuCreator>(scene, "MainMenuPool", *canvasPool,
                                               MainMenuPageViewTemplate(features));
    // A damaged instruction file stops start-up here, naming the list, block and field.
    const InstructionContentFile instructions = InstructionContentFile::Load(
        engine::Paths::PackagedAssetsPath() / InstructionContentFile::FileName);
    // Both instruction pools get their content from the one file read above, so the short and long
    // pages cannot come from different readings.
    AddPagePool<ShortInstructionPool, ShortInstructionPageCreator>(
        scene, "ShortInstructionPool", *canvasPool, ShortInstructionPageViewTemplate(instructions));
    AddPagePool<LongInstructionPool, LongInstructionPageCreator>(
        scene, "LongInstructionPool", *canvasPool, LongInstructionPageViewTemplate(instructions));
    AddTapEffects(scene);

    auto* ads = scene.CreateObject("AdsController")
                    .AddComponent<AdsController>(GeneralAdSettings::FromFile(
                        engine::Paths::PackagedAssetsPath() / GeneralAdSettings::FileName));
    // The controller keeps a pointer to the blocker's group, whose canvas order of 20000 puts it
    // over the pages and, as the constant's comment says, under the ad screen.
    ads->blockingImage = &AddAdsBlocker(scene);

    // A damaged catalogue stops start-up here, with a message naming the entry and the field.
    auto* records = scene.CreateObject("Catalogue").AddComponent<AddonPageDataElementsContainer>();
    // Loaded whether or not a bucket is given, so a damaged packaged catalogue stops a remote
    // start as well.
    records->LoadCatalogue(engine::Paths::PackagedAssetsPath() / CatalogueFile::FileName);

    engine::GameObject& starterObject = scene.CreateObject("Starter");
    // The fields are filled in right after the component is added. ApplicationStarter::Start uses
    // adsController at once without a null check, so they must be set before it runs.
    auto* starter = starterObject.AddComponent<ApplicationStarter>();
    starter->adsController = ads;
    starter->addonPagesDataElementsContainer = records;
    // The presence of a bucket is what makes the starter choose the remote path. The address is
    // checked again because these options can also be filled in without the command line, and the
    // download folder is the one swept at the top.
    if (options.bucketUrl) {
        starter->bucket = LoaderInFile::Place{BucketData::CheckedBucketURL(*options.bucketUrl),
                                              FolderToSave::FolderPath()};
    }
    if (options.cancelFirstStartWait) {
        // Added only on request; it sits beside the starter and reaches the start-up wait through
        // it.
        starterObject.AddComponent<StartWaitCanceller>()->starter = starter;
    }
}

void ReleasePages() {
    PageStack& stack = PageStack::MainPageStack();
    // From index 0 with the full count, so the stack is emptied in one call; with three pages that
    // is (0, 3). It comes before the kill so that transitions started by the removal are ended
    // too.
    stack.RemoveFromStack(0, stack.Count());
    engine::TweenManager::Instance().KillAll();
    // A tick of no time: it gives the tween manager one more pass after the kill without moving
    // any animation forward.
    engine::TweenManager::Instance().Tick(0.0f, 0.0f);
    // Comes after the pages have gone, so the networks are still installed while the pages are
    // being disposed.
    sdk::AdSimulator::Uninstall();
}

}  // namespace catalogue
