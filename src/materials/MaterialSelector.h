#pragma once
// The scene's pattern selection: holds the registry and the selected pattern index, and
// re-applies every registered setter when the pattern changes, at once or one setter per
// frame. One per scene: the first one created registers itself and a later one removes
// itself (the component only); Self() also finds one lazily, so setters created before it
// still reach it. The static members act on the registered selector. Main thread only.
//
//   MatEditor::MaterialSelector::ChangeGlobalIndex(2, false);  // all setters, in this call

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Engine.h"
#include "engine/timers/Timers.h"
#include "src/materials/MaterialInstallerData.h"

namespace MatEditor {

class MaterialSetter;

class MaterialSelector : public engine::Component {
public:
    static constexpr const char* UnsupportedPatternMessage = "Unsupported pattern index";

    // The registered live selector; when none is, the first active one in the scene is
    // registered now. Empty when the scene has none (calling through it throws
    // engine::MissingReferenceError).
    static engine::Ref<MaterialSelector> Self();
    // Self's selected index; MissingReferenceError without a selector.
    static int SelectedIndex();
    // The selected pattern's name (ReadIndex); empty without a registry.
    static std::string SelectedPattern();
    // The designer's `enabled` flag of the selector: a saved value of its own, not the
    // component's enabled state, and none of the selector's operations consult it.
    static bool Enabled();
    // 0 <= index < the registry's pattern count; false without a selector or registry.
    static bool SupportPatternIndex(int index);

    // Selects a pattern and applies it to every registered setter whose object still exists:
    // within this call, or (asyncChange) the first now and each next one a frame later,
    // replacing a spread change still running. Then raises OnSelectedIndexChangeHandler once.
    // An unsupported index throws std::out_of_range ("Unsupported pattern index") and
    // changes nothing.
    static void ChangeGlobalIndex(int newValue, bool asyncChange);
    // Registers a setter (once in the list) and writes its materials for the selected
    // pattern; `index` receives its property index.
    static void AssignNewHash(MaterialSetter& setter, int& index, std::span<const MaterialRef> mat);

    const std::shared_ptr<MaterialInstallerData>& Data() const { return data; }
    void SetData(std::shared_ptr<MaterialInstallerData> registry) { data = std::move(registry); }
    // The registry's Read(int); none without a registry.
    PropertyField* Read(int index) const { return data ? data->Read(index) : nullptr; }
    // The saved values of the scene.
    void SetSelectedIndex(int index) { selectedIndex = index; }
    void SetEnabled(bool value) { enabled = value; }
    void SetSetters(std::vector<engine::Ref<MaterialSetter>> setters);
    const std::vector<engine::Ref<MaterialSetter>>& Setters() const { return allSetters; }

    // Editor maintenance: re-registers every existing setter, dropping the missing ones.
    void Rehash();
    // Editor preview: applies the selected pattern to every setter of the list.
    void LoadMaterialsPattern();

    // Listeners take the new index.
    engine::CallbackList<int>& OnSelectedIndexChangeHandler() { return onSelectedIndexChange; }

protected:
    // Registers itself, or removes itself when another selector is registered.
    void Awake() override;

private:
    void StartSpreadChange();
    static void ApplyIfAlive(const engine::Ref<MaterialSetter>& setter);

    static inline engine::Ref<MaterialSelector> _self;
    int selectedIndex = 0;
    bool enabled = true;
    std::shared_ptr<MaterialInstallerData> data;
    std::vector<engine::Ref<MaterialSetter>> allSetters;
    engine::CallbackList<int> onSelectedIndexChange;
    engine::Disposable asyncChangeRoutine;
    size_t asyncNext = 0;  // the spread change's next entry
};

}  // namespace MatEditor
