/*
 * Destroys a card while its record's picture is still pending, then checks that the subscription
 * is gone and the request cancelled once.
 */
#include "pages/AddonsListCard.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "tests/pages/ScriptedAddonRecord.h"

namespace catalogue {
namespace {

using testing::Arrival;
using testing::ScriptedAddonRecord;

// Records live in the process-wide storage, longer than any card that shows them.
TEST(AddonsListCardTest, DestroyedCardStopsWaitingForItsRecordsPicture) {
    auto record = std::make_shared<ScriptedAddonRecord>(0, Arrival::WhenAsked, Arrival::WhenTold);
    {
        engine::Scene scene;
        engine::GameObject& object = scene.CreateObject("Card");
        object.AddComponent<AddonsListCard>()->SetAddonPageData(record);
        ASSERT_EQ(record->OnPreviewImageLoaded.Count(), 1u);
        scene.Destroy(object);
        // Destroy only marks the object, and the flush carries the destruction out.
        scene.FlushDestroyed();
    }
    EXPECT_EQ(record->OnPreviewImageLoaded.Count(), 0u);
    EXPECT_EQ(record->previewImageCancels, 1);
    // A handler left behind would run here on a card that no longer exists.
    record->ArrivePreviewImage();
}

}  // namespace
}  // namespace catalogue
