#pragma once
// Builds one page type's views from pageTemplate for the pool on the same object; every view gets
// that pool as its Pool. The view's creation hook runs while it is built, so it comes back
// inactive. T is a PooledElementsContainer. Main thread only.
//
//   class SettingsCreator : public BaseCreator<SettingsPageElementsContainer> {};

#include <stdexcept>

#include "app/framework/ICreation.h"
#include "app/framework/IPool.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace catalogue {

template <class T>
class BaseCreator : public engine::Component, public ICreation<T> {
public:
    // Scene data: builds a parentless view whose root carries T.
    engine::ObjectTemplate pageTemplate;

    // Found on this object on first use and cached.
    IPool<T>* Pool() override {
        if (_pool == nullptr) {
            _pool = Object().template GetComponent<IPool<T>>();
        }
        return _pool;
    }
    void SetPool(IPool<T>* pool) override { _pool = pool; }

    T& Create() override {
        if (!pageTemplate) {
            throw std::logic_error("page creator '" + Object().Name() + "' has no template");
        }
        engine::GameObject& object = GetScene().Instantiate(pageTemplate);
        T* view = object.template GetComponent<T>();
        if (view == nullptr) {
            throw std::logic_error("template '" + object.Name() + "' of page creator '" +
                                   Object().Name() + "' has no view on its root object");
        }
        view->Pool = Pool();
        return *view;
    }

private:
    IPool<T>* _pool = nullptr;
};

}  // namespace catalogue
