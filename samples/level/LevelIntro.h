#pragma once
// Types the level's introduction into the dialogue panel once the level has started. Main thread
// only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "samples/inventory/DialogueManager1.h"

namespace samples {

class LevelIntro : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<DialogueManager1> dialogue;
    std::string text;

protected:
    void Start() override {
        if (DialogueManager1* manager = dialogue.Get(); manager && !text.empty()) {
            manager->StartDialogue(text);
        }
    }
};

}  // namespace samples
