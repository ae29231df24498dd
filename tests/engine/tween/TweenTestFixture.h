#pragma once
// Starts and ends every tween test with no tween alive and normal time.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class TweenTestFixture : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Tick(float seconds) { TweenManager::Instance().Tick(seconds, seconds); }

private:
    static void Clear() {
        TweenManager::Instance().KillAll();
        Tick(0.0f);
        Time::Reset();
    }
};

}  // namespace engine
