/*
 * Turns a LevelLayout into a playable scene. Build creates the camera, the level root and the
 * respawn point, then lets the Add functions place the objects for the layout's lists under the
 * root. The references returned by AddGoal, AddPlayer and BuildHud are kept until the end, where
 * the manager components are added and pointed at them. That sets the order: an object has to
 * exist before a component can refer to it. Sizes and positions are in world units, except in the
 * HUD, which uses canvas units.
 */
#include "samples/level/LevelBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/physics/CircleShape2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "samples/camera/CameraController1.h"
#include "samples/common/SampleTags.h"
#include "samples/enemies/Enemy1.h"
#include "samples/enemies/EnemyAttack1.h"
#include "samples/enemies/EnemyPatrol1.h"
#include "samples/hazards/Hazard1.h"
#include "samples/hazards/SpikeTrap1.h"
#include "samples/hazards/Spikes1.h"
#include "samples/interaction/CheckPoint2.h"
#include "samples/interaction/ParallaxBackground1.h"
#include "samples/interaction/RespawnManager1.h"
#include "samples/inventory/DialogueManager1.h"
#include "samples/level/CheckpointMarker.h"
#include "samples/level/FallCatcher.h"
#include "samples/level/LevelGoal.h"
#include "samples/level/LevelIntro.h"
#include "samples/level/LevelLayers.h"
#include "samples/level/LevelPalette.h"
#include "samples/level/LevelRules.h"
#include "samples/level/WorldArt.h"
#include "samples/managers/GameManager2.h"
#include "samples/managers/GameManager3.h"
#include "samples/managers/LevelCompleteUI1.h"
#include "samples/managers/ScoreManager1.h"
#include "samples/managers/UIManager1.h"
#include "samples/pickups/Coin1.h"
#include "samples/pickups/Collectible2.h"
#include "samples/pickups/JumpPad1.h"
#include "samples/platforms/MovingPlatform2.h"
#include "samples/platforms/MovingPlatformWithRider1.h"
#include "samples/player/PlayerCoins1.h"
#include "samples/player/PlayerController1.h"
#include "samples/player/PlayerHealth1.h"
#include "samples/save/SaveLoadManager1.h"
#include "samples/world/WorldCamera.h"
#include "samples/world/WorldView.h"

namespace samples {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using P = LevelPalette;

// Half the height, 0.475, is the distance from the player's centre to its feet; the ground check
// and the checkpoints both rely on it.
constexpr Vector2 PlayerSize{0.8f, 0.95f};
constexpr float ViewWidth = 14.0f;
// Used for the camera's first position and again for its follow offset; the two have to agree, or
// the view would shift when following begins.
constexpr Vector2 CameraOffset{0.0f, 2.0f};
constexpr float HudFont = 44.0f;

Vector2 CentreOf(const Rect& rect) {
    return rect.Center();
}

// Adds one more box on each call, so an object can carry several. The layer belongs to the object,
// not to the shape: with two boxes on one object, the last call decides it for both. The offset is
// measured from the object's centre.
engine::BoxShape2D& AddBox(GameObject& object, Vector2 size, bool trigger, int layer,
                           Vector2 offset = {}) {
    auto& shape = *object.AddComponent<engine::BoxShape2D>();
    shape.SetSize(size);
    shape.SetOffset(offset);
    shape.SetIsTrigger(trigger);
    object.SetLayer(layer);
    return shape;
}

void AddScenery(GameObject& level, GameObject& camera, const LevelLayout& layout) {
    // The camera starts at the player's x and sees 7 units to either side, so the scenery begins 5
    // units beyond the left edge of the first view.
    const float left = layout.start.x - 12.0f;
    struct Layer {
        const char* name;
        float parallax;
        Color color;
        float baseY;
        float spacing;
        float size;
    };
    const Layer layers[] = {{"FarHills", 0.75f, P::FarHills, -3.0f, 9.0f, 11.0f},
                            {"NearHills", 0.45f, P::NearHills, -4.5f, 7.0f, 9.0f}};
    // Distance from `left` to the farthest right end of a ground block. The blocks need not be
    // sorted, and without ground it stays 0, which still gives each layer 4 hills.
    float length = 0.0f;
    for (const Rect& ground : layout.ground) {
        length = std::max(length, ground.x + ground.width - left);
    }
    for (const Layer& layer : layers) {
        GameObject& holder = WorldArt::Place(level, layer.name, {left, 0.0f}, {0.0f, 0.0f});
        // Hills and clouds are children of a holder, so one parallax component per holder moves
        // the whole layer and the positions below are relative to it.
        holder.AddComponent<ParallaxBackground1>()->cameraObject = &camera;
        holder.GetComponent<ParallaxBackground1>()->parallaxFactor = layer.parallax;
        // Hills far enough apart to read as a range, with sizes that vary but repeat.
        const int count = static_cast<int>(length * (1.0f - layer.parallax) / layer.spacing) + 4;
        for (int i = 0; i < count; ++i) {
            // The factor cycles through 0.8, 1.05 and 1.3, since i * 7 % 3 runs 0, 1, 2. For the
            // far hills that gives sizes 8.8, 11.55 and 14.3, the same in every run because
            // nothing is random.
            const float size = layer.size * (0.8f + 0.25f * static_cast<float>((i * 7) % 3));
            WorldArt::Disc(holder, "Hill", {layer.spacing * static_cast<float>(i), layer.baseY},
                           size, layer.color);
        }
    }
    GameObject& clouds = WorldArt::Place(level, "Clouds", {left, 0.0f}, {0.0f, 0.0f});
    clouds.AddComponent<ParallaxBackground1>()->cameraObject = &camera;
    clouds.GetComponent<ParallaxBackground1>()->parallaxFactor = 0.85f;
    // Eight clouds whatever the level's length, 6 units apart. Their heights cycle through 7.5,
    // 8.8, 10.1 and 11.4, and each is two overlapping boxes, the smaller one shifted right and up.
    for (int i = 0; i < 8; ++i) {
        const float x = 6.0f * static_cast<float>(i);
        const float y = 7.5f + static_cast<float>((i * 5) % 4) * 1.3f;
        WorldArt::Box(clouds, "Cloud", {x, y}, {2.6f, 0.9f}, P::Cloud, 0.45f);
        WorldArt::Box(clouds, "Cloud", {x + 0.5f, y + 0.45f}, {1.4f, 0.9f}, P::Cloud, 0.45f);
    }
}

void AddHazards(GameObject& level, const LevelLayout& layout,
                const engine::WeakRef<RespawnManager1>& respawn) {
    for (const Rect& strip : layout.spikes) {
        GameObject& spikes = WorldArt::Place(level, "Spikes", CentreOf(strip), strip.Size());
        // The trigger is 0.1 narrower on each side and a fifth lower than the strip, so brushing
        // the edge of the spikes does not count as a touch. A strip has to be wider than 0.2 to
        // leave any width here.
        AddBox(spikes, {strip.width - 0.2f, strip.height * 0.8f}, true, LevelLayers::Hazard);
        spikes.AddComponent<Spikes1>();
        // One spike per 0.5 units, rounded, and at least one. A strip 3 wide gets 6, with centres
        // from -1.25 to 1.25. The row is laid from the left edge, so widths in steps of 0.5 are
        // filled exactly.
        const int count = std::max(1, static_cast<int>(std::round(strip.width / 0.5f)));
        for (int i = 0; i < count; ++i) {
            const float x = -strip.width * 0.5f + (static_cast<float>(i) + 0.5f) * 0.5f;
            // Centred on the strip's bottom edge, so the upper half of the diamond is what stands
            // up from it.
            WorldArt::Diamond(spikes, "Spike", {x, -strip.height * 0.5f}, 0.5f, P::Spike);
        }
    }
    for (const Rect& strip : layout.spikeTraps) {
        GameObject& trap = WorldArt::Place(level, "SpikeTrap", CentreOf(strip), strip.Size());
        AddBox(trap, {strip.width - 0.2f, strip.height * 0.8f}, true, LevelLayers::Hazard);
        // Unlike fixed spikes, these hang under an object of their own, so that SpikeTrap1 can be
        // given the whole row at once. The trigger and the plate stay outside it, on the trap
        // itself.
        GameObject& spikes = WorldArt::Place(trap, "Spikes", {}, strip.Size());
        const int count = std::max(1, static_cast<int>(std::round(strip.width / 0.5f)));
        for (int i = 0; i < count; ++i) {
            const float x = -strip.width * 0.5f + (static_cast<float>(i) + 0.5f) * 0.5f;
            WorldArt::Diamond(spikes, "Spike", {x, -strip.height * 0.5f}, 0.5f, P::Spike);
        }
        // Half the plate's 0.12 thickness is added to the bottom edge, so its underside is flush
        // with the strip.
        WorldArt::Box(trap, "Plate", {0.0f, -strip.height * 0.5f + 0.06f}, {strip.width, 0.12f},
                      P::SpikeBase, 0.05f);
        auto* component = trap.AddComponent<SpikeTrap1>();
        component->spikes = &spikes;
    }
    for (const Rect& pool : layout.lava) {
        GameObject& lava = WorldArt::Place(level, "Lava", CentreOf(pool), pool.Size());
        lava.AddComponent<engine::Image>()->SetColor(P::Lava);
        WorldArt::Box(lava, "Glow", {0.0f, pool.height * 0.5f - 0.12f}, {pool.width, 0.24f},
                      P::LavaTop);
        // Covers the full pool, without the margin that spikes get.
        AddBox(lava, {pool.width, pool.height}, true, LevelLayers::Hazard);
        lava.AddComponent<Hazard1>();
        // Shares the trigger with Hazard1, so one touch reaches both components; this one takes
        // the player out of the pool, back to the respawn point.
        lava.AddComponent<FallCatcher>()->respawnManager = respawn;
    }
}

void AddGround(GameObject& level, const LevelLayout& layout) {
    for (const Rect& block : layout.ground) {
        GameObject& ground = WorldArt::Place(level, "Ground", CentreOf(block), block.Size());
        ground.AddComponent<engine::Image>()->SetColor(P::Dirt);
        // The collision box is the block itself. The stones and the grass added below have no
        // shape, so the walking surface is exactly the top edge of the layout's rectangle.
        AddBox(ground, block.Size(), false, LevelLayers::Ground);
        // Darker speckles every few units give the dirt some depth.
        for (float x = 0.8f; x < block.width - 0.4f; x += 2.3f) {
            // Depth below the surface varies between 1.2 and 2.8 with x alone, so the pattern is
            // the same in each run. At x = 0.8 it is 1.2 + 1.36 = 2.56; at x = 3.1 it is 1.2 +
            // 0.47 = 1.67.
            const float y = block.height * 0.5f - 1.2f - std::fmod(x * 1.7f, 1.6f);
            WorldArt::Box(ground, "Stone", {x - block.width * 0.5f, y}, {0.5f, 0.3f}, P::DirtDark,
                          0.12f);
        }
        WorldArt::Box(ground, "Grass", {0.0f, block.height * 0.5f - 0.15f}, {block.width, 0.3f},
                      P::Grass, 0.1f);
    }
    for (const Rect& ledge : layout.ledges) {
        GameObject& platform = WorldArt::Place(level, "Ledge", CentreOf(ledge), ledge.Size());
        platform.AddComponent<engine::Image>()->SetColor(P::Wood);
        AddBox(platform, ledge.Size(), false, LevelLayers::Ground);
        WorldArt::Box(platform, "Top", {0.0f, ledge.height * 0.5f - 0.08f}, {ledge.width, 0.16f},
                      P::WoodTop);
    }
}

void AddRides(GameObject& level, const LevelLayout& layout) {
    constexpr float thickness = 0.4f;
    for (const LevelLayout::Ride& ride : layout.rides) {
        // The layout gives the path of the deck's top, while objects are placed by their centre.
        // For a ride at y = 3 the centre goes to 2.8, so the deck is level with ground that ends
        // at 3.
        const Vector2 down{0.0f, -thickness * 0.5f};
        // The end points are placed under the level and not under the platform, because as its
        // children they would travel along with it.
        GameObject& a = WorldArt::Place(level, "RideA", ride.from + down, {});
        GameObject& b = WorldArt::Place(level, "RideB", ride.to + down, {});
        GameObject& platform =
            WorldArt::Place(level, "MovingPlatform", ride.from + down, {ride.width, thickness});
        platform.AddComponent<engine::Image>()->SetColor(P::Wood);
        WorldArt::Box(platform, "Top", {0.0f, thickness * 0.5f - 0.08f}, {ride.width, 0.16f},
                      P::WoodTop);
        // The solid deck reaches 0.2 above the platform's centre. The trigger added next spans 0.2
        // to 0.5, starting right at the surface, and is 0.1 narrower on each side.
        AddBox(platform, {ride.width, thickness}, false, LevelLayers::Ground);
        // The riding zone sits just above the deck.
        AddBox(platform, {ride.width - 0.2f, 0.3f}, true, LevelLayers::Ground, {0.0f, 0.35f});
        auto* mover = platform.AddComponent<MovingPlatform2>();
        // The platform starts at point A, because both were placed from the same position.
        mover->pointA = &a;
        mover->pointB = &b;
        mover->moveSpeed = 2.5f;
        platform.AddComponent<MovingPlatformWithRider1>();
    }
    for (const Vector2& pad : layout.jumpPads) {
        // Pads are given by the point they stand on; half the height of 0.3 lifts the centre so
        // that the base rests there.
        GameObject& jumpPad =
            WorldArt::Place(level, "JumpPad", pad + Vector2{0.0f, 0.15f}, {1.2f, 0.3f});
        auto& image = *jumpPad.AddComponent<engine::Image>();
        image.SetColor(P::JumpPad);
        image.SetSprite(engine::SpriteFactory::RoundedRect(32));
        image.SetType(engine::ImageType::Sliced);
        // The divisor repeats the 32 passed to RoundedRect, so a change to one needs the other.
        // The same holds for the enemy and the player.
        image.SetBorderScale(0.12f / 32.0f);
        AddBox(jumpPad, {1.0f, 0.3f}, true, LevelLayers::Pickup);
        // Stronger than the player's own jump, which AddPlayer sets to 8.5.
        jumpPad.AddComponent<JumpPad1>()->jumpForce = 14.0f;
    }
}

void AddPickups(GameObject& level, const LevelLayout& layout) {
    // Coins and gems are placed by their centre, not by a point on the ground, so the layout can
    // leave them hanging in the air.
    for (const Vector2& at : layout.coins) {
        GameObject& coin = WorldArt::Place(level, "Coin", at, {0.6f, 0.6f});
        auto& image = *coin.AddComponent<engine::Image>();
        image.SetColor(P::Coin);
        image.SetSprite(engine::SpriteFactory::Circle(96));
        WorldArt::Box(coin, "Shine", {0.0f, 0.0f}, {0.12f, 0.32f}, P::CoinShine, 0.06f);
        auto& shape = *coin.AddComponent<engine::CircleShape2D>();
        // Half the drawn width of 0.6, so the trigger matches the visible disc.
        shape.SetRadius(0.3f);
        shape.SetIsTrigger(true);
        coin.SetLayer(LevelLayers::Pickup);
        coin.AddComponent<Coin1>();
    }
    for (const Vector2& at : layout.gems) {
        GameObject& gem = WorldArt::Place(level, "Gem", at, {0.7f, 0.7f});
        // A gem has no image of its own: two child diamonds form it, while the trigger sits on the
        // parent.
        WorldArt::Diamond(gem, "Stone", {}, 0.48f, P::Gem);
        WorldArt::Diamond(gem, "Facet", {0.0f, 0.08f}, 0.18f, Color::FromRgb(0xB8F4FA));
        auto& shape = *gem.AddComponent<engine::CircleShape2D>();
        shape.SetRadius(0.3f);
        shape.SetIsTrigger(true);
        gem.SetLayer(LevelLayers::Pickup);
        gem.AddComponent<Collectible2>()->scoreValue = 50;
    }
}

void AddEnemies(GameObject& level, const LevelLayout& layout) {
    for (const LevelLayout::Patrol& patrol : layout.patrols) {
        constexpr Vector2 size{0.9f, 0.8f};
        // Patrol ends are given at ground level. Lifting them by half the enemy's height, 0.4,
        // puts its feet there, and the points get the same lift because the enemy's centre is what
        // walks between them.
        const Vector2 up{0.0f, size.y * 0.5f};
        // Both points belong to the level, so they stay in place while the enemy walks.
        GameObject& from = WorldArt::Place(level, "PatrolPoint", patrol.from + up, {});
        GameObject& to = WorldArt::Place(level, "PatrolPoint", patrol.to + up, {});
        GameObject& enemy = WorldArt::Place(level, "Enemy", patrol.from + up, size);
        enemy.SetTag(SampleTags::Enemy);
        auto& body = *enemy.AddComponent<engine::Image>();
        body.SetColor(P::Enemy);
        body.SetSprite(engine::SpriteFactory::RoundedRect(32));
        body.SetType(engine::ImageType::Sliced);
        body.SetBorderScale(0.3f / 32.0f);
        WorldArt::Box(enemy, "Feet", {0.0f, -0.34f}, {0.9f, 0.12f}, P::EnemyDark, 0.05f);
        for (const float x : {-0.2f, 0.2f}) {
            WorldArt::Disc(enemy, "Eye", {x, 0.08f}, 0.26f, P::Eye);
            WorldArt::Disc(enemy, "Pupil", {x, 0.05f}, 0.12f, P::Pupil);
        }
        WorldArt::Box(enemy, "Brow", {0.0f, 0.26f}, {0.62f, 0.08f}, P::EnemyDark);
        // Solid, unlike the hazards and pickups, which are triggers.
        AddBox(enemy, size, false, LevelLayers::Enemy);
        enemy.AddComponent<Enemy1>();
        enemy.AddComponent<EnemyAttack1>()->damage = 20;
        auto* walk = enemy.AddComponent<EnemyPatrol1>();
        // The enemy is created at the first of these points.
        walk->patrolPoints = {&from, &to};
        walk->moveSpeed = 1.6f;
    }
}

void AddCheckpoints(GameObject& level, const LevelLayout& layout, GameObject& respawnPoint) {
    for (const Vector2& at : layout.checkpoints) {
        WorldArt::Box(level, "Post", at + Vector2{0.0f, 0.8f}, {0.14f, 1.6f}, P::Pole, 0.05f);
        // The lantern carries the checkpoint's trigger and components; the post is mere
        // decoration. Its centre is 1.75 above the foot, just over the post's top at 1.6.
        GameObject& lantern =
            WorldArt::Place(level, "Checkpoint", at + Vector2{0.0f, 1.75f}, {0.55f, 0.55f});
        auto& image = *lantern.AddComponent<engine::Image>();
        image.SetColor(P::Lantern);
        image.SetSprite(engine::SpriteFactory::Ring(96, 18));
        // Shifted down so that the player is caught at ground level: the centre ends up 1.75 - 1.0
        // = 0.75 above the foot, and the box spans -0.75 to 2.25.
        AddBox(lantern, {1.0f, 3.0f}, true, LevelLayers::Pickup, {0.0f, -1.0f});
        lantern.AddComponent<CheckPoint2>()->activeSprite = engine::SpriteFactory::Circle(96);
        auto* marker = lantern.AddComponent<CheckpointMarker>();
        // The lanterns share this one object, which is also what RespawnManager1 reads, so no
        // further link between a checkpoint and the manager is needed.
        marker->respawnPoint = &respawnPoint;
        // RespawnManager1 copies this to the player's centre, so it lies half a player above the
        // foot: at y = 2 the player comes back at 2.475, standing on the ground.
        marker->comeBackAt = at + Vector2{0.0f, PlayerSize.y * 0.5f};
    }
}

// Returns just the trigger object. LevelGoal is added later by Build, because it needs the
// completion UI and the HUD's summary text, which do not exist yet at this point.
GameObject& AddGoal(GameObject& level, const LevelLayout& layout) {
    const Vector2 foot = layout.goal;
    WorldArt::Box(level, "FlagBase", foot + Vector2{0.0f, 0.12f}, {0.7f, 0.24f}, P::SpikeBase,
                  0.08f);
    WorldArt::Box(level, "FlagPole", foot + Vector2{0.0f, 1.7f}, {0.14f, 3.2f}, P::Pole, 0.05f);
    // The flag's left edge is at 0.62 - 0.55 = 0.07, which is the right edge of the 0.14 wide
    // pole.
    WorldArt::Box(level, "Flag", foot + Vector2{0.62f, 2.9f}, {1.1f, 0.7f}, P::Flag, 0.08f);
    WorldArt::Disc(level, "FlagTop", foot + Vector2{0.0f, 3.35f}, 0.28f, P::Coin);
    GameObject& goal = WorldArt::Place(level, "Goal", foot + Vector2{0.0f, 1.5f}, {1.0f, 3.0f});
    // Reaching high above the flag, so that it cannot be jumped over.
    AddBox(goal, {1.0f, 10.0f}, true, LevelLayers::Pickup, {0.0f, 3.5f});
    return goal;
}

GameObject& AddPlayer(GameObject& level, const LevelLayout& layout) {
    // Here the layout gives the centre, unlike checkpoints or patrols, which are given at ground
    // level.
    GameObject& player = WorldArt::Place(level, "Player", layout.start, PlayerSize);
    // The touch listeners react to this tag, so pickups of the checkpoint, teleporter and fall
    // kind depend on it.
    player.SetTag(SampleTags::Player);
    auto& body = *player.AddComponent<engine::Image>();
    body.SetColor(P::Player);
    body.SetSprite(engine::SpriteFactory::RoundedRect(32));
    body.SetType(engine::ImageType::Sliced);
    body.SetBorderScale(0.22f / 32.0f);
    WorldArt::Box(player, "Belt", {0.0f, -0.18f}, {0.8f, 0.12f}, P::PlayerDark);
    // Both eyes sit right of the middle and the pupils a further 0.04 to the right, so the figure
    // looks to the right.
    for (const float x : {0.05f, 0.27f}) {
        WorldArt::Disc(player, "Eye", {x, 0.18f}, 0.22f, P::Eye);
        WorldArt::Disc(player, "Pupil", {x + 0.04f, 0.17f}, 0.1f, P::Pupil);
    }
    // A child at the middle of the bottom edge, so the point used for the ground check moves with
    // the player.
    GameObject& feet = WorldArt::Place(player, "GroundCheck", {0.0f, -PlayerSize.y * 0.5f}, {});
    AddBox(player, PlayerSize, false, LevelLayers::Player);
    // RespawnManager1 looks for this body to stop the player's fall when it puts the player back.
    player.AddComponent<engine::Body2D>();
    auto* controller = player.AddComponent<PlayerController1>();
    controller->groundCheck = &feet;
    controller->groundLayer = LevelLayers::GroundMask();
    controller->jumpForce = 8.5f;
    player.AddComponent<PlayerHealth1>();
    player.AddComponent<PlayerCoins1>();
    // Its text field is filled in by Build once the HUD exists.
    player.AddComponent<ScoreManager1>();
    return player;
}

// Carries the HUD parts from BuildHud to Build, which passes them on to the managers. The pointers
// own nothing: the objects belong to the scene.
struct Hud {
    engine::Text* score = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* health = nullptr;
    engine::Text* summary = nullptr;
    engine::Text* dialogue = nullptr;
    GameObject* dialoguePanel = nullptr;
    GameObject* completePanel = nullptr;
    GameObject* gameOverPanel = nullptr;
    GameObject* pauseBanner = nullptr;
    engine::Button* next = nullptr;
};

// A card in the upper part of the screen over a shade that dims the game, with a title and a
// line under it. The shade is the returned object; the card is its child "Card".
GameObject& CentrePanel(engine::UiFactory& ui, GameObject& canvas, const char* name,
                        const std::string& title, const std::string& line, float height) {
    engine::Image& shade = ui.Panel(canvas, name, Color::FromRgb(0x10131A, 0.45f));
    // The shade fills the canvas, so switching this one object on or off shows or hides the
    // dimming and the card together.
    engine::Stretch(shade.Transform());
    engine::Image& card = ui.Panel(shade.Object(), "Card", Color::FromRgb(0xFFFFFF), 40.0f);
    engine::RectTransform& rect = card.Transform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({860.0f, height});
    // Measured from the middle of the screen, so the card sits 380 above it whatever the screen's
    // height.
    rect.SetAnchoredPosition({0.0f, 380.0f});
    engine::Text& heading = ui.Label(card.Object(), "Title", title, 72.0f, ui.Theme().text,
                                     engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    // 40 on either side of 780 makes up the card's width of 860. The title ends at 150 and the
    // line at 230, so `height` has to be more than that.
    engine::PlaceTopLeft(heading.Transform(), 40.0f, 50.0f, 780.0f, 100.0f);
    engine::Text& sub = ui.Label(card.Object(), "Line", line, HudFont, ui.Theme().mutedText,
                                 engine::TextAnchor::MiddleCenter);
    engine::PlaceTopLeft(sub.Transform(), 40.0f, 160.0f, 780.0f, 70.0f);
    return shade.Object();
}

Hud BuildHud(engine::Scene& scene, const LevelLayout& layout) {
    Hud hud;
    engine::UiFactory ui(scene);
    GameObject& canvas = scene.CreateObject("Hud");
    // Puts the HUD in front of the world canvas, whose order Build leaves at its default.
    canvas.AddComponent<engine::Canvas>()->SetSortingOrder(10);

    engine::Image& bar = ui.Panel(canvas, "TopBar", P::HudPanel, 36.0f);
    engine::RectTransform& barRect = bar.Transform();
    barRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    barRect.SetPivot({0.5f, 1.0f});
    // The anchors span the canvas's width, so -64 means 32 of margin on each side. On a canvas
    // 1080 wide the bar is 1016, and the right column, ending at 456 + 520 = 976, keeps the same
    // 40 of padding as the left one.
    barRect.SetSizeDelta({-64.0f, 196.0f});
    barRect.SetAnchoredPosition({0.0f, -40.0f});
    engine::Text& title = ui.Label(bar.Object(), "Title", layout.title, HudFont, P::HudText,
                                   engine::TextAnchor::MiddleLeft, engine::FontWeight::Bold);
    engine::PlaceTopLeft(title.Transform(), 40.0f, 22.0f, 600.0f, 70.0f);
    hud.score = &ui.Label(bar.Object(), "Score", "Score: 0", HudFont, P::HudText,
                          engine::TextAnchor::MiddleRight);
    engine::PlaceTopLeft(hud.score->Transform(), 456.0f, 22.0f, 520.0f, 70.0f);
    hud.coins = &ui.Label(bar.Object(), "Coins", "Coins: 0", HudFont, P::Coin,
                          engine::TextAnchor::MiddleLeft);
    engine::PlaceTopLeft(hud.coins->Transform(), 40.0f, 104.0f, 400.0f, 70.0f);
    hud.health = &ui.Label(bar.Object(), "Health", "Health: 100 / 100", HudFont,
                           Color::FromRgb(0xFF8A80), engine::TextAnchor::MiddleRight);
    engine::PlaceTopLeft(hud.health->Transform(), 456.0f, 104.0f, 520.0f, 70.0f);

    engine::Text& hint =
        ui.Label(canvas, "Controls", "← → run   ·   Space jump   ·   Esc pause", 36.0f,
                 Color::FromRgb(0xFFFFFF, 0.85f), engine::TextAnchor::MiddleCenter);
    engine::RectTransform& hintRect = hint.Transform();
    hintRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    hintRect.SetPivot({0.5f, 0.0f});
    hintRect.SetSizeDelta({0.0f, 60.0f});
    // The hint fills 40 to 100 from the bottom. The dialogue panel starts at 130, so the two do
    // not overlap while a text is shown.
    hintRect.SetAnchoredPosition({0.0f, 40.0f});

    engine::Image& dialogue = ui.Panel(canvas, "Dialogue", P::HudPanel, 36.0f);
    engine::RectTransform& dialogueRect = dialogue.Transform();
    dialogueRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    dialogueRect.SetPivot({0.5f, 0.0f});
    dialogueRect.SetSizeDelta({-64.0f, 220.0f});
    dialogueRect.SetAnchoredPosition({0.0f, 130.0f});
    hud.dialogue = &ui.Label(dialogue.Object(), "Text", "", HudFont, P::HudText,
                             engine::TextAnchor::UpperLeft);
    // Stretched with margins instead of a fixed size, so the text area follows the panel's width.
    engine::Stretch(hud.dialogue->Transform(), 40.0f, 30.0f, 40.0f, 30.0f);
    hud.dialoguePanel = &dialogue.Object();

    hud.pauseBanner = &CentrePanel(ui, canvas, "Paused", "Paused", "Press Esc to play on", 260.0f);

    GameObject& gameOver =
        CentrePanel(ui, canvas, "GameOver", "Game over", "Press R to try again", 260.0f);
    hud.gameOverPanel = &gameOver;

    // The line is left empty because it serves as the summary. The card is 420 high to make room
    // for the button, which ends at 270 + 110 = 380.
    GameObject& complete = CentrePanel(ui, canvas, "LevelComplete", "Level complete!", "", 420.0f);
    // "Card" and "Line" are the names CentrePanel gives its parts; both lookups depend on them, so
    // rename them together.
    GameObject& card = *complete.Find("Card");
    hud.summary = card.Find("Line")->GetComponent<engine::Text>();
    hud.next = &ui.FilledButton(card, "Next", layout.nextCaption);
    // 230 on each side of the 400 wide button centres it on the card.
    engine::PlaceTopLeft(hud.next->Transform(), 230.0f, 270.0f, 400.0f, 110.0f);
    hud.completePanel = &complete;
    return hud;
}

}  // namespace

void LevelBuilder::Build(engine::Scene& scene, const LevelLayout& layout) {
    // First, so that this frame's physics runs before the behaviours read positions.
    engine::PhysicsWorld2D::For(scene);

    // Created before the level because the parallax layers keep a reference to it.
    GameObject& camera = scene.CreateObject("Camera");
    camera.AddComponent<WorldCamera>()->viewWidth = ViewWidth;
    camera.Transform().SetPosition(layout.start + CameraOffset);

    GameObject& level = scene.CreateObject("Level");
    GameObject& managers = scene.CreateObject("LevelManagers");
    // Needed by the lava and by the fall trigger further down, so it comes before the hazards.
    auto* respawn = managers.AddComponent<RespawnManager1>();
    // Begins at the player's own start, so a fall before the first checkpoint leads back there.
    GameObject& respawnPoint = WorldArt::Place(level, "RespawnPoint", layout.start, {});
    respawn->respawnPoint = &respawnPoint;

    AddScenery(level, camera, layout);
    AddHazards(level, layout, respawn);
    AddGround(level, layout);
    AddRides(level, layout);
    AddCheckpoints(level, layout, respawnPoint);
    GameObject& goal = AddGoal(level, layout);
    AddPickups(level, layout);
    AddEnemies(level, layout);
    GameObject& player = AddPlayer(level, layout);

    GameObject& fall = WorldArt::Place(level, "FallCatcher", {layout.start.x + 100.0f, 0.0f}, {});
    // The object stays at y = 0 and the offset puts the box's top edge at fallLimit: for -6 it
    // spans -8 to -6. It reaches from 100 units left of the start to 300 right of it, and the
    // level has to stay within that range to be covered.
    AddBox(fall, {400.0f, 2.0f}, true, LevelLayers::Hazard, {0.0f, layout.fallLimit - 1.0f});
    fall.AddComponent<FallCatcher>()->respawnManager = respawn;

    // Added only now because it follows the player, who did not exist when the camera was made.
    auto* follow = camera.AddComponent<CameraController1>();
    follow->target = &player;
    follow->offset = {CameraOffset.x, CameraOffset.y, -10.0f};

    GameObject& worldCanvas = scene.CreateObject("World");
    worldCanvas.AddComponent<engine::Canvas>();
    // The view fills its canvas and is given the WorldCamera, which links the level's world units
    // to the screen.
    GameObject& view = scene.CreateObject("View", &worldCanvas);
    engine::Stretch(view.Transform());
    auto* worldView = view.AddComponent<WorldView>();
    worldView->camera = camera.GetComponent<WorldCamera>();
    worldView->skyTop = P::SkyTop;
    worldView->skyBottom = P::SkyBottom;

    const Hud hud = BuildHud(scene, layout);
    // The score component sits on the player, while coins and health are shown by a manager that
    // is given the player's components.
    player.GetComponent<ScoreManager1>()->scoreText = hud.score;
    auto* status = managers.AddComponent<UIManager1>();
    status->coinsText = hud.coins;
    status->healthText = hud.health;
    status->playerCoins = player.GetComponent<PlayerCoins1>();
    status->playerHealth = player.GetComponent<PlayerHealth1>();

    managers.AddComponent<GameManager2>();
    managers.AddComponent<GameManager3>();
    managers.AddComponent<SaveLoadManager1>();
    auto* complete = managers.AddComponent<LevelCompleteUI1>();
    complete->panel = hud.completePanel;
    complete->nextLevelIndex = layout.nextLevelIndex;
    // Captures a weak reference, since the button may outlive the component: a click after that
    // finds null and does nothing, where a raw pointer would dangle.
    hud.next->OnClick.Subscribe([complete = engine::WeakRef<LevelCompleteUI1>(complete)] {
        if (LevelCompleteUI1* ui = complete.Get()) {
            ui->LoadNextLevel();
        }
    });
    auto* levelGoal = goal.AddComponent<LevelGoal>();
    // The goal gets the same summary text that lies on the completion card, so what it writes
    // appears there.
    levelGoal->completeUi = complete;
    levelGoal->summary = hud.summary;

    auto* rules = managers.AddComponent<LevelRules>();
    // The rules share the completion panel with LevelCompleteUI1, so both refer to the same
    // object.
    rules->playerHealth = player.GetComponent<PlayerHealth1>();
    rules->gameOverPanel = hud.gameOverPanel;
    rules->pauseBanner = hud.pauseBanner;
    rules->completePanel = hud.completePanel;

    auto* dialogue = managers.AddComponent<DialogueManager1>();
    dialogue->dialoguePanel = hud.dialoguePanel;
    dialogue->dialogueText = hud.dialogue;
    // Faster than the default of 0.05: about 33 characters a second instead of 20, so an intro of
    // 101 characters takes 3 seconds.
    dialogue->typingSpeed = 0.03f;
    auto* intro = managers.AddComponent<LevelIntro>();
    // DialogueManager1 hides its panel in Start, so a dialogue has to begin after that to stay
    // visible.
    intro->dialogue = dialogue;
    intro->text = layout.intro;
}

}  // namespace samples
