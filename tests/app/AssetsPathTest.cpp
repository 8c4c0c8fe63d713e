// Where the executable looks for the game's data when no --assets is given.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/host/AssetsPath.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// An installed prefix: <prefix>/bin/facesculpt, data where the flags say.
class InstalledGame : public ::testing::Test {
protected:
    // Makes only the bin folder. Each test adds the data folders it wants found, and no file is
    // ever put at executable(), which serves as a path to search from.
    void SetUp() override { fs::create_directories(prefix() / "bin"); }

    fs::path prefix() const { return temp.Path(); }
    fs::path executable() const { return prefix() / "bin" / "facesculpt"; }
    fs::path Beside() const { return prefix() / "bin" / "assets"; }
    fs::path Shared() const { return prefix() / "share" / "facesculpt" / "assets"; }
    // The least that counts as game data: the search goes by installers/DataInstaller.json, so an
    // empty JSON object is enough.
    static void MakeAssets(const fs::path& folder) {
        fs::create_directories(folder / "installers");
        std::ofstream(folder / "installers" / "DataInstaller.json") << "{}";
    }

    engine::testing::TempDir temp;
};

// The tried list keeps the search order and ends with the folder that was found, so the missing
// one beside the executable is still in it.
TEST_F(InstalledGame, FindsTheDataInThePrefixShareFolder) {
    MakeAssets(Shared());
    const app::AssetsSearch search = app::FindAssets(executable());
    ASSERT_TRUE(search.found);
    EXPECT_EQ(*search.found, Shared());
    EXPECT_THAT(search.tried, ElementsAre(Beside(), Shared()));
}

// Shared is made first, so the result can only come from the search order and not from which
// folder is older.
TEST_F(InstalledGame, DataBesideTheExecutableComesFirst) {
    MakeAssets(Shared());
    MakeAssets(Beside());
    const app::AssetsSearch search = app::FindAssets(executable());
    ASSERT_TRUE(search.found);
    EXPECT_EQ(*search.found, Beside());
}

TEST_F(InstalledGame, AFolderWithoutTheDataInstallerDoesNotCount) {
    fs::create_directories(Beside() / "levels");
    const app::AssetsSearch search = app::FindAssets(executable());
    // Found further on: the build's install prefix or, at the latest, its source tree.
    ASSERT_TRUE(search.found);
    // Which later folder wins depends on the machine, so the test only asks that the incomplete
    // one was tried and passed over.
    EXPECT_THAT(search.tried, ::testing::Contains(Beside()));
    EXPECT_NE(*search.found, Beside());
    // Paths compare by their text, hence the normal form on the expected side.
    EXPECT_EQ(app::AssetsCandidates(executable()).back(),
              (fs::path(FACESCULPT_SOURCE_DIR) / "assets").lexically_normal());
}

// Touches no disk: the search result is filled in by hand, and the message must list its folders
// in order, one to a line, indented by two spaces.
TEST(AssetsSearch, NothingFoundNamesEveryFolderAndTheOption) {
    app::AssetsSearch search;
    search.tried = {"/opt/game/bin/assets", "/opt/game/share/facesculpt/assets"};
    const std::string message = app::NoAssetsMessage(search);
    EXPECT_THAT(message,
                HasSubstr("\n  /opt/game/bin/assets\n  /opt/game/share/facesculpt/assets"));
    EXPECT_THAT(message, HasSubstr("--assets DIR"));
}

}  // namespace
