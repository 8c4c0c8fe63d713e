#include "content/materials/MaterialInstallerLoader.h"

#include <string>
#include <utility>
#include <vector>

#include "src/data/JsonAsset.h"

namespace {

using MatEditor::MaterialInstallerData;
using MatEditor::MaterialsArray;
using MatEditor::PropertyField;

std::vector<MaterialInstallerData::IndexName> ReadPatterns(const JsonField& list) {
    std::vector<MaterialInstallerData::IndexName> patterns;
    for (const JsonField& entry : list.Array()) {
        entry.ExpectOnly({"index", "name"});
        patterns.push_back({entry.Member("index").Int(), entry.Member("name").String()});
    }
    return patterns;
}

MaterialsArray ReadScheme(const JsonField& scheme, const MaterialLibrary& library) {
    scheme.ExpectOnly({"_assignedMaterials"});
    std::vector<MatEditor::MaterialRef> materials;
    for (const JsonField& entry : scheme.Member("_assignedMaterials").Array()) {
        if (entry.IsNull()) {
            materials.push_back(nullptr);
            continue;
        }
        MatEditor::MaterialRef material = library.Find(entry.String());
        if (!material) {
            entry.Fail("expected a material of " + library.File() + ", which has no \"" +
                       entry.String() + "\"");
        }
        materials.push_back(std::move(material));
    }
    return MaterialsArray(std::move(materials));
}

MaterialInstallerData::PropertySlot ReadProperty(const JsonField& entry,
                                                 const MaterialLibrary& library) {
    if (entry.IsNull()) {
        return nullptr;
    }
    entry.ExpectOnly({"_objectFullName", "_materialsScheme"});
    std::vector<MaterialsArray> schemes;
    for (const JsonField& scheme : entry.Member("_materialsScheme").Array()) {
        schemes.push_back(ReadScheme(scheme, library));
    }
    return std::make_shared<PropertyField>(entry.Member("_objectFullName").String(),
                                           std::move(schemes));
}

}  // namespace

std::shared_ptr<MaterialInstallerData> LoadMaterialInstaller(const std::filesystem::path& file,
                                                             const MaterialLibrary& library) {
    const JsonDocument document(file);
    const JsonField root = document.Root();
    root.ExpectOnly({"listName", "allProps"});
    std::vector<MaterialInstallerData::IndexName> patterns = ReadPatterns(root.Member("listName"));
    std::vector<MaterialInstallerData::PropertySlot> properties;
    for (const JsonField& entry : root.Member("allProps").Array()) {
        properties.push_back(ReadProperty(entry, library));
    }
    return std::make_shared<MaterialInstallerData>(std::move(patterns), std::move(properties));
}
