#pragma once
// A pooled canvas that one page view sits on while the view is in use. Main thread only.

#include "app/framework/IPool.h"
#include "engine/core/Component.h"

namespace engine {
class Canvas;
}

namespace catalogue {

class CanvasForPage : public engine::Component {
public:
    // Set by the creator that built this canvas.
    IPool<CanvasForPage>* Pool = nullptr;

    // The canvas on the same object, cached when this component is created.
    engine::Canvas& Canvas() const;
    // Returns this canvas to its pool.
    void SetFree();

protected:
    void Awake() override;

private:
    engine::Canvas* _canvas = nullptr;
};

}  // namespace catalogue
