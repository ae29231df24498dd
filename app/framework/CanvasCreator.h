#pragma once
// Builds page canvases from canvasTemplate for the canvas pool on the same object. The template's
// root must carry a canvas and a CanvasForPage; the default template makes exactly that.
// Main thread only.

#include "app/framework/CanvasForPage.h"
#include "app/framework/ICreation.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace catalogue {

class CanvasCreator : public engine::Component, public ICreation<CanvasForPage> {
public:
    engine::ObjectTemplate canvasTemplate = DefaultTemplate();

    // A parentless object named "PageCanvas" with a canvas and a CanvasForPage.
    static engine::ObjectTemplate DefaultTemplate();

    // Found on this object on first use and cached.
    IPool<CanvasForPage>* Pool() override;
    void SetPool(IPool<CanvasForPage>* pool) override { _pool = pool; }
    CanvasForPage& Create() override;

private:
    IPool<CanvasForPage>* _pool = nullptr;
};

}  // namespace catalogue
