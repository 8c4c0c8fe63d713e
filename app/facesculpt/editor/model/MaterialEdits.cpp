/*
 * Reads and edits three JSON files that refer to patterns and materials by position. The readers
 * accept missing or oddly shaped data and answer with an empty list or -1, while the edits refuse
 * an index that has no entry. A pattern's index means the same pattern in the registry's names and
 * in each property's schemes, so AddPattern extends them in one edit. Edits that reach into nested
 * arrays go down one level at a time through At, which extends the field name as it goes, so a
 * refusal names the exact entry that is absent.
 */
#include "app/facesculpt/editor/model/MaterialEdits.h"

#include <cmath>

#include "app/facesculpt/editor/model/LevelEdits.h"

namespace app {
namespace {

// An entry that is not an object still takes a place, with an empty name, so a position in the
// result is also the index in the file.
std::vector<std::string> NamesOf(const DesignerJson& list) {
    std::vector<std::string> names;
    if (list.is_array()) {
        for (const DesignerJson& entry : list) {
            names.push_back(entry.is_object() ? entry.value("name", std::string()) : "");
        }
    }
    return names;
}

// Returns a reference, so the null value for a missing key is static and outlives the call.
// Callers test the type of what they get, and null passes neither as an array nor as an object.
const DesignerJson& Member(const DesignerJson& object, const char* key) {
    static const DesignerJson none;
    const auto found = object.is_object() ? object.find(key) : object.end();
    return found == object.end() ? none : *found;
}

// An element of an array in the files, or EditRefused naming the field when there is none.
DesignerJson& At(DesignerJson& array, size_t index, const std::string& path,
                 const std::string& field) {
    // Callers cast their int index to size_t, so -1 arrives as a huge number and is refused by
    // this same comparison.
    if (!array.is_array() || index >= array.size()) {
        throw EditRefused({path, field, "there is no such entry"});
    }
    return array[index];
}

std::string Indexed(const std::string& field, int index) {
    return field + "[" + std::to_string(index) + "]";
}

// A colour channel kept to three decimals, as the shipped files give them.
double Channel(float value) {
    // A float 0.1 widened to double is about 0.1000000015; rounding to thousandths makes it 0.1
    // again before it reaches the file.
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

}  // namespace

std::vector<std::string> PatternNames(const EditorModel& model) {
    return NamesOf(Member(model.File(kRegistryPath), "listName"));
}

std::vector<std::string> MaterialNames(const EditorModel& model) {
    return NamesOf(Member(model.File(kLibraryPath), "materials"));
}

int ScenePattern(const EditorModel& model, int level) {
    const DesignerJson& entries = Member(model.File(kScenePatternsPath), "levels");
    if (!entries.is_array() || entries.empty() || level < 0) {
        return -1;
    }
    // The entries repeat over the levels: with 3 entries, level 7 reads entry 1. The empty case
    // has already returned, so the modulo never divides by zero.
    const DesignerJson& entry = entries[static_cast<size_t>(level) % entries.size()];
    return entry.is_object() ? entry.value("forcePatternIndex", -1) : -1;
}

void SetScenePattern(EditorModel& model, int level, int pattern) {
    LevelPath(model, level);  // refuses a level that is not there
    model.Edit([&](DesignerFiles& files) {
        DesignerJson& entries = files.at(kScenePatternsPath).at("levels");
        const size_t count = entries.size();
        // Fills the list up to this level by repeating the original entries, so the earlier levels
        // keep the pattern they had. With 3 entries and level 5, places 3, 4 and 5 become copies
        // of 0, 1 and 2. The count is taken before the loop because the list grows in it, and an
        // empty list is left for At to refuse.
        for (size_t next = count; next <= static_cast<size_t>(level) && count > 0; ++next) {
            entries.push_back(entries[next % count]);
        }
        At(entries, static_cast<size_t>(level), kScenePatternsPath,
           Indexed("levels", level))["forcePatternIndex"] = pattern;
    });
}

int AddPattern(EditorModel& model, const std::string& name) {
    // Taken before the edit, the number of names is the index the new entry will have once it is
    // appended.
    const int index = static_cast<int>(PatternNames(model).size());
    model.Edit([&](DesignerFiles& files) {
        DesignerJson& registry = files.at(kRegistryPath);
        registry.at("listName").push_back({{"index", index}, {"name", name}});
        for (DesignerJson& property : registry.at("allProps")) {
            DesignerJson& schemes = property.at("_materialsScheme");
            // Each property needs one more scheme, or the new index would point past the end of
            // its list. A property without schemes has nothing to copy and gets an empty object.
            schemes.push_back(schemes.empty() ? DesignerJson::object() : schemes.front());
        }
        DesignerJson& skies = files.at(kScenePatternsPath).at("gradientPatterns");
        if (!skies.empty()) {
            skies.push_back(skies.front());
        }
    });
    return index;
}

void RenamePattern(EditorModel& model, int pattern, const std::string& name) {
    model.Edit([&](DesignerFiles& files) {
        At(files.at(kRegistryPath).at("listName"), static_cast<size_t>(pattern), kRegistryPath,
           Indexed("listName", pattern))["name"] = name;
    });
}

void SetPatternMaterial(EditorModel& model, int property, int pattern, int slot,
                        const std::string& material) {
    model.Edit([&](DesignerFiles& files) {
        std::string field = Indexed("allProps", property);
        DesignerJson& entry = At(files.at(kRegistryPath).at("allProps"),
                                 static_cast<size_t>(property), kRegistryPath, field);
        // The name grows with each step down, for example
        // allProps[2]._materialsScheme[1]._assignedMaterials[0], so a refusal shows at which depth
        // the index was wrong.
        field = Indexed(field + "._materialsScheme", pattern);
        DesignerJson& scheme =
            At(entry.at("_materialsScheme"), static_cast<size_t>(pattern), kRegistryPath, field);
        field = Indexed(field + "._assignedMaterials", slot);
        At(scheme.at("_assignedMaterials"), static_cast<size_t>(slot), kRegistryPath, field) =
            material;
    });
}

void SetMaterialColor(EditorModel& model, int material, int color, std::array<float, 3> rgb) {
    model.Edit(
        [&](DesignerFiles& files) {
            std::string field = Indexed("materials", material);
            DesignerJson& entry = At(files.at(kLibraryPath).at("materials"),
                                     static_cast<size_t>(material), kLibraryPath, field);
            field = Indexed(field + ".colors", color);
            DesignerJson& value =
                At(entry.at("colors"), static_cast<size_t>(color), kLibraryPath, field)["value"];
            // The old value is dropped whole, so the colour ends up with exactly three channels
            // whatever it held before.
            value = DesignerJson::array();
            for (float channel : rgb) {
                value.push_back(Channel(channel));
            }
        },
        std::string(kLibraryPath) + ":" + std::to_string(material) + ":" + std::to_string(color));
}

}  // namespace app
