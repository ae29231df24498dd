/*
 * Polls the back key once per frame and passes a press to the main stack's top page, which decides
 * what closes.
 */
#include "app/framework/UIPagesController.h"

#include "app/framework/PageStack.h"
#include "app/framework/UIBasePage.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace catalogue {

void UIPagesController::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Back) || engine::Time::TimeScale() == 0.0f) {
        return;
    }
    if (PageStack::PagePtr top = PageStack::MainPageStack().Top()) {
        top->OnEscape();
    }
}

}  // namespace catalogue
