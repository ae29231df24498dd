#include "app/AppOptions.h"

namespace catalogue {

const std::vector<engine::ExtraOption>& AppExtraOptions() {
    static const std::vector<engine::ExtraOption> options = {
        {GameDirOption, "DIR",
         "the game's data folder: the game counts as installed while it exists"},
        {OpenWithOption, "PROGRAM",
         "hands add-on files to the game (default xdg-open); runs headless too"},
    };
    return options;
}

AppSceneOptions AppSceneOptionsFrom(const engine::ApplicationOptions& options) {
    AppSceneOptions scene;
    if (const std::string* folder = options.Extra(GameDirOption)) {
        scene.gameDataFolder = *folder;
    }
    if (const std::string* program = options.Extra(OpenWithOption)) {
        scene.openWithProgram = *program;
    }
    return scene;
}

}  // namespace catalogue
