/*
 * Builds canvases from a template and gives each one the pool found on the creator's own object,
 * which is where the canvas later returns itself.
 */
#include "app/framework/CanvasCreator.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace catalogue {

engine::ObjectTemplate CanvasCreator::DefaultTemplate() {
    return [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& object = scene.CreateObject("PageCanvas", parent);
        // The canvas has to be added before CanvasForPage, whose Awake looks for it and throws
        // when it is missing.
        object.AddComponent<engine::Canvas>();
        object.AddComponent<CanvasForPage>();
        return object;
    };
}

IPool<CanvasForPage>* CanvasCreator::Pool() {
    // A failed lookup stays null and is tried again on the next call.
    if (_pool == nullptr) {
        _pool = Object().GetComponent<IPool<CanvasForPage>>();
    }
    return _pool;
}

CanvasForPage& CanvasCreator::Create() {
    engine::GameObject& object = GetScene().Instantiate(canvasTemplate);
    auto* canvas = object.GetComponent<CanvasForPage>();
    if (canvas == nullptr) {
        throw std::logic_error("canvas template '" + object.Name() +
                               "' has no CanvasForPage on its root object");
    }
    canvas->Pool = Pool();
    return *canvas;
}

}  // namespace catalogue
