/*
 * Reads levels, the level list and the three installers from JSON. OpenChecked parses a file, then
 * the fields are read in separate ReadChecked steps over a result that starts from defaults. With
 * an AssetFaults a failing step is recorded and the next one still runs, so one pass can find many
 * faults; without it the first fault is thrown to the caller. LoadLevelList joins the list and
 * level loaders and collects no faults.
 */
#include "src/config/ConfigLoader.h"

#include <algorithm>
#include <optional>

namespace {

// An absent field leaves `out` as the caller set it, which is how defaults survive. Bool() runs
// before the assignment, so a throw from it leaves `out` alone too.
void ReadBool(const JsonField& object, const char* name, bool& out) {
    if (auto field = object.Optional(name)) {
        out = field->Bool();
    }
}

// -1 (no override) or a count from 0: a negative balance or level has no meaning.
void ReadOverride(const JsonField& object, const char* name, int& out) {
    if (auto field = object.Optional(name)) {
        out = field->Int();
        if (out < -1) {
            field->Fail("expected -1 (no override) or a count from 0");
        }
    }
}

// A target weight: 0 to 100; in a level that is not standard, exactly 0 or 100, since each
// target picks the range of the part's random start.
float ReadWeight(const JsonField& entry, const char* name, bool standart) {
    const JsonField field = entry.Member(name);
    const float weight = field.Float();
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(weight >= 0.f && weight <= 100.f)) {
        field.Fail("expected a weight from 0 to 100");
    }
    if (!standart && weight != 0.f && weight != 100.f) {
        field.Fail("expected 0 or 100, as standartBlendShapes is false");
    }
    return weight;
}

// A list in the file replaces the default list as a whole, so an empty array empties it; nothing
// is appended.
void ReadStrings(const JsonField& object, const char* name, std::vector<std::string>& out) {
    if (auto field = object.Optional(name)) {
        out = field->Strings();
    }
}

// The parsed file, or nothing when it cannot be read (kept in `faults`, or thrown).
std::optional<JsonDocument> OpenChecked(const std::filesystem::path& file, AssetFaults* faults) {
    std::optional<JsonDocument> document;
    // Without `faults` a parse error leaves by exception, so callers see an empty result only when
    // faults are being collected.
    ReadChecked(faults, [&] { document.emplace(file, faults); });
    return document;
}

}  // namespace

LevelSO LoadLevel(const std::filesystem::path& file, AssetFaults* faults) {
    const std::optional<JsonDocument> document = OpenChecked(file, faults);
    if (!document) {
        return LevelSO();
    }
    const JsonField root = document->Root();
    // Unknown keys have a step of their own, so that a misspelled key is recorded without stopping
    // the known fields from being read.
    ReadChecked(faults, [&] {
        root.ExpectOnly({"name", "character", "standartBlendShapes", "blendShapes"});
    });

    // The file name without its extension serves when "name" is absent or bad: Level3.json gives
    // "Level3".
    std::string name = file.stem().string();
    ReadChecked(faults, [&] {
        if (auto field = root.Optional("name")) {
            name = field->String();
        }
    });
    std::string character;
    ReadChecked(faults, [&] {
        JsonField field = root.Member("character");
        if (field.String().empty()) {
            field.Fail("expected the name of a character template");
        }
        character = field.String();
    });
    // Read before the shapes, since ReadWeight needs it. When absent or bad it stays false, which
    // puts the stricter 0-or-100 rule on the weights below.
    bool standart = false;
    ReadChecked(faults, [&] { ReadBool(root, "standartBlendShapes", standart); });

    const auto& partNames = LevelSO::FacePartNames();
    std::vector<JsonField> entries;
    ReadChecked(faults, [&] {
        JsonField shapesField = root.Member("blendShapes");
        // `entries` is filled before the count is checked, so with `faults` a wrong count is
        // recorded and the entries are still read: six entries give six shapes, and of ten the
        // first eight are used.
        entries = shapesField.Array();
        if (entries.size() != partNames.size()) {
            shapesField.Fail("expected an entry for each of the " +
                             std::to_string(partNames.size()) + " face parts");
        }
    });
    std::vector<ConfigureBlendShape> shapes;
    for (size_t i = 0; i < std::min(entries.size(), partNames.size()); ++i) {
        const JsonField& entry = entries[i];
        ConfigureBlendShape shape(partNames[i]);
        ReadChecked(faults, [&] { entry.ExpectOnly({"name", "width", "height"}); });
        // The index makes the part; a name that disagrees shows a designer's mix-up.
        ReadChecked(faults, [&] {
            if (auto partName = entry.Optional("name");
                partName && partName->String() != shape.name) {
                partName->Fail("expected \"" + shape.name + "\", the name of face part " +
                               std::to_string(i));
            }
        });
        // Width and height are separate steps, so a bad width stays 0 and does not keep the height
        // from being checked.
        ReadChecked(faults, [&] { shape.width = ReadWeight(entry, "width", standart); });
        ReadChecked(faults, [&] { shape.height = ReadWeight(entry, "height", standart); });
        shapes.push_back(std::move(shape));
    }
    return LevelSO(std::move(name), std::move(character), standart, std::move(shapes));
}

std::vector<std::filesystem::path> LevelListFiles(const std::filesystem::path& file,
                                                  AssetFaults* faults) {
    const std::optional<JsonDocument> document = OpenChecked(file, faults);
    if (!document) {
        return {};
    }
    const JsonField root = document->Root();
    ReadChecked(faults, [&] { root.ExpectOnly({"levels"}); });
    std::vector<std::filesystem::path> files;
    ReadChecked(faults, [&] {
        const JsonField list = root.Member("levels");
        const std::vector<JsonField> entries = list.Array();
        if (entries.empty()) {
            list.Fail("expected at least one level");
        }
        for (const JsonField& entry : entries) {
            // A step inside the outer step: with `faults` a bad entry is left out and the loop
            // goes on, where a single step would end the list at the first bad name.
            ReadChecked(faults, [&] {
                const std::string name = entry.String();
                const std::filesystem::path relative(name);
                // A bare file name is wanted: "Level1.json" passes, while "sub/Level1.json" has a
                // parent path and does not.
                if (name.empty() || relative.is_absolute() || relative.has_parent_path()) {
                    entry.Fail("expected a level file name in the list's folder");
                }
                // The error_code overload returns false on a file system error instead of throwing
                // another exception type, so the entry then fails as a missing file does.
                std::error_code error;
                if (!std::filesystem::is_regular_file(file.parent_path() / relative, error)) {
                    entry.Fail("expected a level file that exists in the list's folder");
                }
                files.push_back(file.parent_path() / relative);
            });
        }
    });
    return files;
}

std::vector<LevelSO> LoadLevelList(const std::filesystem::path& file) {
    std::vector<LevelSO> levels;
    // No `faults` are passed on, so the first bad entry or level throws and no partial list is
    // returned.
    for (const std::filesystem::path& level : LevelListFiles(file)) {
        levels.push_back(LoadLevel(level));
    }
    return levels;
}

DataInstaller LoadDataInstaller(const std::filesystem::path& file, AssetFaults* faults) {
    DataInstaller data;
    const std::optional<JsonDocument> document = OpenChecked(file, faults);
    if (!document) {
        return data;
    }
    const JsonField root = document->Root();
    const auto read = [faults](auto&& step) { ReadChecked(faults, step); };
    read([&] {
        root.ExpectOnly({"DebugMode", "EnableAds", "TapControl", "JoystickControl", "ShowJoystick",
                         "SwipeControl", "Nicknames"});
    });
    // One step per field, so a bad flag keeps its default while the fields after it are still
    // read.
    read([&] { ReadBool(root, "DebugMode", data.DebugMode); });
    read([&] { ReadBool(root, "EnableAds", data.EnableAds); });
    read([&] { ReadBool(root, "TapControl", data.TapControl); });
    read([&] { ReadBool(root, "JoystickControl", data.JoystickControl); });
    read([&] { ReadBool(root, "ShowJoystick", data.ShowJoystick); });
    read([&] { ReadBool(root, "SwipeControl", data.SwipeControl); });
    read([&] { ReadStrings(root, "Nicknames", data.Nicknames); });
    return data;
}

ArtInstaller LoadArtInstaller(const std::filesystem::path& file, AssetFaults* faults) {
    ArtInstaller art;
    const std::optional<JsonDocument> document = OpenChecked(file, faults);
    if (!document) {
        return art;
    }
    const JsonField root = document->Root();
    const auto read = [faults](auto&& step) { ReadChecked(faults, step); };
    read([&] {
        root.ExpectOnly({"GradientSky", "LanguageFonts", "PositiveEmoji", "NegativeEmoji"});
    });
    read([&] {
        if (auto sky = root.Optional("GradientSky")) {
            art.GradientSky = sky->Gradient();
        }
    });
    read([&] { ReadStrings(root, "LanguageFonts", art.LanguageFonts); });
    read([&] { ReadStrings(root, "PositiveEmoji", art.PositiveEmoji); });
    read([&] { ReadStrings(root, "NegativeEmoji", art.NegativeEmoji); });
    return art;
}

OverridesInstaller LoadOverridesInstaller(const std::filesystem::path& file, AssetFaults* faults) {
    OverridesInstaller overrides;
    const std::optional<JsonDocument> document = OpenChecked(file, faults);
    if (!document) {
        return overrides;
    }
    const JsonField root = document->Root();
    const auto read = [faults](auto&& step) { ReadChecked(faults, step); };
    read([&] {
        root.ExpectOnly(
            {"Enable", "Coins", "Improvement0Level", "Improvement1Level", "LanguageCode"});
    });
    read([&] { ReadBool(root, "Enable", overrides.Enable); });
    read([&] { ReadOverride(root, "Coins", overrides.Coins); });
    read([&] { ReadOverride(root, "Improvement0Level", overrides.Improvement0Level); });
    read([&] { ReadOverride(root, "Improvement1Level", overrides.Improvement1Level); });
    // Any string is accepted as the code; it is not checked against a list of languages here.
    read([&] {
        if (auto code = root.Optional("LanguageCode")) {
            overrides.LanguageCode = code->String();
        }
    });
    return overrides;
}
