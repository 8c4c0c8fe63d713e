/*
 * Finds the data folder by testing a fixed list of places against the disk. AssetsCandidates only
 * builds paths, from the executable's own and two build-time macros; FindAssets probes them in
 * order up to the first hit, and the list of places it tried feeds NoAssetsMessage.
 */
#include "app/host/AssetsPath.h"

#include <system_error>

namespace app {

std::vector<std::filesystem::path> AssetsCandidates(const std::filesystem::path& executable) {
    const std::filesystem::path bin = executable.parent_path();
    std::vector<std::filesystem::path> candidates = {
        bin / "assets",
        bin / ".." / "share" / "facesculpt" / "assets",
        std::filesystem::path(FACESCULPT_INSTALL_PREFIX) / "share" / "facesculpt" / "assets",
        FACESCULPT_SOURCE_ASSETS,
    };
    for (std::filesystem::path& candidate : candidates) {
        // Works on the text alone, without touching the disk: /opt/bin/../share becomes
        // /opt/share.
        candidate = candidate.lexically_normal();
    }
    return candidates;
}

AssetsSearch FindAssets(const std::filesystem::path& executable) {
    AssetsSearch search;
    for (const std::filesystem::path& candidate : AssetsCandidates(executable)) {
        search.tried.push_back(candidate);
        std::error_code error;
        // With the error_code overload a missing or unreadable place counts as no match instead of
        // throwing, so the search goes on.
        if (std::filesystem::is_regular_file(candidate / "installers" / "DataInstaller.json",
                                             error)) {
            search.found = candidate;
            break;
        }
    }
    return search;
}

std::string NoAssetsMessage(const AssetsSearch& search) {
    std::string message =
        "the game's data (an assets folder with installers/DataInstaller.json) "
        "is not in any of:";
    for (const std::filesystem::path& folder : search.tried) {
        message += "\n  " + folder.string();
    }
    message += "\nname the folder with --assets DIR";
    return message;
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self;
    }
    // absolute resolves a relative argv0 against the current directory, so this has to run before
    // anything changes that.
    return std::filesystem::absolute(argv0 ? argv0 : "", error);
}

}  // namespace app
