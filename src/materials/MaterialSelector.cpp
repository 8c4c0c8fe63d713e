/*
 * Drives a pattern change for the whole scene. The change checks the index against the registry,
 * stores it and has the listed setters fetch their materials, either in one loop or through a
 * per-frame stream that walks the list with asyncNext. Setters join the list when they register
 * through AssignNewHash. The list can outlive their objects, so applying and rehashing first check
 * that a setter still exists.
 */
#include "src/materials/MaterialSelector.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "src/materials/MaterialSetter.h"

namespace MatEditor {

engine::Ref<MaterialSelector> MaterialSelector::Self() {
    if (!_self || _self->IsDestroying()) {
        _self = engine::FindObjectOfType<MaterialSelector>();
    }
    return _self;
}

int MaterialSelector::SelectedIndex() {
    return Self()->selectedIndex;
}

std::string MaterialSelector::SelectedPattern() {
    const MaterialSelector& self = *Self();
    return self.data ? self.data->ReadIndex(self.selectedIndex) : std::string();
}

bool MaterialSelector::Enabled() {
    return Self()->enabled;
}

bool MaterialSelector::SupportPatternIndex(int index) {
    const engine::Ref<MaterialSelector> self = Self();
    return self && self->data && self->data->SupportPatternIndex(index);
}

void MaterialSelector::ChangeGlobalIndex(int newValue, bool asyncChange) {
    // Comes before any write, so a refused index changes nothing. A missing selector or registry
    // also ends here, because SupportPatternIndex is then false.
    if (!SupportPatternIndex(newValue)) {
        throw std::out_of_range(UnsupportedPatternMessage);
    }
    MaterialSelector& self = *Self();
    // The setters are passed no index, so the new one must be stored before they are applied.
    self.selectedIndex = newValue;
    if (asyncChange) {
        self.StartSpreadChange();
    } else {
        for (const engine::Ref<MaterialSetter>& setter : self.allSetters) {
            ApplyIfAlive(setter);
        }
    }
    // After a spread change has begun, listeners run when at most the first setter has been
    // applied.
    self.onSelectedIndexChange.Invoke(newValue);
}

void MaterialSelector::StartSpreadChange() {
    // The old stream advances the same asyncNext, so it must end before the counter is reset.
    asyncChangeRoutine.Dispose();
    asyncNext = 0;
    if (allSetters.empty() || !IsActiveAndEnabled()) {
        return;
    }
    // With 3 setters, entry 0 is applied here and entries 1 and 2 on the next two updates; then 3
    // < 3 fails and the stream ends.
    ApplyIfAlive(allSetters[asyncNext++]);
    asyncChangeRoutine = engine::Stream::EveryUpdate()
                             .TakeUntilDisable(*this)
                             .TakeWhile([this] { return asyncNext < allSetters.size(); })
                             .Subscribe([this] { ApplyIfAlive(allSetters[asyncNext++]); });
}

void MaterialSelector::ApplyIfAlive(const engine::Ref<MaterialSetter>& setter) {
    if (MaterialSetter* live = setter.Get(); live && !live->IsDestroying()) {
        live->ApplyAllMaterials();
    }
}

void MaterialSelector::AssignNewHash(MaterialSetter& setter, int& index,
                                     std::span<const MaterialRef> mat) {
    MaterialSelector& self = *Self();
    const engine::Ref<MaterialSetter> ref(&setter);
    // Rehash gets here through ToHash while looping over this list; finding the setter avoids a
    // push_back that could invalidate the loop.
    if (std::find(self.allSetters.begin(), self.allSetters.end(), ref) == self.allSetters.end()) {
        self.allSetters.push_back(ref);
    }
    if (!self.data) {
        throw std::logic_error("MaterialSelector has no registry to register " + setter.Lable());
    }
    index = self.data->Write(setter, mat);
}

void MaterialSelector::SetSetters(std::vector<engine::Ref<MaterialSetter>> setters) {
    allSetters = std::move(setters);
}

void MaterialSelector::Rehash() {
    // Swapped in only after the loop, so if ToHash throws, allSetters keeps its old entries.
    std::vector<engine::Ref<MaterialSetter>> kept;
    kept.reserve(allSetters.size());
    for (const engine::Ref<MaterialSetter>& setter : allSetters) {
        if (MaterialSetter* live = setter.Get(); live && !live->IsDestroying()) {
            live->ToHash();
            kept.push_back(setter);
        }
    }
    allSetters = std::move(kept);
}

void MaterialSelector::LoadMaterialsPattern() {
    if (allSetters.empty()) {
        engine::Debug::Log("Empty register. Add MaterialSetters in Scene", this);
        return;
    }
    if (!data || selectedIndex >= data->SupportPatternsCount()) {
        engine::Debug::LogError(
            "Selected index has unregistred pattern. Use the MatEditor to register new pattern",
            this);
        return;
    }
    for (const engine::Ref<MaterialSetter>& setter : allSetters) {
        ApplyIfAlive(setter);
    }
}

void MaterialSelector::Awake() {
    if (!_self || _self->IsDestroying()) {
        // Self may have found this selector before its Awake; then _self is already this and
        // neither branch acts.
        _self = this;
    } else if (_self.Get() != this) {
        engine::Object::Destroy(this);
    }
}

}  // namespace MatEditor
