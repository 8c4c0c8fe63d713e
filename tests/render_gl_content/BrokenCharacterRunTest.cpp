// The executable over assets whose first level names a glTF character that does not fit the
// layout: that level cannot be set up when it loads, at start-up; the run says which file is
// wrong and exits with an error, without crashing.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "content/level/LevelScene.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::ReadBytes;
using engine::testing::WriteBytes;
using Json = nlohmann::ordered_json;

TEST(BrokenCharacterRun, ExitsWithAMessageNamingTheFile) {
    const engine::testing::TempDir temp;
    const fs::path assets = temp.Path() / "assets";
    fs::copy(LevelScene::DefaultAssetsRoot(), assets, fs::copy_options::recursive);
    const std::string levelFile = (assets / "levels" / "Level1.json").string();
    Json level = Json::parse(ReadBytes(levelFile));
    level["character"] = "Broken.gltf";
    WriteBytes(levelFile, level.dump(2));
    const fs::path characters = assets / "characters";
    Json character = Json::parse(ReadBytes((characters / "Character.gltf").string()));
    for (Json& mesh : character["meshes"]) {
        if (mesh.contains("extras")) {
            mesh["extras"]["targetNames"].erase(0);  // 21 names for 22 targets
        }
    }
    WriteBytes((characters / "Broken.gltf").string(), character.dump());

    const std::string errors = temp.File("stderr.txt");
    // An empty store of its own: a level index stored by an earlier run would skip Level1.
    const std::string command = FACESCULPT_BIN_DIR "/facesculpt --headless --frames 1 --assets " +
                                assets.string() + " --prefs " + temp.File("prefs") +
                                " > /dev/null 2> " + errors;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "the run did not exit by itself";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string message = ReadBytes(errors);
    EXPECT_EQ(message.rfind("facesculpt: the level cannot be set up: " +
                                (characters / "Broken.gltf").string() + ": ",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find("morph targets"), std::string::npos) << message;
}

}  // namespace
