/*
 * Makes copies of templates and keeps each world's templates in a service of that world.
 * Instantiate runs the builder between BeginBuild and EndBuild, so the new components stay asleep
 * until the tree is complete, named and parented. The library's lookups treat a missing world or
 * service as an empty list.
 */
#include "engine/core/Template.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"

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
        // Closes the build and queues the half-made trees for destruction. Otherwise the build
        // depth would stay raised and ActivateTree would wake nothing from then on.
        world.EndBuildFailed(mark);
        throw;
    }
    root->SetName(name_ + "(Clone)");
    if (parent) {
        root->GetTransform().SetParent(parent, worldPositionStays);
    }
    // Inside another build the depth is still above zero after this call, so nothing wakes yet.
    world.EndBuild(*root);
    return *root;
}

GameObject& Template::Instantiate(glm::vec3 position, glm::quat rotation, Transform* parent) const {
    // The built placement needs no keeping: both setters below overwrite it with world-space
    // values.
    GameObject& root = Instantiate(parent, false);
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    return root;
}

namespace {

// The templates of one world. Boxed, so a found template stays where it is while others are
// registered.
struct Templates : WorldService {
    explicit Templates(World&) {}
    std::vector<std::unique_ptr<Template>> entries;
};

const std::vector<std::unique_ptr<Template>>* CurrentTemplates() {
    if (!World::HasCurrent()) {
        return nullptr;
    }
    const Templates* templates = World::Current().FindService<Templates>();
    return templates ? &templates->entries : nullptr;
}

}  // namespace

void TemplateLibrary::Register(Template entry) {
    std::vector<std::unique_ptr<Template>>& entries = World::Current().Service<Templates>().entries;
    for (auto& known : entries) {
        if (known->Name() == entry.Name()) {
            *known = std::move(entry);  // a pointer found before now finds the new one
            return;
        }
    }
    entries.push_back(std::make_unique<Template>(std::move(entry)));
}

const Template* TemplateLibrary::Find(std::string_view name) {
    if (const auto* entries = CurrentTemplates()) {
        for (const auto& entry : *entries) {
            if (entry->Name() == name) {
                return entry.get();
            }
        }
    }
    return nullptr;
}

// In order of first registration, as a replacement keeps the place of the template it replaced.
std::vector<std::string> TemplateLibrary::Names() {
    std::vector<std::string> names;
    if (const auto* entries = CurrentTemplates()) {
        for (const auto& entry : *entries) {
            names.push_back(entry->Name());
        }
    }
    return names;
}

}  // namespace engine
