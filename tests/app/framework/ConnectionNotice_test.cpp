// The notice for parts that cannot be fetched: shown only while an attempt is awaited, counting
// the seconds down in the current language, and "Try now" hands the tap on.

#include "app/framework/ConnectionNotice.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/framework/views/ConnectionNoticeView.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "prefs/language/NowLanguage.h"
#include "tests/prefs/LanguageFixture.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

// Frames of 1/8 s, so the seconds add up exactly.
class ConnectionNoticeTest : public testing::LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        // The clock is shared by the whole process, so it is reset before and after a test; the
        // due times below are computed from it.
        engine::Time::Reset();
        engine::UiFactory ui(scene);
        notice = &AddConnectionNotice(ui, scene.CreateObject("Card"));
        // The notice gets a function rather than a value, so a test changes retryAt and runs a
        // frame to let the notice pick it up.
        notice->Follow([this] { return retryAt; }, [this] { ++tries; });
    }
    void TearDown() override {
        engine::Time::Reset();
        LanguageFixture::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.125f);
        }
    }

    engine::Scene scene;
    // Refers to the scene and is therefore declared after it: members are built in order of
    // declaration and destroyed in reverse.
    engine::FrameLoop loop{scene};

    ConnectionNotice* notice = nullptr;
    // Empty means that no attempt is awaited, which is when the notice hides.
    std::optional<double> retryAt;
    int tries = 0;
};

TEST_F(ConnectionNoticeTest, ShowsOnlyWhileAnAttemptIsAwaitedAndCountsDown) {
    Frames(1);
    EXPECT_FALSE(notice->IsShown());

    // After the first frame 1.975 s are left, shown as 2. Eight more frames take one second,
    // leaving 0.975 s, shown as 1. Another eight put the attempt 0.025 s in the past, where the
    // text stays at 1.
    retryAt = engine::Time::UnscaledTimeSinceStart() + 2.1;
    Frames(1);
    ASSERT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->message->GetText(), "No connection \xE2\x80\x94 retrying in 2 s");
    Frames(8);
    EXPECT_EQ(notice->message->GetText(), "No connection \xE2\x80\x94 retrying in 1 s");
    // The attempt is due: never "in 0 s".
    Frames(8);
    EXPECT_EQ(notice->message->GetText(), "No connection \xE2\x80\x94 retrying in 1 s");

    retryAt.reset();
    Frames(1);
    EXPECT_FALSE(notice->IsShown());
}

TEST_F(ConnectionNoticeTest, SpeaksIndonesianAndTryNowIsHandedOn) {
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    retryAt = engine::Time::UnscaledTimeSinceStart() + 4.0;
    Frames(1);
    EXPECT_EQ(notice->message->GetText(), "Tidak ada koneksi \xE2\x80\x94 mencoba lagi dalam 4 d");

    // Raises the button's event directly, without a pointer, so only the wiring from the button to
    // the callback is tested.
    notice->tryNowButton->OnClick.Raise();
    EXPECT_EQ(tries, 1);
}

TEST_F(ConnectionNoticeTest, StoppedItStaysHiddenAndTakesNoTries) {
    retryAt = engine::Time::UnscaledTimeSinceStart() + 4.0;
    Frames(1);
    notice->Stop();
    Frames(1);
    EXPECT_FALSE(notice->IsShown());
    // Called although the notice is hidden: Stop has to cut the callback as well, not just the
    // display.
    notice->TryNow();
    EXPECT_EQ(tries, 0);
}

}  // namespace
}  // namespace catalogue
