#pragma once
// "facesculpt contact-sheet OUT.png": every level in play order, drawn headless into one PNG
// grid so that a designer sees the whole game's progression at a glance. Each cell holds the
// level's distorted start face (its random start shapes, or 0 for a standard level, drawn from
// a source seeded with --seed and the level's position) beside its target face, under a label
// with the level's number and file name. The same seed gives the same file.

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace app {

struct ContactSheetLayout {
    static constexpr int Face = 256;  // the side of a face preview, pixels
    static constexpr int Gap = 8;
    static constexpr int Label = 28;  // the label row above the faces
    static constexpr int Columns = 4;

    static constexpr int CellWidth() { return 2 * Face + 3 * Gap; }
    static constexpr int CellHeight() { return Label + Face + Gap; }
    static constexpr int Width(int levels) {
        return CellWidth() * (levels < Columns ? levels : Columns);
    }
    static constexpr int Height(int levels) {
        return CellHeight() * ((levels + Columns - 1) / Columns);
    }
};

// Writes the sheet of the levels under `assetsRoot` to `out`; returns 0, or 1 after writing
// what went wrong (no GL, bad data, a level that cannot be set up, a file error) to `err`.
int RunContactSheet(const std::filesystem::path& out, const std::filesystem::path& assetsRoot,
                    uint64_t seed, std::ostream& err);

}  // namespace app
