#pragma once
// Fixture for the page components: a scene with a frame loop that plays tweens; frames advance
// the clock by 1/8 s so times add up exactly. Clocks, input and tweens are reset around each test.

#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace catalogue::testing {

class FrameFixture : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 0.125f;

    void SetUp() override {
        Reset();
        loop.AddHook(engine::FramePhase::AfterUpdate, [] {
            engine::TweenManager::Instance().Tick(engine::Time::DeltaTime(),
                                                  engine::Time::UnscaledDeltaTime());
        });
    }
    void TearDown() override { Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(FrameSeconds);
            engine::Input::BeginFrame();
        }
    }

    static void Reset() {
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().Tick(0.0f, 0.0f);
        engine::Time::Reset();
        engine::Input::Reset();
    }

    engine::Scene scene;
    engine::FrameLoop loop{scene};
};

}  // namespace catalogue::testing
