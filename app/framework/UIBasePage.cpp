/*
 * Carries a page from entering a stack to its single disposal. InitializeProperties must first
 * supply the canvas group and animator; after that PageStack drives the enter, order-change and
 * exit calls, which switch the page's raycast blocking. A page that exits while an animation runs
 * keeps itself alive, and the animator's end events finish the disposal; otherwise it is disposed
 * during the exit itself.
 */
#include "app/framework/UIBasePage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "app/framework/BaseElementsContainer.h"
#include "app/framework/BasePageAnimator.h"
#include "app/framework/InvalidOperationError.h"
#include "app/framework/PageStack.h"
#include "engine/core/GameObject.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/ui/CanvasGroup.h"

namespace catalogue {
namespace {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is released with free, after the text
    // has been copied; freeing null does nothing.
    std::free(demangled);
    return name;
}

}  // namespace

void UIBasePage::PlayShowAnimation() {
    if (BasePageAnimator* animator = Animator()) {
        animator->Show();
    }
}

void UIBasePage::PlayHideAnimation() {
    if (BasePageAnimator* animator = Animator()) {
        animator->Hide();
    }
}

void UIBasePage::PlayHideBeneathAnimation(float seconds) {
    if (BasePageAnimator* animator = Animator()) {
        animator->HideBeneath(seconds);
    }
}

void UIBasePage::OnPageStackEnter() {
    _isInStack = true;
    EnableInteraction(true);
}

void UIBasePage::OnPageInStackOrderChange(bool isLast) {
    EnableInteraction(isLast);
}

void UIBasePage::OnPageStackExit() {
    _isInStack = false;
    // Must come before DisposeOnce, because EnableInteraction ignores a page already disposed.
    EnableInteraction(false);
    BasePageAnimator* animator = Animator();
    if (animator != nullptr && animator->IsNowPlayingAnyAnimation()) {
        // The page now owns itself, as the stack may drop the last other reference before the
        // animation ends. DisposeIfOutOfStack breaks this cycle. shared_from_this requires the
        // page to be held by a shared_ptr, as it is in a PageStack.
        _keepAliveUntilDisposed = shared_from_this();
        return;
    }
    DisposeOnce();
}

void UIBasePage::OnEscape() {
    if (!IsHideByEscape()) {
        return;
    }
    try {
        // Closes the top of the main stack, whichever page that is. The call may release this
        // page, so nothing after a successful return touches a member.
        _mainPageStack.HideLastPage();
    } catch (const InvalidOperationError&) {
        // Named after the page so the report says which close button or key press failed.
        try {
            // Thrown inside the handler so that the original error is still current and gets
            // nested in the new one.
            std::throw_with_nested(InvalidOperationError(ReadableTypeName(typeid(*this))));
        } catch (const std::exception& wrapped) {
            engine::UnhandledExceptions::Report(wrapped);
        }
    } catch (...) {
        engine::UnhandledExceptions::ReportCurrent();
    }
}

void UIBasePage::Dispose() {
    OnDispose.Raise();
}

void UIBasePage::EnableInteraction(bool isEnable) {
    if (_isDisposed) {
        return;
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(isEnable);
    }
}

void UIBasePage::DisposeIfOutOfStack() {
    // Both end events arrive here, so a show that finishes normally, with the page still in its
    // stack, must change nothing.
    if (_isInStack) {
        return;
    }
    // Released only after Dispose has returned, which may be the last reference to this page.
    const std::shared_ptr<UIBasePage> keepAlive = std::move(_keepAliveUntilDisposed);
    DisposeOnce();
}

void UIBasePage::DisposeOnce() {
    if (_isDisposed) {
        return;
    }
    // Set before Dispose runs, so that a handler of OnDispose that leads back here returns at once
    // instead of raising the event again.
    _isDisposed = true;
    _animatorSubscriptions.Clear();
    Dispose();
}

void UIBasePage::InitializeProperties(BaseElementsContainer& container) {
    _canvasGroup = container.CanvasGroup();
    _animator = container.Animator();
    _isHideByEscape = container.IsHideByEscape();
    _isShowInterAdAfterHide = container.IsShowInterAdAfterHide();
    BasePageAnimator* animator = Animator();
    // Checked before subscribing, since the subscriptions below dereference the animator. The
    // fields above are already assigned when this throws.
    if (animator == nullptr || _canvasGroup.Get() == nullptr) {
        throw std::logic_error("page view '" + container.Object().Name() +
                               "' has no page animator or canvas group");
    }
    // A page that left while its show transition still ran is disposed when that ends.
    _animatorSubscriptions.Add(animator->OnHideAnimationEnd, this,
                               &UIBasePage::DisposeIfOutOfStack);
    _animatorSubscriptions.Add(animator->OnShowAnimationEnd, this,
                               &UIBasePage::DisposeIfOutOfStack);
}

}  // namespace catalogue
