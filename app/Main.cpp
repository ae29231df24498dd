// Entry point: picks the scene named by --scene and runs it in a window or headless.

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "ads/sdk/AdScreen.h"
#include "app/AppOptions.h"
#include "app/AppScene.h"
#include "app/ManPage.h"
#include "app/ObjectListCheck.h"
#include "app/framework/PageTypeName.h"
#include "engine/demo/DemoScene.h"
#include "engine/demo/WidgetGallery.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Application.h"
#include "samples/level/SampleGame.h"

namespace {
using SceneBuilder = engine::Application::SceneBuilder;

// Shared by the app and start-failure scenes. The shutdown callback and the script queries are
// registered before the scene is built, and each query works out its answer when it is asked.
void BuildApp(engine::Application& app, const catalogue::AppSceneOptions& options) {
    app.AddShutdownCallback(catalogue::ReleasePages);
    app.AddScriptQuery("page", catalogue::TopPageTypeName);
    app.AddScriptQuery("clipboard", [] { return engine::Clipboard::Text(); });
    // Looks up the current ad screen at each call and answers 0 while there is none, so a script
    // can ask before an ad screen exists.
    app.AddScriptQuery("full-screen-ads", [] {
        const sdk::AdScreen* screen = sdk::AdScreen::Current();
        return std::to_string(screen != nullptr ? screen->PresentedCount() : 0);
    });
    catalogue::BuildAppScene(app.GetScene(), options);
}

// Built on the first call and kept for the whole run, so an iterator into it stays valid. The map
// is sorted, so the help and the manual page list app, demo, gallery, sample, start-failure.
const std::map<std::string, SceneBuilder>& Scenes() {
    static const std::map<std::string, SceneBuilder> scenes = {
        {"app",
         [](engine::Application& app) {
             BuildApp(app, catalogue::AppSceneOptionsFrom(app.Options()));
         }},
        {"start-failure",
         [](engine::Application& app) {
             catalogue::AppSceneOptions options = catalogue::AppSceneOptionsFrom(app.Options());
             // Set after the command line's options are read, so it wins over whatever they gave.
             options.cancelFirstStartWait = true;
             BuildApp(app, options);
         }},
        {"demo", [](engine::Application& app) { engine::BuildDemoScene(app.GetScene()); }},
        {"gallery", [](engine::Application& app) { engine::BuildWidgetGallery(app.GetScene()); }},
        {"sample",
         [](engine::Application& app) {
             samples::SampleGame::Build(app.GetScene(), [&app] { app.Quit(); });
         }},
    };
    return scenes;
}
}  // namespace

int main(int argc, char** argv) {
    engine::ApplicationOptions options;
    try {
        options = engine::ApplicationOptions::Parse(argc, argv, catalogue::AppExtraOptions());
        // The result is dropped, since the scene builders work it out again. Calling it here turns
        // an OptionsError it throws into exit code 2 before an application exists.
        catalogue::AppSceneOptionsFrom(options);
    } catch (const engine::OptionsError& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
    if (options.showVersion) {
        std::cout << "addon_catalogue " << CATALOGUE_VERSION << "\n";
        return 0;
    }
    if (options.printManPage) {
        std::vector<std::string> names;
        for (const auto& [name, builder] : Scenes()) {
            names.push_back(name);
        }
        std::cout << catalogue::ManPage::Text(CATALOGUE_VERSION, names);
        return 0;
    }
    if (options.showHelp) {
        std::cout << engine::ApplicationOptions::Usage(argv[0], catalogue::AppExtraOptions())
                  << "Scenes:";
        for (const auto& [name, builder] : Scenes()) {
            std::cout << " " << name;
        }
        std::cout << "\n";
        return 0;
    }
    // A null pointer means the option was not given. Otherwise the check's own result, 0 or 1,
    // becomes the exit code and no application is created.
    if (const std::string* list = options.Extra(catalogue::CheckObjectListOption)) {
        return catalogue::CheckObjectList(*list, std::cout, std::cerr);
    }
    // Without --scene the app scene runs; an unknown name ends with exit code 2.
    const std::string sceneName = options.scene.empty() ? "app" : options.scene;
    const auto scene = Scenes().find(sceneName);
    if (scene == Scenes().end()) {
        std::cerr << "error: unknown scene '" << sceneName << "' (see --help)\n";
        return 2;
    }
    // Must come before the move on the next line, after which options is not to be read. The
    // iterator scene points into the static map and is unaffected.
    options.appFolderName = catalogue::AppFolderName;
    engine::Application app(std::move(options));
    app.SetWindowIdentity("Add-on Catalogue", engine::Paths::PackagedAssetsPath() / "icons" /
                                                  "addon-catalogue-256.png");
    return app.Run(scene->second);
}
