#pragma once
// The step pictures of the instruction pages, one painter per step a player goes through: the
// file is ready in this app, the phone's open-with sheet hands it to the game, the game imports
// it and says so, the packs are switched on in a world, the world appears in the game's list, a
// skin is chosen in the dressing room, and the file is found by hand in a file manager. Each
// paints the whole 960 x 600 picture in the style of its kind of content.

#include "tools/instructions/SceneStyle.h"
#include "tools/instructions/Sketch.h"

namespace instructions {

class InstructionScenes {
public:
    static void FileReady(Sketch& sketch, const SceneStyle& style);
    static void OpenWith(Sketch& sketch, const SceneStyle& style);
    static void Importing(Sketch& sketch, const SceneStyle& style);
    static void Imported(Sketch& sketch, const SceneStyle& style);
    static void ActivatePacks(Sketch& sketch, const SceneStyle& style);
    static void WorldList(Sketch& sketch, const SceneStyle& style);
    static void DressingRoom(Sketch& sketch, const SceneStyle& style);
    static void FileManager(Sketch& sketch, const SceneStyle& style);
};

}  // namespace instructions
