#include "app/facesculpt/editor/window/EditorScene.h"

#include "app/facesculpt/editor/window/EditorSession.h"
#include "app/facesculpt/editor/window/FacePreview.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"

namespace app {

void RegisterEditorScene(engine::World& world, EditorSession& session) {
    const std::vector<std::string>& characters = session.Characters();
    LevelScene::RegisterCharacters(session.Model().StagedRoot() / "characters",
                                   {characters.begin() + 1, characters.end()});
    world.RegisterScene(
        LevelScene::BuildIndex, LevelScene::Name,
        [&session, sounds = std::shared_ptr<LevelSoundClips>()]() mutable {
            // Read again at every load: each edit rebuilds the scene from what a save would write.
            // The editor edits no sound, so those are decoded once.
            LevelSceneData data = LevelScene::Load(session.Model().StagedRoot(), sounds);
            sounds = data.sounds;
            LevelScene::Build(data);
            if (!session.PlayTesting()) {
                engine::GameObject::Create("FacePreview").AddComponent<FacePreview>();
            }
        });
}

}  // namespace app
