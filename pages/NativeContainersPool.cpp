#include "pages/NativeContainersPool.h"

#include <stdexcept>

#include "app/framework/NativeAdBoxColliderDisabler.h"
#include "engine/core/GameObject.h"

namespace catalogue {

ICreation<NativeComponentsContainer>* NativeContainersPool::Creator() {
    if (_creator == nullptr) {
        _creator = GetComponent<ICreation<NativeComponentsContainer>>();
    }
    return _creator;
}

NativeComponentsContainer& NativeContainersPool::GetFree() {
    NativeComponentsContainer* view = nullptr;
    if (!_freeNative.empty()) {
        view = _freeNative.front();
        _freeNative.pop_front();
    } else {
        ICreation<NativeComponentsContainer>* creator = Creator();
        if (creator == nullptr) {
            throw std::logic_error("native view pool '" + Object().Name() + "' has no creator");
        }
        view = &creator->Create();
    }
    view->Object().SetActive(true);
    return *view;
}

void NativeContainersPool::SetFree(NativeComponentsContainer& toSetFree) {
    toSetFree.Object().SetActive(false);
    toSetFree.Object().SetParent(&Object(), engine::ParentPlacement::KeepLocal);
    // Panels that covered the view in its last place must not keep its tap areas off in the next
    // one.
    for (NativeAdBoxColliderDisabler* disabler : toSetFree.Disablers()) {
        disabler->SetCountOfDisablers(0);
    }
    // Each view may be returned once per GetFree; a second entry would lend the same view to two
    // users.
    _freeNative.push_back(&toSetFree);
}

void NativeContainersPool::Awake() {
    if (Pool != nullptr) {
        throw std::logic_error("Can not be 2 NativeContainersPool");
    }
    Pool = this;
}

void NativeContainersPool::OnDestroy() {
    // A second pool, refused in Awake, must not clear the pointer to the first.
    if (Pool == this) {
        Pool = nullptr;
    }
}

}  // namespace catalogue
