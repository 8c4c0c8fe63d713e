#include "app/facesculpt/editor/model/InstallerEdits.h"

namespace app {

void SetInstallerField(EditorModel& model, const std::string& installerPath,
                       const std::string& field, const DesignerJson& value) {
    model.Edit([&](DesignerFiles& files) { files.at(installerPath)[field] = value; },
               installerPath + ":" + field);
}

}  // namespace app
