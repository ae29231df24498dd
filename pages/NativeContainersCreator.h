#pragma once
// Builds native-ad views from nativeTemplate for the pool on the same object. Main thread only.

#include "app/framework/ICreation.h"
#include "app/framework/IPool.h"
#include "app/framework/NativeComponentsContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace catalogue {

class NativeContainersCreator : public engine::Component,
                                public ICreation<NativeComponentsContainer> {
public:
    // Scene data: builds a parentless view whose root carries the NativeComponentsContainer.
    engine::ObjectTemplate nativeTemplate;

    // Found on this object on first use and cached.
    IPool<NativeComponentsContainer>* Pool() override;
    void SetPool(IPool<NativeComponentsContainer>* pool) override { _pool = pool; }
    // Throws std::logic_error without a template or for one that yields no view.
    NativeComponentsContainer& Create() override;

private:
    IPool<NativeComponentsContainer>* _pool = nullptr;
};

}  // namespace catalogue
