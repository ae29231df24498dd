/*
 * Places boxes in a scene, steps the contact world by hand and compares the begin and end calls
 * each object received with the overlaps expected. Moving an object has no effect on its contacts
 * until the next Step, whereas disabling a collider or deactivating its object ends them at once.
 * A contact belongs to a pair of colliders, not of objects, so an object with two boxes can be
 * counted twice by the same neighbour.
 */
#include "engine/physics/ContactWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/IContactListener.h"

namespace engine {
namespace {

// Counts contacts per other object, as a covering-panel counter does.
class ContactCounter : public Component, public IContactListener {
public:
    void OnContactBegin(BoxCollider2D& other) override {
        ++begins;
        ++touching[other.Object().Name()];
    }
    void OnContactEnd(BoxCollider2D& other) override {
        ++ends;
        // An object with several colliders can hold the count above 1. Entries at zero are erased
        // so that the map compares equal to one listing just the objects still touched.
        if (--touching[other.Object().Name()] == 0) {
            touching.erase(other.Object().Name());
        }
    }

    // These totals never go down, so they reveal a contact that ended and began again, which the
    // map alone would hide.
    int begins = 0;
    int ends = 0;
    std::map<std::string, int> touching;
};

using Names = std::map<std::string, int>;

class ContactWorldTest : public ::testing::Test {
protected:
    // A 100 x 100 box centred at (x, y).
    ContactCounter& AddBox(const std::string& name, Vector2 position, int layer = 0) {
        GameObject& object = scene.CreateObject(name);
        object.SetLayer(layer);
        object.Transform().SetSizeDelta({100.0f, 100.0f});
        object.Transform().SetAnchoredPosition(position);
        // No size is set on the collider, so it takes the 100 x 100 of the transform.
        object.AddComponent<BoxCollider2D>();
        return *object.AddComponent<ContactCounter>();
    }
    // Needs an object named "panel" in the scene, since the result of Find is used unchecked.
    void MovePanel(Vector2 position) {
        scene.Find("panel")->Transform().SetAnchoredPosition(position);
        world().Step();
    }
    ContactWorld& world() { return ContactWorld::For(scene); }

    Scene scene;
};

TEST_F(ContactWorldTest, PanelMovingOverCollidersBeginsAndEndsContacts) {
    ContactCounter& panel = AddBox("panel", {1000.0f, 0.0f}, 8);
    ContactCounter& left = AddBox("left", {0.0f, 0.0f});
    AddBox("middle", {150.0f, 0.0f});
    // An explicit 20 x 20 box: the panel must come much closer than to the others.
    AddBox("small", {300.0f, 0.0f});
    scene.Find("small")->GetComponent<BoxCollider2D>()->SetSize({20.0f, 20.0f});
    struct Move {
        Vector2 panel;
        Names touching;
        int begins;
        int ends;
    };
    // The begin and end counts are running totals, so the rows depend on their order. The panel
    // reaches 50 to each side: at x = 75 it covers 25 to 125 and overlaps left, which ends at 50,
    // and middle, which starts at 100. The small box spans 290 to 310, and at x = 245 the panel's
    // right edge is at 295.
    const Move moves[] = {
        {{1000.0f, 0.0f}, {}, 0, 0},
        {{0.0f, 0.0f}, {{"left", 1}}, 1, 0},
        {{100.0f, 0.0f}, {{"middle", 1}}, 2, 1},  // edges of left and panel touch: no overlap
        {{75.0f, 0.0f}, {{"left", 1}, {"middle", 1}}, 3, 1},
        {{75.0f, 100.0f}, {}, 3, 3},  // touching along the top edge only
        {{75.0f, 99.0f}, {{"left", 1}, {"middle", 1}}, 5, 3},
        {{240.0f, 0.0f}, {{"middle", 1}}, 5, 4},  // 10 units short of the small box
        {{245.0f, 0.0f}, {{"middle", 1}, {"small", 1}}, 6, 4},
        {{1000.0f, 0.0f}, {}, 6, 6},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(std::to_string(move.panel.x) + ", " + std::to_string(move.panel.y));
        MovePanel(move.panel);
        EXPECT_EQ(panel.touching, move.touching);
        EXPECT_EQ(panel.begins, move.begins);
        EXPECT_EQ(panel.ends, move.ends);
        // The other boxes do not overlap one another, so every contact in the world involves the
        // panel.
        EXPECT_EQ(world().ContactCount(), move.touching.size());
    }
    // The panel reaches left in the rows at (0, 0), (75, 0) and (75, 99) and leaves it in the row
    // after each.
    EXPECT_EQ(left.begins, 3);
    EXPECT_EQ(left.ends, 3);
    EXPECT_EQ(left.touching, Names{});
}

TEST_F(ContactWorldTest, LayerMatrixDecidesWhichLayersMeet) {
    ContactCounter& panel = AddBox("panel", {0.0f, 0.0f}, 8);
    AddBox("ui", {10.0f, 0.0f}, 5);
    AddBox("other", {-10.0f, 0.0f}, 3);
    // The order of the two layers does not matter: the pair is set as (8, 5), read as (5, 8) and
    // later switched back on as (5, 8).
    world().SetLayerCollision(8, 5, false);
    world().Step();
    EXPECT_EQ(panel.touching, (Names{{"other", 1}}));
    EXPECT_FALSE(world().LayersCollide(5, 8));
    EXPECT_TRUE(world().LayersCollide(5, 3));

    world().SetLayerCollision(5, 8, true);
    world().Step();
    EXPECT_EQ(panel.touching, (Names{{"other", 1}, {"ui", 1}}));
    // Switching off a pair that is already touching ends its contact in the next step.
    world().SetLayerCollision(3, 8, false);
    world().Step();
    EXPECT_EQ(panel.touching, (Names{{"ui", 1}}));
    EXPECT_EQ(panel.ends, 1);
}

TEST_F(ContactWorldTest, ColliderThatStopsTakingPartEndsItsContacts) {
    enum class Way { DestroyObject, DisableCollider, DeactivateObject };
    for (Way way : {Way::DestroyObject, Way::DisableCollider, Way::DeactivateObject}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Each way gets a fresh scene, so the counts start from zero.
        Scene local;
        auto add = [&local](const std::string& name) -> ContactCounter& {
            GameObject& object = local.CreateObject(name);
            object.AddComponent<BoxCollider2D>();
            return *object.AddComponent<ContactCounter>();
        };
        ContactCounter& panel = add("panel");
        ContactCounter& element = add("element");
        ContactWorld& contacts = ContactWorld::For(local);
        contacts.Step();
        ASSERT_EQ(panel.begins, 1);
        GameObject& elementObject = element.Object();
        switch (way) {
            case Way::DestroyObject:
                local.Destroy(elementObject);
                // The step comes before the flush because the end callback still reads the name of
                // the destroyed object.
                contacts.Step();
                local.FlushDestroyed();
                break;
            case Way::DisableCollider:
                elementObject.GetComponent<BoxCollider2D>()->SetEnabled(false);
                EXPECT_EQ(element.ends, 1) << "both sides hear of it at once";
                break;
            case Way::DeactivateObject:
                elementObject.SetActive(false);
                break;
        }
        EXPECT_EQ(panel.ends, 1);
        EXPECT_EQ(panel.touching, Names{});
        EXPECT_EQ(contacts.ContactCount(), 0u);
        // A further step must neither repeat the end nor begin the contact again.
        contacts.Step();
        EXPECT_EQ(panel.begins, 1);
        EXPECT_EQ(panel.ends, 1);
    }
}

TEST_F(ContactWorldTest, ReenabledColliderBeginsAgainAndOwnCollidersNeverMeet) {
    ContactCounter& panel = AddBox("panel", {0.0f, 0.0f});
    // It coincides with the first box, but the two share an object and make no contact. The
    // element meets both, hence the counts of 2.
    panel.Object().AddComponent<BoxCollider2D>();  // a second box on the same object
    ContactCounter& element = AddBox("element", {50.0f, 0.0f});
    world().Step();
    EXPECT_EQ(panel.touching, (Names{{"element", 2}}));
    EXPECT_EQ(element.touching, (Names{{"panel", 2}}));
    auto* collider = element.Object().GetComponent<BoxCollider2D>();
    collider->SetEnabled(false);
    // Enabling alone starts nothing: both contacts ended with the disabling and begin again in the
    // next step, which gives 2 + 2 = 4 begins.
    collider->SetEnabled(true);
    EXPECT_EQ(panel.touching, Names{});
    world().Step();
    EXPECT_EQ(panel.touching, (Names{{"element", 2}}));
    EXPECT_EQ(panel.begins, 4);
}

}  // namespace
}  // namespace engine
