#pragma once
// The level scene as the editor shows it: built at every load from the edited files (the
// model's staged folder), every character of the assets folder available to it, and, while
// editing rather than play-testing, the level's start face beside its reference face.

namespace engine {
class World;
}

namespace app {

class EditorSession;

// Registers the scene under the level scene's build index; `session` must outlive `world`'s
// scene loads.
void RegisterEditorScene(engine::World& world, EditorSession& session);

}  // namespace app
