#pragma once
// What the short and the long instruction page's views share: the back button, a vertical scroll
// view whose content receives the blocks, one list of block templates per kind of content, and
// the blocks made for the page now using the view. Setting the instruction type fills the
// content; the reset destroys the blocks and scrolls back to the top. Main thread only.
//
//   class ShortInstructionPageElementsContainer
//       : public InstructionPageElementsContainer<ShortInstructionPageElementsContainer>

#include <list>
#include <stdexcept>
#include <vector>

#include "app/framework/PooledElementsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "pages/InstructionType.h"

namespace catalogue {

template <class Self>
class InstructionPageElementsContainer : public PooledElementsContainer<Self> {
public:
    // Scene data.
    engine::Button* backButton = nullptr;
    engine::ScrollRect* textScrollRect = nullptr;
    std::vector<engine::ObjectTemplate> mcaddonContentTemplateElements;
    std::vector<engine::ObjectTemplate> mcworldContentTemplateElements;
    std::vector<engine::ObjectTemplate> mcskinsContentTemplateElements;

    engine::Button& BackButton() const { return *backButton; }
    engine::ScrollRect& TextScrollRect() const { return *textScrollRect; }

    InstructionType GetInstructionType() const { return _instructionType; }
    // Stores the type, then fills the content with its blocks. Throws std::out_of_range for a
    // type without blocks (Shaders, or a value outside the enumeration), having stored it.
    void SetInstructionType(InstructionType type) {
        _instructionType = type;
        switch (type) {
            case InstructionType::Addon:
                SetInstructionContent(mcaddonContentTemplateElements);
                return;
            case InstructionType::World:
                SetInstructionContent(mcworldContentTemplateElements);
                return;
            case InstructionType::Skins:
                SetInstructionContent(mcskinsContentTemplateElements);
                return;
            default:
                throw std::out_of_range("_instructionType: Not expected instruction value");
        }
    }

    // Builds each template in order as the next child of the scroll view's content.
    void SetInstructionContent(const std::vector<engine::ObjectTemplate>& templates) {
        engine::GameObject& content = TextScrollRect().Content()->Object();
        for (const engine::ObjectTemplate& block : templates) {
            _instructionFill.emplace_back(&this->GetScene().Instantiate(block, &content));
        }
    }

    // Destroys the blocks made for the current page. They leave the layout at once; the scene
    // frees them at the end of the frame.
    void ClearInstructionFill() {
        for (const engine::WeakRef<engine::GameObject>& block : _instructionFill) {
            if (engine::GameObject* object = block.Get()) {
                object->SetActive(false);
                this->GetScene().Destroy(*object);
            }
        }
        _instructionFill.clear();
    }

    const std::list<engine::WeakRef<engine::GameObject>>& InstructionFill() const {
        return _instructionFill;
    }

    // The base reset, the buttons without listeners, the view back at the top, no blocks.
    void ToBaseState() override {
        BaseElementsContainer::ToBaseState();
        BackButton().OnClick.Clear();
        ClearOwnButtons();
        if (engine::Scrollbar* scrollbar = TextScrollRect().VerticalScrollbar()) {
            scrollbar->SetValue(1.0f);
        }
        TextScrollRect().SetVerticalNormalizedPosition(1.0f);
        TextScrollRect().StopMovement();
        ClearInstructionFill();
    }

protected:
    // Drops the listeners of the view's buttons beyond the back button.
    virtual void ClearOwnButtons() {}

private:
    std::list<engine::WeakRef<engine::GameObject>> _instructionFill;
    InstructionType _instructionType = InstructionType::Addon;
};

}  // namespace catalogue
