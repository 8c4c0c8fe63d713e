#pragma once
// A world with a selector over a registry of three patterns (Default, Dusk, Studio) and
// helpers that add registered setters: each setter's object starts with its "editor"
// material, and the registry holds one material per pattern for it ("<name>.0" ...).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "src/materials/MaterialInstallerData.h"
#include "src/materials/MaterialSelector.h"
#include "src/materials/MaterialSetter.h"

namespace materials_testing {

using MatEditor::InitializeMode;
using MatEditor::MaterialInstallerData;
using MatEditor::MaterialRef;
using MatEditor::MaterialSelector;
using MatEditor::MaterialSetter;

class PatternScene : public ::testing::Test {
protected:
    PatternScene() {
        data->WriteIndex("Dusk");
        data->WriteIndex("Studio");
        selector = &engine::GameObject::Create("MaterialSelector").AddComponent<MaterialSelector>();
        selector->SetData(data);
    }

    // A registered setter on a new object named `name` (under `parent`), woken with `mode`.
    MaterialSetter& AddSetter(const std::string& name, InitializeMode mode = InitializeMode::Script,
                              engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        object.SetActive(false);
        object.AddComponent<engine::MeshRenderer>().SetMaterials({Mat(name + ".editor")});
        auto& setter = object.AddComponent<MaterialSetter>();
        setter.SetInitializeMode(mode);
        setter.ToHash();  // stores the editor material as the selected pattern's list
        for (int pattern = 0; pattern < data->SupportPatternsCount(); ++pattern) {
            data->Write(setter.Lable(), pattern,
                        std::vector{Mat(name + "." + std::to_string(pattern))});
        }
        object.SetActive(true);
        return setter;
    }

    static MaterialRef Mat(const std::string& name) {
        return std::make_shared<engine::Material>(name);
    }
    // The name of the material on the setter's renderer.
    static std::string Shown(const MaterialSetter& setter) {
        const auto* renderer = setter.GetGameObject().GetComponent<engine::MeshRenderer>();
        return renderer->SharedMaterial() ? renderer->SharedMaterial()->Name() : "none";
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.f / 60.f);
        }
    }

    engine::World world;
    std::shared_ptr<MaterialInstallerData> data = std::make_shared<MaterialInstallerData>();
    MaterialSelector* selector = nullptr;
};

}  // namespace materials_testing
