#pragma once
// A screen of the app: a plain object that drives one pooled view and lives on a PageStack.
// A concrete page's constructor passes its stack to the base, takes its view with
// TakeView(MyPage::Pool), calls InitializeProperties(view), then binds the view's buttons to events
// of its own (a close button is a subscription of OnEscape). Its Dispose override calls the base
// Dispose, hands the view back with view.SetFree() and drops subscriptions on longer-lived objects.
// Pages are created with std::make_shared and pushed once. Main thread only.

#include <memory>
#include <stdexcept>
#include <string>

#include "app/framework/IPool.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class CanvasGroup;
}

namespace catalogue {

class BaseElementsContainer;
class BasePageAnimator;
class PageStack;

class UIBasePage : public std::enable_shared_from_this<UIBasePage> {
public:
    engine::Event<> OnDispose;

    explicit UIBasePage(PageStack& pageStack) : _mainPageStack(pageStack) {}
    UIBasePage(const UIBasePage&) = delete;
    UIBasePage& operator=(const UIBasePage&) = delete;
    virtual ~UIBasePage() = default;

    bool IsHideByEscape() const { return _isHideByEscape; }
    bool IsShowInterAdAfterHide() const { return _isShowInterAdAfterHide; }
    BasePageAnimator* Animator() const { return _animator.Get(); }
    bool IsInStack() const { return _isInStack; }
    bool IsDisposed() const { return _isDisposed; }

    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation();
    // Hidden under a page that comes in over it for `seconds`: stays in place, then hides.
    virtual void PlayHideBeneathAnimation(float seconds);
    // previousPage: the page that was the top before this one, or none.
    virtual void CurrentPageShow(UIBasePage* previousPage) = 0;
    // previousPage: the page that becomes the top, or none.
    virtual void CurrentPageHide(UIBasePage* previousPage) = 0;
    virtual void OnPageStackEnter();
    virtual void OnPageInStackOrderChange(bool isLast);
    // Disposes the page at once, or when its running transition ends.
    virtual void OnPageStackExit();
    // Closes the top of this page's stack when IsHideByEscape. Never throws: failures go to the log
    // and the unhandled-exception reporter.
    virtual void OnEscape();
    // Raises OnDispose. Called exactly once by the stack machinery.
    virtual void Dispose();

    // Touches on or off for the view; ignored once the page is disposed.
    void EnableInteraction(bool isEnable);
    void DisposeIfOutOfStack();

protected:
    // Copies the view's canvas group, animator and flags; the page is then disposed when a
    // transition of the view ends while the page is out of its stack.
    void InitializeProperties(BaseElementsContainer& container);

    // The page class's static Pool; throws std::logic_error when no pool has registered yet.
    template <class View>
    static View& TakeView(IPool<View>* pool);

    PageStack& _mainPageStack;

private:
    void DisposeOnce();

    engine::Subscriptions _animatorSubscriptions;
    engine::WeakRef<engine::CanvasGroup> _canvasGroup;
    engine::WeakRef<BasePageAnimator> _animator;
    bool _isHideByEscape = true;
    bool _isShowInterAdAfterHide = true;
    bool _isInStack = false;
    bool _isDisposed = false;
    // Keeps a page that left its stack alive until its transition ends.
    std::shared_ptr<UIBasePage> _keepAliveUntilDisposed;
};

template <class View>
View& UIBasePage::TakeView(IPool<View>* pool) {
    if (pool == nullptr) {
        throw std::logic_error("a page was constructed before its view pool registered");
    }
    return pool->GetFree();
}

}  // namespace catalogue
