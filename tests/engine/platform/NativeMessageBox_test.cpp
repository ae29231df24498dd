/*
 * Checks the two ways a message box can be answered without appearing on screen: headless mode
 * stores the request, and a handler receives it. Both settings and the stored list are
 * process-wide, so the fixture clears them after each test.
 */
#include "engine/platform/NativeMessageBox.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

class NativeMessageBoxTest : public ::testing::Test {
protected:
    void TearDown() override {
        NativeMessageBox::SetHandler({});
        NativeMessageBox::ClearRequests();
        Platform::SetHeadless(false);
    }
};

TEST_F(NativeMessageBoxTest, HeadlessRecordsInsteadOfShowing) {
    Platform::SetHeadless(true);
    EXPECT_TRUE(NativeMessageBox::Show("Error", "The file was deleted"));
    EXPECT_TRUE(NativeMessageBox::Show("Error", "Minecraft is not installed"));
    EXPECT_EQ(NativeMessageBox::LastRequests(),
              (std::vector<NativeMessageBox::Request>{{"Error", "The file was deleted"},
                                                      {"Error", "Minecraft is not installed"}}));
}

TEST_F(NativeMessageBoxTest, HandlerSeesEveryBox) {
    std::vector<NativeMessageBox::Request> seen;
    // Headless mode stays off here, so the handler alone keeps a real box from opening.
    NativeMessageBox::SetHandler(
        [&seen](const NativeMessageBox::Request& request) { seen.push_back(request); });
    EXPECT_TRUE(NativeMessageBox::Show("Title", "Text"));
    EXPECT_EQ(seen, (std::vector<NativeMessageBox::Request>{{"Title", "Text"}}));
    // A request given to the handler is not stored as well.
    EXPECT_TRUE(NativeMessageBox::LastRequests().empty());
}

}  // namespace
}  // namespace engine
