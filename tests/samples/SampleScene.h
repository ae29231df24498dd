#pragma once
// Fixture for the sample behaviours: a scene with a frame loop at a fixed 1/50 s (one physics
// step a frame), a temporary data folder, collected log lines and hook exceptions, and helpers
// that build tagged objects with physics shapes. Clocks, input and the random seed are reset
// around each test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/platform/Paths.h"
#include "samples/common/SampleRandom.h"
#include "samples/common/SampleTags.h"

namespace samples::testing {

class SampleScene : public ::testing::Test {
protected:
    static constexpr float Frame = 0.02f;
    static constexpr int GroundLayer = 3;

    void SetUp() override {
        Reset();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "samples-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        _previousData = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(folder);
        _listener = engine::Log::AddListener(
            [this](engine::LogLevel, const std::string& message) { logged.push_back(message); });
        engine::UnhandledExceptions::SetReporter(
            [this](const std::exception& error) { reported.emplace_back(error.what()); });
        // The world first, as a level makes it, so its step runs before the behaviours.
        engine::PhysicsWorld2D::For(scene);
    }

    void TearDown() override {
        engine::UnhandledExceptions::SetReporter(nullptr);
        engine::Log::RemoveListener(_listener);
        engine::Paths::SetPersistentDataPath(_previousData);
        std::filesystem::remove_all(folder);
        Reset();
    }

    static void Reset() {
        engine::Time::Reset();
        engine::Input::Reset();
        SampleRandom::Seed(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(Frame);
            engine::Input::BeginFrame();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Frame + 0.5f)); }

    // An object at `position`, tagged, with a 1 x 1 box (a trigger when asked).
    engine::GameObject& Add(const std::string& name, engine::Vector2 position,
                            const std::string& tag = "Untagged", bool trigger = false) {
        engine::GameObject& object = scene.CreateObject(name);
        object.SetTag(tag);
        object.Transform().SetLocalPosition(position);
        object.AddComponent<engine::BoxShape2D>()->SetIsTrigger(trigger);
        return object;
    }
    // A player with a dynamic body and no gravity, unless asked.
    engine::GameObject& AddPlayer(engine::Vector2 position, float gravityScale = 0.0f) {
        engine::GameObject& player = Add("player", position, SampleTags::Player);
        player.AddComponent<engine::Body2D>()->SetGravityScale(gravityScale);
        return player;
    }
    // A 40 x 1 floor whose top is at y = 0, on the ground layer.
    engine::GameObject& AddGround() {
        engine::GameObject& ground = Add("ground", {0.0f, -0.5f});
        ground.GetComponent<engine::BoxShape2D>()->SetSize({40.0f, 1.0f});
        ground.SetLayer(GroundLayer);
        return ground;
    }
    // A ground-check point at the feet of a 1 x 1 object.
    engine::GameObject& AddFeet(engine::GameObject& owner) {
        engine::GameObject& feet = scene.CreateObject("feet", &owner);
        feet.Transform().SetLocalPosition({0.0f, -0.5f});
        return feet;
    }
    // Moves `object` onto `target` and lets the contacts be found.
    void MoveOnto(engine::GameObject& object, const engine::GameObject& target) {
        object.Transform().SetPosition(target.Transform().Position());
        Frames(1);
    }

    bool Logged(const std::string& message) const {
        return std::find(logged.begin(), logged.end(), message) != logged.end();
    }
    int CountLogged(const std::string& message) const {
        return static_cast<int>(std::count(logged.begin(), logged.end(), message));
    }

    engine::Scene scene;
    engine::FrameLoop loop{scene};
    std::filesystem::path folder;
    std::vector<std::string> logged;
    std::vector<std::string> reported;

private:
    std::filesystem::path _previousData;
    int _listener = 0;
};

}  // namespace samples::testing
