#pragma once
// The shipped assets copied into a temporary folder, for one test to damage, and what a test
// of validate prints when it fails.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/level/LevelScene.h"
#include "content/validate/AssetFault.h"
#include "tests/support/TempDir.h"

namespace engine::testing {

class AssetsCopy {
public:
    AssetsCopy() {
        std::filesystem::copy(LevelScene::DefaultAssetsRoot(), Root(),
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Root() const { return dir_.Path() / "assets"; }
    std::filesystem::path Level(size_t index) const {
        return Root() / "levels" / LevelNames().at(index);
    }
    // The first level in play order whose targets are only 0 or 100, so that one other value
    // is exactly one fault.
    std::filesystem::path NonStandardLevel() const {
        for (const std::string& name : LevelNames()) {
            const std::filesystem::path file = Root() / "levels" / name;
            if (!nlohmann::json::parse(ReadBytes(file.string()))
                     .value("standartBlendShapes", true)) {
                return file;
            }
        }
        throw std::logic_error("the shipped levels have no level with non-standard targets");
    }
    std::vector<std::string> LevelNames() const {
        return nlohmann::json::parse(ReadBytes((Root() / "levels" / "levels.json").string()))
            .at("levels")
            .get<std::vector<std::string>>();
    }
    void EditJson(const std::filesystem::path& file,
                  const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json json = nlohmann::json::parse(ReadBytes(file.string()));
        edit(json);
        WriteBytes(file.string(), json.dump(2));
    }

private:
    engine::testing::TempDir dir_;
};

// One "path:field: message" line per fault, for failure messages.
inline std::string FaultLines(const std::vector<AssetFault>& faults) {
    std::string text;
    for (const AssetFault& fault : faults) {
        text += fault.Line() + "\n";
    }
    return text;
}

}  // namespace engine::testing
