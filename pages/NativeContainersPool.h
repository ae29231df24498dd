#pragma once
// The scene's pool of native-ad views for the add-on list and the add-on page, paired with a
// NativeContainersCreator on the same object; it never runs out, building a view when it has none
// free. A returned view keeps its ad and is parked, inactive, under the pool's object with its tap
// areas switched back on. One per scene. Main thread only.

#include <list>

#include "app/framework/ICreation.h"
#include "app/framework/IPool.h"
#include "app/framework/NativeComponentsContainer.h"
#include "engine/core/Component.h"

namespace catalogue {

class NativeContainersPool : public engine::Component, public IPool<NativeComponentsContainer> {
public:
    // The scene's pool, or none.
    static inline NativeContainersPool* Pool = nullptr;

    // Found on this object on first use and cached.
    ICreation<NativeComponentsContainer>* Creator() override;
    void SetCreator(ICreation<NativeComponentsContainer>* creator) override { _creator = creator; }
    // Throws std::logic_error without a creator.
    NativeComponentsContainer& GetFree() override;
    void SetFree(NativeComponentsContainer& toSetFree) override;

protected:
    // Throws std::logic_error "Can not be 2 NativeContainersPool" when the scene has one already.
    void Awake() override;
    void OnDestroy() override;

private:
    std::list<NativeComponentsContainer*> _freeNative;
    ICreation<NativeComponentsContainer>* _creator = nullptr;
};

}  // namespace catalogue
