#pragma once
// The editor's window over the level scene: the tools, the level list, the level shown with
// its sliders, the looks and the overrides, each fault beside its field; while play-testing,
// only the way back. A component of an object that survives the scene loads, so every edit's
// reload keeps its place.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace app {

class EditorSession;

class EditorPanel : public engine::Component {
public:
    // The panel's width, in GUI pixels; the scene shows to its right.
    static constexpr float Width = 470.f;

    void SetSession(EditorSession* session) { session_ = session; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGui();
    void DrawEditor(float height);
    void DrawPlayTest();

    EditorSession* session_ = nullptr;  // the editor's, which outlives the world's objects
    float x_ = 8.f;
    float y_ = 8.f;
    engine::Vector2 scroll_{0.f, 0.f};
    std::vector<std::string> languages_;
};

}  // namespace app
