/*
 * Builds a pattern registry from JSON, the patterns first and then the property slots with their
 * material lists. Nearly every read runs inside ReadChecked, which lets an error out or, given a
 * fault list, keeps it there and returns false so that reading goes on. How the checks are nested
 * decides what one bad value costs: an inner check loses a single material or name, an outer one
 * the rest of its list.
 */
#include "content/materials/MaterialInstallerLoader.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/data/JsonAsset.h"

namespace {

using MatEditor::MaterialInstallerData;
using MatEditor::MaterialsArray;
using MatEditor::PropertyField;

// The patterns, or nothing when the list cannot be read (kept in `faults`, or thrown).
std::optional<std::vector<MaterialInstallerData::IndexName>> ReadPatterns(const JsonField& root,
                                                                          AssetFaults* faults) {
    std::vector<JsonField> entries;
    if (!ReadChecked(faults, [&] { entries = root.Member("listName").Array(); })) {
        return std::nullopt;
    }
    // Sized up front so that a pattern with bad fields still takes its place and the ones after it
    // do not shift.
    std::vector<MaterialInstallerData::IndexName> patterns(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const JsonField& entry = entries[i];
        // The position stands in until the index is read: a third entry with an unreadable index
        // keeps 2.
        patterns[i].index = static_cast<int>(i);
        // Three separate checks, so that a stray field or a bad index does not keep the name from
        // being read.
        ReadChecked(faults, [&] { entry.ExpectOnly({"index", "name"}); });
        ReadChecked(faults, [&] { patterns[i].index = entry.Member("index").Int(); });
        ReadChecked(faults, [&] { patterns[i].name = entry.Member("name").String(); });
    }
    return patterns;
}

MatEditor::MaterialRef ReadMaterial(const JsonField& entry, const MaterialLibrary& library) {
    if (entry.IsNull()) {
        return nullptr;
    }
    MatEditor::MaterialRef material = library.Find(entry.String());
    // When the library could not list its materials, a name it lacks gives an empty slot without a
    // fault; otherwise one unreadable library would be reported again for every name.
    if (!material && library.Listed()) {
        entry.Fail("expected a material of " + library.File() + ", which has no \"" +
                   entry.String() + "\"");
    }
    return material;
}

MaterialsArray ReadScheme(const JsonField& scheme, const MaterialLibrary& library,
                          AssetFaults* faults) {
    ReadChecked(faults, [&] { scheme.ExpectOnly({"_assignedMaterials"}); });
    std::vector<MatEditor::MaterialRef> materials;
    ReadChecked(faults, [&] {
        for (const JsonField& entry : scheme.Member("_assignedMaterials").Array()) {
            // The slot is added before its material is read, so a failure leaves it null in place:
            // a list of a good name, a bad value and another good name still has three slots, with
            // the middle one empty.
            materials.emplace_back();
            ReadChecked(faults, [&] { materials.back() = ReadMaterial(entry, library); });
        }
    });
    return MaterialsArray(std::move(materials));
}

MaterialInstallerData::PropertySlot ReadProperty(const JsonField& entry,
                                                 const MaterialLibrary& library,
                                                 AssetFaults* faults) {
    if (entry.IsNull()) {
        return nullptr;
    }
    ReadChecked(faults, [&] { entry.ExpectOnly({"_objectFullName", "_materialsScheme"}); });
    std::vector<MaterialsArray> schemes;
    ReadChecked(faults, [&] {
        for (const JsonField& scheme : entry.Member("_materialsScheme").Array()) {
            schemes.push_back(ReadScheme(scheme, library, faults));
        }
    });
    std::string label;
    // If the label cannot be read it stays empty, and the slot is still made with the schemes read
    // above.
    ReadChecked(faults, [&] { label = entry.Member("_objectFullName").String(); });
    return std::make_shared<PropertyField>(std::move(label), std::move(schemes));
}

}  // namespace

std::shared_ptr<MaterialInstallerData> LoadMaterialInstaller(const std::filesystem::path& file,
                                                             const MaterialLibrary& library,
                                                             AssetFaults* faults) {
    // Optional because the document is constructed inside the check, which has to see the
    // constructor's errors.
    std::optional<JsonDocument> document;
    if (!ReadChecked(faults, [&] { document.emplace(file, faults); })) {
        return nullptr;
    }
    const JsonField root = document->Root();
    ReadChecked(faults, [&] { root.ExpectOnly({"listName", "allProps"}); });
    std::optional<std::vector<MaterialInstallerData::IndexName>> patterns =
        ReadPatterns(root, faults);
    std::vector<MaterialInstallerData::PropertySlot> properties;
    ReadChecked(faults, [&] {
        for (const JsonField& entry : root.Member("allProps").Array()) {
            // As with the materials, the slot exists before it is read, so a bad property keeps
            // its position as a null one.
            properties.emplace_back();
            ReadChecked(faults, [&] { properties.back() = ReadProperty(entry, library, faults); });
        }
    });
    // Tested this late on purpose: the properties have been read by now, so their faults are in
    // the report too, even though no registry is returned.
    if (!patterns) {
        return nullptr;
    }
    return std::make_shared<MaterialInstallerData>(std::move(*patterns), std::move(properties));
}
