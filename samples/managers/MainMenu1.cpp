/*
 * Asks the scene's SceneLoader for the first level by name; without a loader nothing happens.
 */
#include "samples/managers/MainMenu1.h"

#include "samples/world/SceneLoader.h"

namespace samples {

void MainMenu1::StartGame() {
    if (SceneLoader* loader = SceneLoader::Of(GetScene())) {
        loader->LoadLevel(FirstLevel);
    }
}

}  // namespace samples
