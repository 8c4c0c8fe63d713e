#pragma once
// Puts the selected pattern's materials on every renderer of its object. Registered in the
// editor (ToHash): it then knows its property index in the registry, its label (the path of
// object names from the scene root, "::" and the first renderer's type name, e.g.
// "Level/Room/Chair::MeshRenderer") and its renderers. At play it applies itself once by its
// mode, and again whenever the selector applies a pattern. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "src/materials/InitializeMode.h"

namespace MatEditor {

class MaterialSetter : public engine::Component {
public:
    explicit MaterialSetter(InitializeMode mode = InitializeMode::WhenCreated)
        : _InitializeMode(mode) {}

    static constexpr const char* InvalidIndexMessage =
        "Invalid material index. Use ToHash previosly for registration item";

    // Registers the object: captures its renderers and label, stores the first renderer's
    // current materials for the selected pattern and records the property index.
    void ToHash();
    // Copies the selected pattern's materials to every captured renderer; an unregistered
    // setter or an index the registry does not hold is logged and changes nothing.
    void ApplyAllMaterials();

    const std::string& Lable() const { return lable; }
    // The property index (-1: not registered).
    int Index() const { return index; }

    // The registration as saved with the scene: the renderers and label as ToHash captures
    // them (without writing the registry), and the property index.
    void CaptureRenderers();
    void SetIndex(int value) { index = value; }
    InitializeMode GetInitializeMode() const { return _InitializeMode; }
    void SetInitializeMode(InitializeMode mode) { _InitializeMode = mode; }

protected:
    void Awake() override;
    void Start() override;

private:
    int index = -1;  // "DO NOT CHANGE IT MANNUALY"
    InitializeMode _InitializeMode = InitializeMode::WhenCreated;
    std::vector<engine::Ref<engine::Renderer>> allRenderers;
    std::string lable;
};

}  // namespace MatEditor
