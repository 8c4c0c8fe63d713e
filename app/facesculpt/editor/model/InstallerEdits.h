#pragma once
// Edits of the installers (installers/*.json): one field of one installer file set to a
// value, e.g. the overrides' "Coins" or "LanguageCode". Refused naming the field when the
// game's checks find a fault it made (a count below -1, an unknown key, a wrong type).

#include <filesystem>
#include <string>
#include <vector>

#include "app/facesculpt/editor/model/EditorModel.h"

namespace app {

inline constexpr const char* kOverridesPath = "installers/OverridesInstaller.json";

void SetInstallerField(EditorModel& model, const std::string& installerPath,
                       const std::string& field, const DesignerJson& value);

// The codes "LanguageCode" may name: "system" (the device's language), then the code of each
// language file under <assets>/Resources/Lang ("Deutsch;de;..." gives "de"), sorted.
std::vector<std::string> LanguageCodes(const std::filesystem::path& assetsRoot);

}  // namespace app
