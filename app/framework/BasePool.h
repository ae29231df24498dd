#pragma once
// Pool of one page type's views, paired with a creator on the same object. The pool registers
// itself in the page class's static Pool when it is created, so pages can find it:
//
//   class SettingsPool : public BasePool<SettingsPageElementsContainer> {
//   public:
//       SettingsPool() : BasePool(SettingsPage::Pool) {}
//   };
//
// GetFree reuses the oldest freed view, else has the creator build one, activates it and puts it
// on a fresh canvas from canvasPool. Main thread only.

#include <list>
#include <stdexcept>

#include "app/framework/CanvasPool.h"
#include "app/framework/ICreation.h"
#include "app/framework/IPool.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace catalogue {

// What SetFree does with a returned view: queue it for the next page, or destroy it (views of pages
// shown once per run).
enum class FreedViews { KeepForReuse, Destroy };

template <class T>
class BasePool : public engine::Component, public IPool<T> {
public:
    // Scene data: where views get their canvases.
    CanvasPool* canvasPool = nullptr;

    // Found on this object on first use and cached.
    ICreation<T>* Creator() override {
        if (_creator == nullptr) {
            _creator = Object().template GetComponent<ICreation<T>>();
        }
        return _creator;
    }
    void SetCreator(ICreation<T>* creator) override { _creator = creator; }

    T& GetFree() override {
        // Checked first, so a wrongly wired pool loses no view.
        if (canvasPool == nullptr) {
            throw std::logic_error("page pool '" + Object().Name() + "' has no canvas pool");
        }
        T* view = nullptr;
        if (!_freePages.empty()) {
            view = _freePages.front();
            _freePages.pop_front();
        } else {
            ICreation<T>* creator = Creator();
            if (creator == nullptr) {
                throw std::logic_error("page pool '" + Object().Name() +
                                       "' has no creator on its object");
            }
            view = &creator->Create();
        }
        view->Object().SetActive(true);
        view->SetCanvas(&canvasPool->GetFree());
        return *view;
    }

    void SetFree(T& toSetFree) override {
        if (_freedViews == FreedViews::Destroy) {
            GetScene().Destroy(toSetFree.Object());
            return;
        }
        toSetFree.Object().SetActive(false);
        _freePages.push_back(&toSetFree);
    }

protected:
    // `registry` is the page class's static Pool.
    explicit BasePool(IPool<T>*& registry, FreedViews freedViews = FreedViews::KeepForReuse)
        : _registry(registry), _freedViews(freedViews) {}

    void Awake() override { _registry = this; }
    void OnDestroy() override {
        if (_registry == this) {
            _registry = nullptr;
        }
    }

private:
    IPool<T>*& _registry;
    FreedViews _freedViews;
    std::list<T*> _freePages;
    ICreation<T>* _creator = nullptr;
};

}  // namespace catalogue
