#pragma once
// Where the game's data (the assets folder) is. Without --assets the executable looks, in
// order, beside itself (<bin>/assets), in its install prefix's share folder
// (<bin>/../share/facesculpt/assets, then the prefix it was built for), and in the source
// tree it was built from; the first folder that holds installers/DataInstaller.json wins.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AssetsSearch {
    std::optional<std::filesystem::path> found;
    std::vector<std::filesystem::path> tried;  // in the order looked at, the found one last
};

// The folders to look at for an executable at `executable`, in order.
std::vector<std::filesystem::path> AssetsCandidates(const std::filesystem::path& executable);
// Looks through the candidates of `executable`.
AssetsSearch FindAssets(const std::filesystem::path& executable);
// The error for a search that found nothing: every folder looked at, and the way out.
std::string NoAssetsMessage(const AssetsSearch& search);
// The running executable's path (from /proc/self/exe), or `argv0` where that cannot be read.
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace app
