/*
 * Keeps a list of named patterns next to a list of property slots and answers lookups in both.
 * Writing materials first looks the label up, then either overwrites one list of the property
 * found or places a new property in a slot. Lookups, removal and insertion share one test for a
 * free slot, PropertyField::IsNullOrEmpty, so a null element and a property without a label count
 * the same. Appending a pattern also lengthens the occupied properties' lists, while renaming or
 * clearing one leaves them alone.
 */
#include "src/materials/MaterialInstallerData.h"

#include <algorithm>
#include <cctype>

#include "src/materials/MaterialSelector.h"
#include "src/materials/MaterialSetter.h"

namespace MatEditor {

namespace {

// True for an empty string too, since all_of holds on an empty range. The unsigned char parameter
// matters: std::isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

MaterialInstallerData::MaterialInstallerData() : listName{{0, "Default"}} {}

MaterialInstallerData::MaterialInstallerData(std::vector<IndexName> names,
                                             std::vector<PropertySlot> props)
    : listName(std::move(names)), allProps(std::move(props)) {}

PropertyField* MaterialInstallerData::Read(std::string_view lable) const {
    for (const PropertySlot& slot : allProps) {
        if (!PropertyField::IsNullOrEmpty(slot.get()) && slot->Lable() == lable) {
            return slot.get();
        }
    }
    return nullptr;
}

PropertyField* MaterialInstallerData::Read(int index) const {
    if (index < 0 || index >= static_cast<int>(allProps.size())) {
        return nullptr;
    }
    PropertyField* field = allProps[static_cast<size_t>(index)].get();
    return PropertyField::IsNullOrEmpty(field) ? nullptr : field;
}

int MaterialInstallerData::ReadPropertyIndex(const PropertyField* field) const {
    if (PropertyField::IsNullOrEmpty(field)) {
        return -1;
    }
    for (size_t i = 0; i < allProps.size(); ++i) {
        if (allProps[i].get() == field) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Read does the range check, so the element access after it cannot go outside the list.
bool MaterialInstallerData::RemoveProperty(int index) {
    if (!Read(index)) {
        return false;
    }
    allProps[static_cast<size_t>(index)] = nullptr;
    return true;
}

int MaterialInstallerData::Write(const MaterialSetter& setter, std::span<const MaterialRef> mats) {
    return Write(setter.Lable(), MaterialSelector::SelectedIndex(), mats);
}

// A negative patternIndex throws std::out_of_range on either path, before a new property reaches
// the list.
int MaterialInstallerData::Write(std::string_view lable, int patternIndex,
                                 std::span<const MaterialRef> mats) {
    if (PropertyField* existing = Read(lable)) {
        existing->WriteArray(mats, patternIndex);
        return ReadPropertyIndex(existing);
    }
    return InsertNewPropField(
        std::make_shared<PropertyField>(std::string(lable), patternIndex, mats));
}

// With slots [A, null, B] the field lands at 1 and B stays at 2; with [A, B] it is appended at 2.
int MaterialInstallerData::InsertNewPropField(PropertySlot field) {
    for (size_t i = 0; i < allProps.size(); ++i) {
        if (PropertyField::IsNullOrEmpty(allProps[i].get())) {
            allProps[i] = std::move(field);
            return static_cast<int>(i);
        }
    }
    allProps.push_back(std::move(field));
    return static_cast<int>(allProps.size()) - 1;
}

std::string MaterialInstallerData::ReadIndex(int index) const {
    if (!SupportPatternIndex(index)) {
        return UnknownPatternName;
    }
    const std::string& name = listName[static_cast<size_t>(index)].name;
    return IsBlank(name) ? BlankPatternName : name;
}

void MaterialInstallerData::WriteIndex(int index, std::string name) {
    auto found = std::find_if(listName.begin(), listName.end(),
                              [index](const IndexName& entry) { return entry.index == index; });
    if (found != listName.end()) {
        found->name = std::move(name);
        return;
    }
    // Only an append changes the pattern count, so the rename above returns without CheckProps.
    listName.push_back({index, std::move(name)});
    CheckProps();
}

void MaterialInstallerData::WriteIndex(std::string name) {
    const bool known = std::any_of(listName.begin(), listName.end(),
                                   [&name](const IndexName& entry) { return entry.name == name; });
    if (known) {
        return;
    }
    // The count is read before the list grows: with only "Default" present the new pattern gets
    // number 1, and CheckProps then sees a count of 2.
    listName.push_back({SupportPatternsCount(), std::move(name)});
    CheckProps();
}

void MaterialInstallerData::CheckProps() {
    for (const PropertySlot& slot : allProps) {
        if (!PropertyField::IsNullOrEmpty(slot.get())) {
            slot->UpdateWithMax(SupportPatternsCount());
        }
    }
}

// Matches the identity number, not the position. Clearing 1 from numbers 0, 1, 2 moves the last
// pattern to position 1 for ReadIndex, yet WriteIndex still finds it by 2.
bool MaterialInstallerData::ClearIndex(int index) {
    auto found = std::find_if(listName.begin(), listName.end(),
                              [index](const IndexName& entry) { return entry.index == index; });
    if (found == listName.end()) {
        return false;
    }
    listName.erase(found);
    return true;
}

}  // namespace MatEditor
