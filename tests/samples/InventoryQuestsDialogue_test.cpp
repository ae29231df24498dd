// Inventories, quests and the typing dialogue panel.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "samples/inventory/DialogueManager1.h"
#include "samples/inventory/InventoryManager1.h"
#include "samples/inventory/InventoryManager2.h"
#include "samples/inventory/QuestManager1.h"
#include "tests/samples/SampleScene.h"

namespace samples {
namespace {

using engine::Input;
using engine::Key;

// Builds an item from a name, with the middle field left null. Tests call it afresh for adding,
// finding and removing, so the inventories must match items by content and not by identity.
Item1 Named(const std::string& name, const ItemType1& type = ItemType1::Consumable()) {
    return {name, nullptr, type};
}

class InventoryQuestsDialogueTest : public testing::SampleScene {};

// With two slots the third item is refused with false and a message. Removing the sword frees a
// slot, and the key that was refused before then fits.
TEST_F(InventoryQuestsDialogueTest, TheInventoryHoldsAtMostItsSlots) {
    auto* inventory = scene.CreateObject("inventory").AddComponent<InventoryManager1>();
    inventory->maxInventorySlots = 2;
    EXPECT_TRUE(inventory->AddItemToInventory(Named("Sword", ItemType1::Weapon())));
    EXPECT_TRUE(inventory->AddItemToInventory(Named("Potion")));
    EXPECT_FALSE(inventory->AddItemToInventory(Named("Key")));
    EXPECT_TRUE(Logged("Item added to inventory: Sword"));
    EXPECT_TRUE(Logged("Inventory is full. Cannot add item: Key"));
    EXPECT_TRUE(inventory->CheckIfItemExists(Named("Potion")));
    EXPECT_FALSE(inventory->CheckIfItemExists(Named("Key")));
    inventory->RemoveItemFromInventory(Named("Sword"));
    // Removing an item that is not held does nothing and logs nothing, as the count of 0 below
    // confirms.
    inventory->RemoveItemFromInventory(Named("Shield"));
    EXPECT_TRUE(Logged("Item removed from inventory: Sword"));
    EXPECT_EQ(CountLogged("Item removed from inventory: Shield"), 0);
    EXPECT_TRUE(inventory->AddItemToInventory(Named("Key", ItemType1::Key())));
    // New items go to the end of the list, so the last entry is the key just added, with its own
    // type and not the default one.
    EXPECT_EQ(inventory->Items().back().itemType.Name(), "Key");
}

TEST_F(InventoryQuestsDialogueTest, ThePlainInventoryNeitherChecksNorTells) {
    auto* inventory = scene.CreateObject("inventory").AddComponent<InventoryManager2>();
    inventory->maxInventorySlots = 1;
    inventory->AddItem(Named("Apple"));
    inventory->AddItem(Named("Apple"));
    inventory->RemoveItem(Named("Apple"));
    // Two equal items went in despite the limit of 1, and one came out, leaving 1. Had the limit
    // been kept, the count would be 0; had removal taken every match, it would be 0 as well.
    ASSERT_EQ(inventory->Items().size(), 1u);
    EXPECT_TRUE(logged.empty());
}

// Objectives are addressed by their place in the list, Wood being 0 and Stone 1, and may be
// completed in any order. Completing the last open one ends the quest and takes it off the active
// ones.
TEST_F(InventoryQuestsDialogueTest, AQuestEndsWhenAllItsObjectivesAreComplete) {
    auto* quests = scene.CreateObject("quests").AddComponent<QuestManager1>();
    quests->StartQuest({"Gather", {{"Wood", 3}, {"Stone", 2}}});
    quests->StartQuest({"Gather", {}});
    EXPECT_EQ(CountLogged("Quest started: Gather"), 1) << "already active";
    // An index past the end and a quest that was never started are both ignored without a message.
    quests->CompleteObjective("Gather", 5);
    quests->CompleteObjective("Hunt", 0);
    quests->CompleteObjective("Gather", 1);
    EXPECT_TRUE(Logged("Objective completed: Stone"));
    EXPECT_TRUE(quests->IsActive("Gather"));
    quests->CompleteObjective("Gather", 0);
    EXPECT_TRUE(Logged("Objective completed: Wood"));
    EXPECT_TRUE(Logged("Quest completed: Gather"));
    EXPECT_FALSE(quests->IsActive("Gather"));
    // Four messages in all: the start, two objectives and the completion. A message from one of
    // the ignored calls would raise the count.
    EXPECT_EQ(logged.size(), 4u);
}

class DialogueTest : public testing::SampleScene {
protected:
    // The panel, label and typing speed are set before the first frame, because that frame is when
    // the manager hides its panel. The base class must set up its scene before objects are created
    // in it.
    void SetUp() override {
        SampleScene::SetUp();
        panel = &scene.CreateObject("panel");
        label = scene.CreateObject("text", panel).AddComponent<engine::Text>();
        dialogue = scene.CreateObject("dialogue").AddComponent<DialogueManager1>();
        dialogue->dialoguePanel = panel;
        dialogue->dialogueText = label;
        dialogue->typingSpeed = 0.1f;
        Frames(1);
    }
    // The key is down for one frame and released afterwards, so that the next call counts as a new
    // press.
    void PressSpace() {
        Input::PressKey(Key::Space);
        Frames(1);
        Input::ReleaseKey(Key::Space);
    }
    // The scene owns the objects and components behind these pointers; the fixture does not delete
    // them.
    engine::GameObject* panel = nullptr;
    engine::Text* label = nullptr;
    DialogueManager1* dialogue = nullptr;
};

// At 0.1 s a character, the first appears inside StartDialogue and replaces the old text. The next
// four follow at 0.1, 0.2, 0.3 and 0.4 s, so the text is whole by 0.41 s. Typing ends one wait
// later, at 0.5 s, which lies between the checks at 0.41 and 0.61 s.
TEST_F(DialogueTest, TheTextIsTypedOneCharacterAtATime) {
    EXPECT_FALSE(panel->ActiveSelf()) << "hidden at start";
    label->SetText("old");
    dialogue->StartDialogue("Héllo");
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(label->GetText(), "H");
    Seconds(0.11f);
    EXPECT_EQ(label->GetText(), "Hé") << "a whole character, not a byte";
    Seconds(0.3f);
    EXPECT_EQ(label->GetText(), "Héllo");
    EXPECT_TRUE(dialogue->IsTyping()) << "until the wait after the last character";
    Seconds(0.2f);
    EXPECT_FALSE(dialogue->IsTyping());
    PressSpace();
    EXPECT_FALSE(panel->ActiveSelf());
}

// Space means two things: while typing it completes the line and keeps the panel open, and once
// the line is whole it closes the panel.
TEST_F(DialogueTest, SpaceShowsTheWholeTextThenHidesThePanel) {
    dialogue->StartDialogue("A long line");
    Seconds(0.15f);
    PressSpace();
    EXPECT_EQ(label->GetText(), "A long line");
    EXPECT_FALSE(dialogue->IsTyping());
    EXPECT_TRUE(panel->ActiveSelf());
    // Typing that was still running in the background would change the label during this second,
    // so the unchanged text shows that it was stopped.
    Seconds(1.0f);
    EXPECT_EQ(label->GetText(), "A long line");
    PressSpace();
    EXPECT_FALSE(panel->ActiveSelf());
    dialogue->StartDialogue("Again");
    // Stopping in the middle of a line has to end the typing as well as hide the panel.
    dialogue->StopDialogue();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(dialogue->IsTyping());
}

}  // namespace
}  // namespace samples
