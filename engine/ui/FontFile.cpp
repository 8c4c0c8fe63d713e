/*
 * Picks the file for a font path, trying the resources root before the system font folder.
 */
#include "engine/ui/FontFile.h"

namespace engine {

std::filesystem::path FontFiles::Resolve(const std::filesystem::path& resourcesRoot,
                                         const std::string& path) {
    const std::filesystem::path file(path);
    if (file.is_absolute()) {
        return file;
    }
    std::filesystem::path shipped = resourcesRoot / file;
    std::error_code error;
    // The overload with an error code makes a failed check count as not found instead of throwing.
    return std::filesystem::exists(shipped, error)
               ? shipped
               : std::filesystem::path(SystemFolder) / file.filename();
}

}  // namespace engine
