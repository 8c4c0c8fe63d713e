/*
 * Sets single fields of the installer files through the editor model, and reads the language files
 * for the codes one such field may take.
 */
#include "app/facesculpt/editor/model/InstallerEdits.h"

#include <algorithm>
#include <fstream>

namespace app {

void SetInstallerField(EditorModel& model, const std::string& installerPath,
                       const std::string& field, const DesignerJson& value) {
    // The file has to be among the model's files already, since at() throws for an unknown path; a
    // field it lacks is added.
    model.Edit([&](DesignerFiles& files) { files.at(installerPath)[field] = value; },
               installerPath + ":" + field);
}

std::vector<std::string> LanguageCodes(const std::filesystem::path& assetsRoot) {
    std::vector<std::string> codes;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(assetsRoot / "Resources" / "Lang", error)) {
        std::ifstream file(entry.path());
        std::string line;
        // Leaves the first line that is neither blank nor a # line, and only that line is searched
        // for a code.
        while (std::getline(file, line) && (line.empty() || line[0] == '#')) {
        }
        const size_t first = line.find(';');
        const size_t second = line.find(';', first + 1);
        if (first != std::string::npos && second != std::string::npos) {
            codes.push_back(line.substr(first + 1, second - first - 1));
        }
    }
    std::sort(codes.begin(), codes.end());
    // Added after the sort so that it stays first. It also keeps the result from being empty when
    // the folder cannot be opened.
    codes.insert(codes.begin(), "system");
    return codes;
}

}  // namespace app
