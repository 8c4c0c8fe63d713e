#include "src/game/ConfigLoader.h"

namespace {

void ReadBool(const JsonField& object, const char* name, bool& out) {
    if (auto field = object.Optional(name)) {
        out = field->Bool();
    }
}

void ReadInt(const JsonField& object, const char* name, int& out) {
    if (auto field = object.Optional(name)) {
        out = field->Int();
    }
}

void ReadStrings(const JsonField& object, const char* name, std::vector<std::string>& out) {
    if (auto field = object.Optional(name)) {
        out = field->Strings();
    }
}

}  // namespace

LevelSO LoadLevel(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"name", "character", "standartBlendShapes", "blendShapes"});

    std::string name = file.stem().string();
    if (auto field = root.Optional("name")) {
        name = field->String();
    }
    JsonField character = root.Member("character");
    if (character.String().empty()) {
        character.Fail("expected the name of a character template");
    }
    bool standart = false;
    ReadBool(root, "standartBlendShapes", standart);

    JsonField shapesField = root.Member("blendShapes");
    std::vector<JsonField> entries = shapesField.Array();
    const auto& partNames = LevelSO::FacePartNames();
    if (entries.size() < partNames.size()) {
        shapesField.Fail("expected an entry for each of the " + std::to_string(partNames.size()) +
                         " face parts");
    }
    std::vector<ConfigureBlendShape> shapes;
    for (size_t i = 0; i < entries.size(); ++i) {
        const JsonField& entry = entries[i];
        entry.ExpectOnly({"name", "width", "height"});
        ConfigureBlendShape shape(i < partNames.size() ? partNames[i] : "");
        if (auto partName = entry.Optional("name")) {
            shape.name = partName->String();
        }
        shape.width = entry.Member("width").Float();
        shape.height = entry.Member("height").Float();
        shapes.push_back(std::move(shape));
    }
    return LevelSO(std::move(name), character.String(), standart, std::move(shapes));
}

std::vector<LevelSO> LoadLevelList(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"levels"});
    JsonField list = root.Member("levels");
    std::vector<LevelSO> levels;
    for (const JsonField& entry : list.Array()) {
        std::string name = entry.String();
        std::filesystem::path relative(name);
        if (name.empty() || relative.is_absolute() || relative.has_parent_path()) {
            entry.Fail("expected a level file name in the list's folder");
        }
        levels.push_back(LoadLevel(file.parent_path() / relative));
    }
    if (levels.empty()) {
        list.Fail("expected at least one level");
    }
    return levels;
}

DataInstaller LoadDataInstaller(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"DebugMode", "EnableAds", "TapControl", "JoystickControl", "ShowJoystick",
                     "SwipeControl", "Nicknames"});
    DataInstaller data;
    ReadBool(root, "DebugMode", data.DebugMode);
    ReadBool(root, "EnableAds", data.EnableAds);
    ReadBool(root, "TapControl", data.TapControl);
    ReadBool(root, "JoystickControl", data.JoystickControl);
    ReadBool(root, "ShowJoystick", data.ShowJoystick);
    ReadBool(root, "SwipeControl", data.SwipeControl);
    ReadStrings(root, "Nicknames", data.Nicknames);
    return data;
}

ArtInstaller LoadArtInstaller(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"GradientSky", "LanguageFonts", "PositiveEmoji", "NegativeEmoji"});
    ArtInstaller art;
    if (auto sky = root.Optional("GradientSky")) {
        art.GradientSky = sky->Gradient();
    }
    ReadStrings(root, "LanguageFonts", art.LanguageFonts);
    ReadStrings(root, "PositiveEmoji", art.PositiveEmoji);
    ReadStrings(root, "NegativeEmoji", art.NegativeEmoji);
    return art;
}

OverridesInstaller LoadOverridesInstaller(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"Enable", "Coins", "Improvement0Level", "Improvement1Level", "LanguageCode"});
    OverridesInstaller overrides;
    ReadBool(root, "Enable", overrides.Enable);
    ReadInt(root, "Coins", overrides.Coins);
    ReadInt(root, "Improvement0Level", overrides.Improvement0Level);
    ReadInt(root, "Improvement1Level", overrides.Improvement1Level);
    if (auto code = root.Optional("LanguageCode")) {
        overrides.LanguageCode = code->String();
    }
    return overrides;
}
