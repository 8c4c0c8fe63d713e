/*
 * Converts designer files between text and JSON values, turning the library's parse errors into
 * AssetError so that callers see the file's name with the reason.
 */
#include "app/facesculpt/editor/model/DesignerJson.h"

#include "src/data/AssetError.h"

namespace app {

std::string FormatDesignerJson(const DesignerJson& value) {
    return value.dump(2) + "\n";
}

DesignerJson ParseDesignerJson(const std::string& text, const std::filesystem::path& file) {
    try {
        return DesignerJson::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw AssetError(file.string() + ": not JSON: " + error.what());
    }
}

}  // namespace app
