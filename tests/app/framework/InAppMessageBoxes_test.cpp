// Messages from below the pages in the app's own box: shown at once over the top page with their
// title, in the current language, and held back while a full-screen ad is up.

#include "app/framework/InAppMessageBoxes.h"

#include <gtest/gtest.h>

#include "ads/sdk/AdScreen.h"
#include "ads/sdk/FullScreenAdView.h"
#include "app/framework/MessageBoxCreator.h"
#include "app/framework/MessageBoxPool.h"
#include "app/framework/PageStack.h"
#include "app/framework/PageTypeName.h"
#include "app/framework/views/MessageBoxView.h"
#include "engine/ui/Text.h"
#include "loading/NativeMessageBox.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/PagesScene.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

// Holds texts only. The title checked below is not part of the message; the app's box adds it.
const std::vector<LocalizedString> NoConnection = {
    {SystemLanguage::English, "No connection to the server."},
    {SystemLanguage::Indonesian, "Tidak ada koneksi ke server."},
};

class InAppMessageBoxesTest : public testing::LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        world = std::make_unique<testing::PagesScene>();
        screen = &sdk::AdScreen::Create(world->scene);
        world->AddPool<MessageBoxPool, MessageBoxCreator>("MessageBoxPool",
                                                          MessageBoxViewTemplate());
        // Created before any message is shown, because this component is what receives the
        // messages in these tests.
        boxes = world->scene.CreateObject("MessageBoxes").AddComponent<InAppMessageBoxes>();
        world->Settle();
    }
    void TearDown() override {
        world.reset();
        LanguageFixture::TearDown();
    }

    // This fixture opens no page of its own, so whatever lies on the main stack is a message box.
    int BoxesShown() const { return PageStack::MainPageStack().Count(); }
    std::string Shown(const char* label) {
        return world->scene.Find("MessageBox")
            ->Find(label)
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    // The ad is moved into the screen, so the view has to be fetched back from there. The
    // reference is good only while the ad is up.
    sdk::FullScreenAdView& PresentVideo() {
        sdk::FullScreenAd ad;
        ad.kind = sdk::FullScreenKind::Rewarded;
        EXPECT_TRUE(screen->Present(std::move(ad)));
        return *screen->Shown();
    }

    // Owns the scene that the two raw pointers below point into; they must not be used after
    // TearDown has reset it.
    std::unique_ptr<testing::PagesScene> world;
    sdk::AdScreen* screen = nullptr;
    InAppMessageBoxes* boxes = nullptr;
};

TEST_F(InAppMessageBoxesTest, AMessageIsTheAppsOwnTitledBoxInTheCurrentLanguage) {
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    // The message object is a temporary and gone before Settle runs, so the box on screen cannot
    // depend on it staying alive.
    NativeMessageBox(NoConnection).Show();
    world->Settle();

    ASSERT_EQ(BoxesShown(), 1);
    EXPECT_EQ(Shown("Text"), "Tidak ada koneksi ke server.");
    EXPECT_EQ(Shown("Title"), "Katalog Add-on");
}

TEST_F(InAppMessageBoxesTest, AMessageDuringAFullScreenAdWaitsUntilTheAdHasClosed) {
    sdk::FullScreenAdView& video = PresentVideo();
    NativeMessageBox message(NoConnection);
    message.Show();
    // A load retried behind the ad fails again: one box, not one per attempt.
    message.Show();
    world->Settle();
    EXPECT_EQ(BoxesShown(), 0);
    // Nothing on the stack but one message waiting: the message is held back, not dropped, and the
    // repeated call did not queue a second one.
    EXPECT_EQ(boxes->WaitingCount(), 1u);

    // Only asks for the close. The frames after it let the ad go and the waiting box come up
    // without any further call to Show.
    video.RequestClose();
    world->Frames(2);

    EXPECT_EQ(BoxesShown(), 1);
    EXPECT_EQ(boxes->WaitingCount(), 0u);
    EXPECT_EQ(Shown("Text"), "No connection to the server.");
}

}  // namespace
}  // namespace catalogue
