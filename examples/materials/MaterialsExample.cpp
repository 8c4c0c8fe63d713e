// Material patterns: a registry names, per pattern, the materials of each patterned object
// (data/MaterialInstaller.json over the library data/Materials.json). The selector applies a
// pattern to every registered setter at once, or spread one setter a frame.

#include <memory>

#include "content/materials/MaterialInstallerLoader.h"
#include "content/materials/MaterialLibrary.h"
#include "content/showcase/ShowcaseMeshes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/materials/MaterialSelector.h"
#include "src/materials/MaterialSetter.h"

namespace {

using MatEditor::MaterialSelector;

// The buttons' actions, and the label that names the selected pattern.
class PatternControls : public engine::Component {
public:
    engine::Ref<engine::TextLabel> label;

    void Next() { Select(false); }
    void Spread() { Select(true); }

protected:
    void Start() override { Show(); }

private:
    void Select(bool spread) {
        const int count = MaterialSelector::Self()->Data()->SupportPatternsCount();
        MaterialSelector::ChangeGlobalIndex((MaterialSelector::SelectedIndex() + 1) % count,
                                            spread);
        Show();
    }
    void Show() { label->SetText("Pattern: " + MaterialSelector::SelectedPattern()); }
};

// A patterned object under `scenery`, registered as the scene saves it: its renderers, its
// label ("Scenery/<name>::MeshRenderer") and that label's property index.
MatEditor::MaterialSetter& Patterned(engine::Transform& scenery, const char* name,
                                     engine::Vector3 at, engine::Vector3 size,
                                     const MatEditor::MaterialInstallerData& registry) {
    engine::GameObject& object = engine::GameObject::Create(name, &scenery);
    object.GetTransform().SetPosition(at);
    AddShape(object, MakeBoxMesh(size), {});
    auto& setter = object.AddComponent<MatEditor::MaterialSetter>();
    setter.CaptureRenderers();
    setter.SetIndex(registry.ReadPropertyIndex(registry.Read(setter.Lable())));
    return setter;
}

void Build() {
    const std::filesystem::path data = std::filesystem::path(EXAMPLE_FOLDER) / "data";
    const std::shared_ptr<MatEditor::MaterialInstallerData> registry = LoadMaterialInstaller(
        data / "MaterialInstaller.json", MaterialLibrary::Load(data / "Materials.json"));

    examples::MakeCamera({0.f, 5.f, -8.f}, {0.f, 0.5f, 0.f});
    examples::MakeLight();
    auto& selector =
        engine::GameObject::Create("MaterialSelector").AddComponent<MaterialSelector>();
    selector.SetData(registry);
    engine::Transform& scenery = engine::GameObject::Create("Scenery").GetTransform();
    selector.SetSetters(
        {&Patterned(scenery, "Floor", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f}, *registry),
         &Patterned(scenery, "Crate", {0.f, 0.75f, 0.f}, {1.5f, 1.5f, 1.5f}, *registry)});

    engine::Transform& canvas = examples::MakeCanvas();
    auto& controls = engine::GameObject::Create("Controls").AddComponent<PatternControls>();
    controls.label = &examples::Label(canvas, "Pattern", {0.f, 500.f}, "");
    controls.label->SetColor(UiPalette::LightText);
    using Click = engine::Delegate<void()>;
    examples::Button(canvas, "NextButton", {-180.f, -520.f}, "Next", UiPalette::Accent,
                     {320.f, 100.f})
        .OnClick() += Click::Bind<&PatternControls::Next>(&controls);
    examples::Button(canvas, "SpreadButton", {180.f, -520.f}, "Spread", UiPalette::Positive,
                     {320.f, 100.f})
        .OnClick() += Click::Bind<&PatternControls::Spread>(&controls);
}

}  // namespace

FACESCULPT_EXAMPLE(MaterialsExample, "materials", Build);
