#pragma once
// Base of every concrete page view: adds the view's own pool, set by the creator that built it, and
// the SetFree that resets the view and hands it back there.
//
//   class SettingsPageElementsContainer : public
//   PooledElementsContainer<SettingsPageElementsContainer>

#include <stdexcept>

#include "app/framework/BaseElementsContainer.h"
#include "app/framework/IPool.h"
#include "engine/core/GameObject.h"

namespace catalogue {

template <class Self>
class PooledElementsContainer : public BaseElementsContainer {
public:
    IPool<Self>* Pool = nullptr;

    // Throws std::logic_error for a view that no creator built.
    void SetFree() override {
        if (Pool == nullptr) {
            throw std::logic_error("page view '" + Object().Name() + "' has no pool to return to");
        }
        ToBaseState();
        Pool->SetFree(static_cast<Self&>(*this));
    }
};

}  // namespace catalogue
