/*
 * Runs the editor from start to exit code: it checks the screenshot path, fills in the window
 * size, builds a world with its session and panel, and hands over to RunHost. The scene is
 * registered before SelectLevel shows level 0 in it.
 */
#include "app/facesculpt/editor/window/RunEditor.h"

#include <memory>

#include "app/facesculpt/editor/window/EditorPanel.h"
#include "app/facesculpt/editor/window/EditorScene.h"
#include "app/facesculpt/editor/window/EditorSession.h"
#include "app/host/FrameOutput.h"
#include "app/host/QuitSignals.h"
#include "app/host/RunGame.h"
#include "app/host/StderrLog.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "src/framework/EventManager.h"
#include "src/game/LevelManager.h"

namespace app {

int RunEditor(CommandLine line, const std::filesystem::path& assetsRoot, std::ostream& err) {
    LogToStderr();
    InstallQuitSignals();
    std::string error;
    // Checked first, so a path that cannot be written ends the run before a world is built.
    if (!line.screenshotPath.empty() &&
        !FrameOutput::CanWriteScreenshot(line.screenshotPath, error)) {
        err << "facesculpt: " << error << "\n";
        return 1;
    }
    if (!line.sizeGiven) {
        line.width = kEditorWidth;
        line.height = kEditorHeight;
        line.sizeGiven = true;
    }
    LevelManager::SetFailureHandler([&err](const std::string& failure) {
        err << "facesculpt: edit: the level cannot be set up: " << failure << "\n";
    });
    // Stays 1 when anything in the block throws; only RunHost's return replaces it.
    int exitCode = 1;
    try {
        engine::WorldOptions options;  // no preference file: the store stays in memory
        options.seed = line.seed;
        options.resourcesRoot = LevelScene::ResourcesRoot(assetsRoot).string();
        engine::World world(options);
        EditorSession session(world, assetsRoot);
        RegisterEditorScene(world, session);
        engine::GameObject& panel = engine::GameObject::Create("EditorPanel");
        // Keeps the panel when the level scene is loaded again.
        panel.DontDestroyOnLoad();
        panel.AddComponent<EditorPanel>().SetSession(&session);
        session.SelectLevel(0);
        exitCode = RunHost(world, line);
    } catch (const std::exception& failure) {
        err << "facesculpt: edit: " << failure.what() << "\n";
    }
    // Outside the try block, so both a normal end and a failure clear this global state; the
    // handler holds a reference to `err`.
    EventManager::Reset();
    LevelManager::SetFailureHandler({});
    return exitCode;
}

}  // namespace app
