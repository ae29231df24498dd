/*
 * Lets tests run the real page framework with views that have no content and then read the order
 * in which things happened. A page takes its view from its class's static Pool, sets the view's
 * flags from its options and gives the view's animator its own name and journal. Page and animator
 * thus write into one list, in the order of the calls. A pool must be in place before the first
 * page is built, and the journal must outlive the pages and any view that still points to it.
 */
#pragma once
// Test doubles for the page framework: an animator whose transitions last a fixed time and a page
// of either base that write what happens to them into a journal ("show A", "exit A", ...).

#include <string>
#include <vector>

#include "app/framework/BaseCreator.h"
#include "app/framework/BasePageAnimator.h"
#include "app/framework/BasePool.h"
#include "app/framework/PooledElementsContainer.h"
#include "app/framework/UIOverlayPage.h"
#include "app/framework/UISimplePage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace catalogue::testing {

using Journal = std::vector<std::string>;

// Entries mark the start of a transition, not its end. The label and journal stay on a pooled view
// until the next page that takes it overwrites them.
class FakePageAnimator : public BasePageAnimator {
public:
    float duration = 0.3f;
    std::string label;
    Journal* journal = nullptr;

    void Show() override {
        BasePageAnimator::Show();
        Note("show");
        // The interval moves nothing and only takes up time: at 60 frames per second the default
        // 0.3 lasts about 18 frames. The duration is read here, so a change counts from the next
        // call.
        NowAnimation().AppendInterval(duration);
    }
    void Hide() override {
        BasePageAnimator::Hide();
        Note("hide");
        NowAnimation().AppendInterval(duration);
    }
    // No interval is added here, so duration has no effect, and the seconds passed in do not
    // appear in the journal.
    void HideBeneath(float seconds) override {
        BasePageAnimator::HideBeneath(seconds);
        Note("hide beneath");
    }

private:
    void Note(const std::string& what) {
        if (journal != nullptr) {
            journal->push_back(what + " " + label);
        }
    }
};

class FakeView : public PooledElementsContainer<FakeView> {
public:
    // The view component is added last, so the canvas group and the animator are already on the
    // object by then.
    static engine::ObjectTemplate Template() {
        return [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateObject("FakeView", parent);
            object.AddComponent<engine::CanvasGroup>();
            object.AddComponent<FakePageAnimator>();
            object.AddComponent<FakeView>();
            return object;
        };
    }

    // The cast is unchecked. It holds for views made by Template(), which adds this animator type.
    FakePageAnimator& FakeAnimator() const { return static_cast<FakePageAnimator&>(*Animator()); }
};

enum class EscapeFlag { HidesByEscape, IgnoresEscape };
enum class InterAdFlag { RequestsInterAd, NoInterAd };

struct FakePageOptions {
    EscapeFlag escape = EscapeFlag::HidesByEscape;
    InterAdFlag interAd = InterAdFlag::RequestsInterAd;
};

// What tests read of a fake page of either base.
class IFakePage {
public:
    virtual ~IFakePage() = default;
    virtual FakeView& View() const = 0;
    virtual const std::string& Name() const = 0;

    // Casts across from the framework's base to the fake's interface. A page that is not a fake
    // makes the reference cast throw std::bad_cast.
    static IFakePage& Of(const UIBasePage& page) {
        return dynamic_cast<IFakePage&>(const_cast<UIBasePage&>(page));
    }
};

// Follows the concrete-page protocol: view from the class's static Pool, properties, journal.
template <class Base>
class FakePage : public Base, public IFakePage {
public:
    // Each instantiation has its own pointer, so simple and overlay fakes draw from separate
    // pools.
    static inline IPool<FakeView>* Pool = nullptr;

    FakePage(PageStack& stack, std::string name, Journal& journal, FakePageOptions options = {})
        : Base(stack),
          _view(UIBasePage::TakeView(Pool)),
          _name(std::move(name)),
          _journal(journal) {
        // Both flags are written for every page, because a reused view still carries those of its
        // previous page. They are set before InitializeProperties receives the view.
        _view.isHideByEscape = options.escape == EscapeFlag::HidesByEscape;
        _view.isShowInterAdAfterHide = options.interAd == InterAdFlag::RequestsInterAd;
        this->InitializeProperties(_view);
        // Reads the member, since the name parameter has already been moved from.
        _view.FakeAnimator().label = _name;
        _view.FakeAnimator().journal = &journal;
    }

    FakeView& View() const override { return _view; }
    const std::string& Name() const override { return _name; }

    void OnPageInStackOrderChange(bool isLast) override {
        // Written before the base call, so whatever that call journals comes after this entry.
        _journal.push_back((isLast ? "last " : "notlast ") + _name);
        Base::OnPageInStackOrderChange(isLast);
    }
    void OnPageStackExit() override {
        _journal.push_back("exit " + _name);
        Base::OnPageStackExit();
    }
    void Dispose() override {
        _journal.push_back("dispose " + _name);
        Base::Dispose();
        // Freeing comes last: once free, the view may go to another page, so the base must have
        // finished with it.
        _view.SetFree();
    }

private:
    FakeView& _view;
    std::string _name;
    Journal& _journal;
};

using FakeSimplePage = FakePage<UISimplePage>;
using FakeOverlayPage = FakePage<UIOverlayPage>;

template <class Page>
class FakePool : public BasePool<FakeView> {
public:
    explicit FakePool(FreedViews freedViews = FreedViews::KeepForReuse)
        : BasePool(Page::Pool, freedViews) {}
};

// Counts the views really built. A view the pool reuses does not pass through Create, so the count
// stays the same.
class CountingCreator : public BaseCreator<FakeView> {
public:
    int created = 0;

    FakeView& Create() override {
        ++created;
        return BaseCreator::Create();
    }
};

}  // namespace catalogue::testing
