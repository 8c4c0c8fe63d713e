#pragma once
// A copy of the shipped assets folder that a case may edit and save, removed at scope end.

#include <filesystem>
#include <string>

#include "content/level/LevelScene.h"
#include "tests/support/TempDir.h"

namespace editor_testing {

class AssetsCopy {
public:
    AssetsCopy() {
        std::filesystem::copy(LevelScene::DefaultAssetsRoot(), Root(),
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Root() const { return dir_.Path() / "assets"; }
    std::string Bytes(const std::string& relative) const {
        return engine::testing::ReadBytes((Root() / relative).string());
    }
    static std::string Shipped(const std::string& relative) {
        return engine::testing::ReadBytes((LevelScene::DefaultAssetsRoot() / relative).string());
    }

private:
    engine::testing::TempDir dir_;
};

}  // namespace editor_testing
