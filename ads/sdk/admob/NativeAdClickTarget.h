#pragma once
// Put on an object registered with a native ad: a tap on it reports a click of the ad the object
// was last registered with, unless the object's box collider is switched off. Main thread only.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace sdk::admob {

class NativeAdClickTarget : public engine::Component, public engine::IPointerClickHandler {
public:
    void SetClickHandler(std::weak_ptr<std::function<void()>> onClicked) {
        _onClicked = std::move(onClicked);
    }
    void OnPointerClick(engine::PointerEventData& data) override;

private:
    std::weak_ptr<std::function<void()>> _onClicked;
};

}  // namespace sdk::admob
