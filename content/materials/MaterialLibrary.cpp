#include "content/materials/MaterialLibrary.h"

#include <algorithm>

#include "src/data/JsonAsset.h"

namespace {

std::shared_ptr<engine::Material> ReadMaterial(const JsonField& entry) {
    entry.ExpectOnly({"name", "shader", "colors", "floats"});
    const JsonField name = entry.Member("name");
    if (name.String().empty()) {
        name.Fail("expected the material's name");
    }
    auto material = std::make_shared<engine::Material>(name.String());
    if (auto shader = entry.Optional("shader")) {
        material->SetShaderName(shader->String());
    }
    if (auto colors = entry.Optional("colors")) {
        for (const JsonField& color : colors->Array()) {
            color.ExpectOnly({"name", "value"});
            material->SetColor(color.Member("name").String(), color.Member("value").Color());
        }
    }
    if (auto floats = entry.Optional("floats")) {
        for (const JsonField& value : floats->Array()) {
            value.ExpectOnly({"name", "value"});
            material->SetFloat(value.Member("name").String(), value.Member("value").Float());
        }
    }
    return material;
}

}  // namespace

MaterialLibrary MaterialLibrary::Load(const std::filesystem::path& file) {
    const JsonDocument document(file);
    const JsonField root = document.Root();
    root.ExpectOnly({"materials"});
    MaterialLibrary library;
    library.file_ = root.File();
    for (const JsonField& entry : root.Member("materials").Array()) {
        std::shared_ptr<engine::Material> material = ReadMaterial(entry);
        if (library.Find(material->Name())) {
            entry.Member("name").Fail("expected a name no other material has");
        }
        library.materials_.push_back(std::move(material));
    }
    return library;
}

std::shared_ptr<engine::Material> MaterialLibrary::Find(std::string_view name) const {
    auto found = std::find_if(materials_.begin(), materials_.end(),
                              [name](const auto& material) { return material->Name() == name; });
    return found == materials_.end() ? nullptr : *found;
}
