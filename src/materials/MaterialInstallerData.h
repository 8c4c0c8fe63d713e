#pragma once
// The material pattern registry, a designer asset: the registered patterns (alternative looks
// of a scene) and, for every registered scene object, one material list per pattern.
//
// A pattern index is a position in the pattern list; a property index is a position in the
// property list. Removing a property empties its slot, so the others keep their indexes; the
// next new property takes the lowest free slot (an empty element, or a property without a
// label). During play the game only reads the registry; the writing operations serve the
// setters' registration and the authoring tool. Main thread only.
//
// Stored as JSON (see content/materials): {"listName": [{"index", "name"}], "allProps":
// [null | {"_objectFullName", "_materialsScheme": [{"_assignedMaterials": [...]}]}]}.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/materials/PropertyField.h"

namespace MatEditor {

class MaterialSetter;

class MaterialInstallerData {
public:
    using PropertyField = MatEditor::PropertyField;
    using PropertySlot = std::shared_ptr<PropertyField>;  // nullptr: an empty slot

    struct IndexName {
        int index = 0;     // the pattern's identity number
        std::string name;  // its display name
    };

    static constexpr const char* UnknownPatternName = "Unknow pattern";
    static constexpr const char* BlankPatternName = "[null]";

    // A new asset: one pattern {0, "Default"}, no properties.
    MaterialInstallerData();
    MaterialInstallerData(std::vector<IndexName> names, std::vector<PropertySlot> props);

    int SupportPatternsCount() const { return static_cast<int>(listName.size()); }

    // The first occupied property with exactly this label, or none.
    PropertyField* Read(std::string_view lable) const;
    // The property at `index`; none for a free slot or an index outside the list.
    PropertyField* Read(int index) const;
    // The position of that very property object; -1 for none, an empty label or a stranger.
    int ReadPropertyIndex(const PropertyField* field) const;
    // Empties an occupied slot (true); false for a free slot or an index outside the list.
    bool RemoveProperty(int index);

    // Stores `mats` as the setter's materials for the selected pattern
    // (MaterialSelector::SelectedIndex); returns its property index.
    int Write(const MaterialSetter& setter, std::span<const MaterialRef> mats);
    // The same for a label and a pattern index: an existing property gets a copy of `mats`
    // as list `patternIndex`, a new one goes into the lowest free slot.
    int Write(std::string_view lable, int patternIndex, std::span<const MaterialRef> mats);

    // The name at position `index`: "Unknow pattern" outside the list, "[null]" when blank.
    std::string ReadIndex(int index) const;
    bool SupportPatternIndex(int index) const {
        return index >= 0 && index < SupportPatternsCount();
    }
    // Renames the pattern with identity number `index`, or appends {index, name}.
    void WriteIndex(int index, std::string name);
    // Appends {count, name} unless a pattern has exactly this name.
    void WriteIndex(std::string name);
    // Removes the first pattern with identity number `index`; the properties' lists stay
    // where they are (so later patterns' names move down while their lists do not).
    bool ClearIndex(int index);

    std::span<const IndexName> EnumerateIndexes() const { return listName; }
    // Every slot of the property list in order, free ones included.
    auto begin() const { return allProps.begin(); }
    auto end() const { return allProps.end(); }

private:
    int InsertNewPropField(PropertySlot field);
    void CheckProps();

    std::vector<IndexName> listName;
    std::vector<PropertySlot> allProps;
};

}  // namespace MatEditor
