/*
 * Links one object's renderers to a property in the registry. Registration captures renderers and
 * label, then stores the first renderer's materials through the selector, which fills in the
 * property index. Applying goes the other way: the index fetches the property, which assigns its
 * materials to the captured renderers that still exist.
 */
#include "src/materials/MaterialSetter.h"

#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/log/Debug.h"
#include "src/materials/MaterialSelector.h"

namespace MatEditor {

namespace {

// "engine::MeshRenderer" gives "MeshRenderer"; a name without "::" comes back whole. The result is
// a view into the argument.
std::string_view ShortName(std::string_view typeName) {
    const size_t colon = typeName.rfind("::");
    return colon == std::string_view::npos ? typeName : typeName.substr(colon + 2);
}

}  // namespace

void MaterialSetter::CaptureRenderers() {
    const std::vector<engine::Renderer*> renderers =
        GetGameObject().GetComponents<engine::Renderer>();
    if (renderers.empty()) {
        throw std::logic_error("MaterialSetter on " + GetGameObject().Name() +
                               " needs a renderer on its object");
    }
    allRenderers.assign(renderers.begin(), renderers.end());
    lable = GetGameObject().Name() + "::" + std::string(ShortName(renderers.front()->TypeName()));
    // Each step puts one ancestor in front: "Chair::MeshRenderer", then
    // "Room/Chair::MeshRenderer". Objects with equal paths and renderer types get equal labels and
    // so share one property.
    for (const engine::Transform* parent = GetTransform().Parent(); parent;
         parent = parent->Parent()) {
        lable = parent->GetGameObject().Name() + "/" + lable;
    }
}

void MaterialSetter::ToHash() {
    // Must run first: the registry files the materials under the label, and front() needs the
    // non-empty list that this call ensures by throwing otherwise.
    CaptureRenderers();
    const std::span<const MaterialRef> materials = allRenderers.front()->SharedMaterials();
    MaterialSelector::AssignNewHash(*this, index, materials);
    engine::Debug::Log(
        "New Setter was inited with parametrs: " + lable + "\nIndex: " + std::to_string(index),
        this);
}

void MaterialSetter::ApplyAllMaterials() {
    if (index < 0) {
        engine::Debug::LogError(InvalidIndexMessage, this);
        return;
    }
    const PropertyField* property = MaterialSelector::Self()->Read(index);
    if (!property) {
        engine::Debug::LogError("Unknow index [" + std::to_string(index) +
                                    "]. Maybe you delete this item in MatEditor? Please, reuse "
                                    "ToCash or reassign valid index",
                                this);
        return;
    }
    for (const engine::Ref<engine::Renderer>& renderer : allRenderers) {
        if (engine::Renderer* live = renderer.Get()) {
            property->AssignedAllMaterialsTo(*live);
        }
    }
}

void MaterialSetter::Awake() {
    if (_InitializeMode == InitializeMode::WhenCreated) {
        ApplyAllMaterials();
    }
}

void MaterialSetter::Start() {
    if (_InitializeMode == InitializeMode::BeforeFirstFrame) {
        ApplyAllMaterials();
    }
}

}  // namespace MatEditor
