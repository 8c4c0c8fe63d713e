/*
 * Reads the shared materials into a list and looks them up by name. Load takes the entries in file
 * order: the name first, since no material is made without one, then the optional fields, applied
 * one at a time to the new material. Along the way it records whether the list itself could be
 * read, which lets callers tell a wrong name from a library that never loaded.
 */
#include "content/materials/MaterialLibrary.h"

#include <algorithm>
#include <optional>

namespace {

// The material, or nullptr when its name cannot be read (kept in `faults`, or thrown).
std::shared_ptr<engine::Material> ReadMaterial(const JsonField& entry, AssetFaults* faults) {
    ReadChecked(faults, [&] { entry.ExpectOnly({"name", "shader", "colors", "floats"}); });
    std::shared_ptr<engine::Material> material;
    ReadChecked(faults, [&] {
        const JsonField name = entry.Member("name");
        // An empty name counts as unreadable: Fail leaves the check before the material is made,
        // so the entry is dropped below.
        if (name.String().empty()) {
            name.Fail("expected the material's name");
        }
        material = std::make_shared<engine::Material>(name.String());
    });
    if (!material) {
        return nullptr;
    }
    ReadChecked(faults, [&] {
        if (auto shader = entry.Optional("shader")) {
            material->SetShaderName(shader->String());
        }
    });
    ReadChecked(faults, [&] {
        if (auto colors = entry.Optional("colors")) {
            for (const JsonField& color : colors->Array()) {
                // A check per colour inside the check for the list: one bad colour is skipped and
                // the rest are still set. Name and value are both read before SetColor runs, so a
                // bad value changes nothing in the material. The floats work the same way.
                ReadChecked(faults, [&] {
                    color.ExpectOnly({"name", "value"});
                    material->SetColor(color.Member("name").String(),
                                       color.Member("value").Color());
                });
            }
        }
    });
    ReadChecked(faults, [&] {
        if (auto floats = entry.Optional("floats")) {
            for (const JsonField& value : floats->Array()) {
                ReadChecked(faults, [&] {
                    value.ExpectOnly({"name", "value"});
                    material->SetFloat(value.Member("name").String(),
                                       value.Member("value").Float());
                });
            }
        }
    });
    return material;
}

}  // namespace

MaterialLibrary MaterialLibrary::Load(const std::filesystem::path& file, AssetFaults* faults) {
    MaterialLibrary library;
    library.file_ = file.string();
    std::optional<JsonDocument> document;
    // False from here on if the file cannot be opened or parsed. The library returned below is
    // then empty, but it still knows its file's name for messages.
    library.listed_ = ReadChecked(faults, [&] { document.emplace(file, faults); });
    if (!document) {
        return library;
    }
    const JsonField root = document->Root();
    ReadChecked(faults, [&] { root.ExpectOnly({"materials"}); });
    std::vector<JsonField> entries;
    // Replaces the first result: a file that parses but has no readable "materials" array also
    // counts as not listed. A bad entry inside the array does not change it.
    library.listed_ = ReadChecked(faults, [&] { entries = root.Member("materials").Array(); });
    for (const JsonField& entry : entries) {
        std::shared_ptr<engine::Material> material = ReadMaterial(entry, faults);
        if (!material) {
            continue;
        }
        const bool unique = ReadChecked(faults, [&] {
            // Find sees the materials accepted so far, so of two entries with the same name the
            // first stays and the second is reported and left out.
            if (library.Find(material->Name())) {
                entry.Member("name").Fail("expected a name no other material has");
            }
        });
        if (unique) {
            library.materials_.push_back(std::move(material));
        }
    }
    return library;
}

// A linear search by exact name. The caller gets a shared pointer to the library's own material,
// so changing it changes it for every holder.
std::shared_ptr<engine::Material> MaterialLibrary::Find(std::string_view name) const {
    auto found = std::find_if(materials_.begin(), materials_.end(),
                              [name](const auto& material) { return material->Name() == name; });
    return found == materials_.end() ? nullptr : *found;
}
