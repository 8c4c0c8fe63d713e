#include "engine/core/Template.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

GameObject& Template::Instantiate(Transform* parent, bool worldPositionStays) const {
    if (!build_) {
        throw std::logic_error("Cannot instantiate an empty template");
    }
    World& world = World::Current();
    size_t mark = world.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &build_();
    } catch (...) {
        world.EndBuildFailed(mark);
        throw;
    }
    root->SetName(name_ + "(Clone)");
    if (parent) {
        root->GetTransform().SetParent(parent, worldPositionStays);
    }
    world.EndBuild(*root);
    return *root;
}

GameObject& Template::Instantiate(glm::vec3 position, glm::quat rotation, Transform* parent) const {
    GameObject& root = Instantiate(parent, false);
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    return root;
}

namespace {
std::vector<Template>& Library() {
    static std::vector<Template> templates;
    return templates;
}
}  // namespace

void TemplateLibrary::Register(Template entry) {
    auto& library = Library();
    std::erase_if(library, [&](const Template& t) { return t.Name() == entry.Name(); });
    library.push_back(std::move(entry));
}

const Template* TemplateLibrary::Find(std::string_view name) {
    for (const Template& entry : Library()) {
        if (entry.Name() == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<std::string> TemplateLibrary::Names() {
    std::vector<std::string> names;
    for (const Template& entry : Library()) {
        names.push_back(entry.Name());
    }
    return names;
}

}  // namespace engine
