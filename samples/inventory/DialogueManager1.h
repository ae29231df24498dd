#pragma once
// A dialogue panel that types its text out: hidden at start; StartDialogue shows the panel with
// an empty label and appends one character (a whole UTF-8 sequence) every typingSpeed seconds of
// scaled time, the first at once. Space while typing shows the whole text at once; Space after
// that hides the panel. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace engine {
class Text;
}

namespace samples {

class DialogueManager1 : public engine::Component {
public:
    // Scene data.
    float typingSpeed = 0.05f;
    engine::WeakRef<engine::GameObject> dialoguePanel;
    engine::WeakRef<engine::Text> dialogueText;

    void StartDialogue(const std::string& text);
    void StopDialogue();
    bool IsTyping() const { return _typing; }

protected:
    void Start() override;
    void Update() override;

private:
    void AppendNext();
    void ShowPanel(bool shown) const;
    void SetLabel(const std::string& text) const;

    std::string _text;
    std::size_t _index = 0;
    bool _typing = false;
    float _untilNext = 0.0f;
};

}  // namespace samples
