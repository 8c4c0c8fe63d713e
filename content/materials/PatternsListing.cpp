/*
 * Prints a pattern registry as indented text, and runs the command that does so for a file.
 * ListPatterns loads the material library, then the registry that refers to it, and hands the
 * result to PrintPatterns; an exception on the way becomes a message and the return value 1.
 */
#include "content/materials/PatternsListing.h"

#include <string>

#include "content/materials/MaterialInstallerLoader.h"
#include "content/materials/MaterialLibrary.h"

namespace {

// A list without slots prints "(empty)", while a slot without a material prints "none": FloorDay
// and null give "FloorDay, none".
std::string MaterialNames(const MatEditor::MaterialsArray& list) {
    if (list.Size() == 0) {
        return "(empty)";
    }
    std::string names;
    for (const MatEditor::MaterialRef& material : list) {
        names += (names.empty() ? "" : ", ") + (material ? material->Name() : std::string("none"));
    }
    return names;
}

}  // namespace

void PrintPatterns(std::ostream& out, const MatEditor::MaterialInstallerData& data) {
    out << "patterns: " << data.SupportPatternsCount() << "\n";
    int position = 0;
    for (const auto& pattern : data.EnumerateIndexes()) {
        out << "  " << position << ": " << data.ReadIndex(position) << " (number " << pattern.index
            << ")\n";
        ++position;
    }
    out << "properties: " << std::distance(data.begin(), data.end()) << " slots\n";
    int slot = 0;
    for (const auto& property : data) {
        if (MatEditor::PropertyField::IsNullOrEmpty(property.get())) {
            // Free slots still count, so the printed numbers match positions in the registry.
            out << "  " << slot++ << ": (free)\n";
            continue;
        }
        out << "  " << slot++ << ": " << property->Lable() << "\n";
        // Lists are matched to patterns by position: the first list belongs to pattern 0.
        int pattern = 0;
        for (const MatEditor::MaterialsArray& list : *property) {
            out << "      " << data.ReadIndex(pattern) << ": " << MaterialNames(list) << "\n";
            ++pattern;
        }
    }
}

int ListPatterns(const std::filesystem::path& file, const std::filesystem::path& assetsRoot,
                 std::ostream& out, std::ostream& err) {
    try {
        const MaterialLibrary library =
            MaterialLibrary::Load(assetsRoot / "materials" / "Materials.json");
        // No fault list is passed, so bad data throws and the pointer is never null here; the file
        // is read completely before anything is printed.
        PrintPatterns(out, *LoadMaterialInstaller(file, library));
        return 0;
    } catch (const std::exception& error) {
        err << "facesculpt: " << error.what() << "\n";
        return 1;
    }
}
