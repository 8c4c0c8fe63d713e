#pragma once
// Edits of the installers (installers/*.json): one field of one installer file set to a
// value, e.g. the overrides' "Coins" or "LanguageCode". Refused naming the field when the
// game's checks find a fault it made (a count below -1, an unknown key, a wrong type).

#include <string>

#include "app/facesculpt/editor/model/EditorModel.h"

namespace app {

inline constexpr const char* kOverridesPath = "installers/OverridesInstaller.json";

void SetInstallerField(EditorModel& model, const std::string& installerPath,
                       const std::string& field, const DesignerJson& value);

}  // namespace app
