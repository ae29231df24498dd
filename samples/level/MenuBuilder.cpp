/*
 * Assembles the title screen in two layers: a still picture of the game world, seen through its
 * own camera and canvas, and a menu canvas on top with a card and two buttons. The picture is made
 * of plain images with no gameplay components. The managers are created before the buttons,
 * because the start button's handler needs the menu component. The handlers run later, on a click,
 * and look up their targets then.
 */
#include "samples/level/MenuBuilder.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "samples/level/LevelPalette.h"
#include "samples/level/WorldArt.h"
#include "samples/managers/GameManager4.h"
#include "samples/managers/MainMenu1.h"
#include "samples/save/SaveLoadManager1.h"
#include "samples/save/SaveManager2.h"
#include "samples/world/WorldCamera.h"
#include "samples/world/WorldView.h"

namespace samples {
namespace {

using engine::Color;
using engine::GameObject;
using P = LevelPalette;

// Lays the shapes out around y = 0, the top of the ground, and then connects a view to the camera.
// The camera must exist before the view, which takes its WorldCamera component.
void BuildBackdrop(engine::Scene& scene) {
    GameObject& camera = scene.CreateObject("Camera");
    camera.AddComponent<WorldCamera>()->viewWidth = 14.0f;
    camera.Transform().SetPosition({0.0f, 4.0f});
    GameObject& world = scene.CreateObject("Backdrop");
    // Centres run from x = -9 to 11 in steps of 5, and diameters alternate between 9 and 11, so
    // the hilltops alternate between y = 2 and y = 3.
    for (int i = 0; i < 5; ++i) {
        WorldArt::Disc(world, "Hill", {-9.0f + 5.0f * static_cast<float>(i), -2.5f},
                       9.0f + static_cast<float>(i % 2) * 2.0f, P::FarHills);
    }
    for (int i = 0; i < 4; ++i) {
        WorldArt::Disc(world, "Hill", {-7.0f + 5.5f * static_cast<float>(i), -4.0f}, 8.0f,
                       P::NearHills);
    }
    // Boxes are placed by their centre: -6 with a height of 12 puts the top at 0. The grass
    // (-0.15, height 0.3) ends at the same line, and the hero (0.475, height 0.95) and the flag
    // pole (1.6, height 3.2) stand on it.
    WorldArt::Box(world, "Ground", {0.0f, -6.0f}, {30.0f, 12.0f}, P::Dirt);
    WorldArt::Box(world, "Grass", {0.0f, -0.15f}, {30.0f, 0.3f}, P::Grass, 0.1f);
    WorldArt::Box(world, "Hero", {-1.5f, 0.475f}, {0.8f, 0.95f}, P::Player, 0.22f);
    WorldArt::Disc(world, "Eye", {-1.45f, 0.65f}, 0.22f, P::Eye);
    WorldArt::Disc(world, "Eye", {-1.23f, 0.65f}, 0.22f, P::Eye);
    for (int i = 0; i < 3; ++i) {
        // The middle coin hangs higher: the heights are 1.6, 2.0 and 1.6.
        WorldArt::Disc(world, "Coin", {0.5f + 1.0f * static_cast<float>(i), 1.6f + 0.4f * (i % 2)},
                       0.6f, P::Coin);
    }
    WorldArt::Box(world, "FlagPole", {4.5f, 1.6f}, {0.14f, 3.2f}, P::Pole, 0.05f);
    WorldArt::Box(world, "Flag", {5.1f, 2.8f}, {1.1f, 0.7f}, P::Flag, 0.08f);
    for (int i = 0; i < 3; ++i) {
        WorldArt::Box(world, "Cloud", {-4.0f + 4.5f * static_cast<float>(i), 10.0f + i % 2},
                      {2.6f, 0.9f}, P::Cloud, 0.45f);
    }
    GameObject& worldCanvas = scene.CreateObject("World");
    worldCanvas.AddComponent<engine::Canvas>();
    GameObject& view = scene.CreateObject("View", &worldCanvas);
    engine::Stretch(view.Transform());
    auto* worldView = view.AddComponent<WorldView>();
    worldView->camera = camera.GetComponent<WorldCamera>();
    worldView->skyTop = P::SkyTop;
    worldView->skyBottom = P::SkyBottom;
}

// Reads the save file directly through SaveManager2, so it does not depend on the SaveLoadManager1
// that Build creates. Without a save it returns a greeting instead of a level number.
std::string FurthestLevelText() {
    const auto saved = SaveManager2::LoadGame();
    if (!saved) {
        return "A new adventure";
    }
    return "Furthest level: " + std::to_string(saved->currentLevel);
}

}  // namespace

void MenuBuilder::Build(engine::Scene& scene) {
    BuildBackdrop(scene);
    GameObject& managers = scene.CreateObject("MenuManagers");
    managers.AddComponent<SaveLoadManager1>()->LoadGame();
    auto* menu = managers.AddComponent<MainMenu1>();

    engine::UiFactory ui(scene);
    GameObject& canvas = scene.CreateObject("Menu");
    // The world canvas sets no sorting order; 10 keeps the menu in front of it.
    canvas.AddComponent<engine::Canvas>()->SetSortingOrder(10);
    engine::Image& card = ui.Panel(canvas, "Card", Color::FromRgb(0xFFFFFF, 0.94f), 48.0f);
    engine::RectTransform& rect = card.Transform();
    // Anchors and pivot all sit at the top centre, so the size delta is the card's full size and
    // -220 puts its top edge 220 units below the canvas top.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({880.0f, 420.0f});
    rect.SetAnchoredPosition({0.0f, -220.0f});
    engine::Text& title = ui.Label(card.Object(), "Title", "Hop & Dash", 104.0f, ui.Theme().text,
                                   engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    // 40 units of margin on both sides plus a width of 800 fill the card's 880. The title ends at
    // 60 + 140 = 200, where the subtitle begins.
    engine::PlaceTopLeft(title.Transform(), 40.0f, 60.0f, 800.0f, 140.0f);
    engine::Text& line = ui.Label(card.Object(), "Subtitle", "A sample platformer", 48.0f,
                                  ui.Theme().mutedText, engine::TextAnchor::MiddleCenter);
    engine::PlaceTopLeft(line.Transform(), 40.0f, 200.0f, 800.0f, 70.0f);
    engine::Text& progress = ui.Label(card.Object(), "Progress", FurthestLevelText(), 44.0f,
                                      ui.Theme().primary, engine::TextAnchor::MiddleCenter);
    engine::PlaceTopLeft(progress.Transform(), 40.0f, 290.0f, 800.0f, 70.0f);

    engine::Button& start = ui.FilledButton(canvas, "Start", "Start");
    engine::RectTransform& startRect = start.Transform();
    // The buttons are anchored to the bottom edge, unlike the card, so a taller canvas widens the
    // space between them and the card.
    startRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    startRect.SetSizeDelta({560.0f, 140.0f});
    startRect.SetAnchoredPosition({0.0f, 560.0f});
    // The weak reference lets a click after the menu component is gone do nothing.
    start.OnClick.Subscribe([menu = engine::WeakRef<MainMenu1>(menu)] {
        if (MainMenu1* found = menu.Get()) {
            found->StartGame();
        }
    });
    engine::Button& quit = ui.TonalButton(canvas, "Quit", "Quit");
    engine::RectTransform& quitRect = quit.Transform();
    quitRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    quitRect.SetSizeDelta({560.0f, 120.0f});
    quitRect.SetAnchoredPosition({0.0f, 380.0f});
    // The scene is captured by reference, so it must outlive this button. GameManager4 is not
    // created here; it is looked up at the click.
    quit.OnClick.Subscribe([&scene] {
        if (GameManager4* manager = GameManager4::Instance(scene)) {
            manager->QuitGame();
        }
    });
}

}  // namespace samples
