/*
 * Ends a reader's work by throwing, so callers need no return path after a failed check.
 */
#include "content/character/GltfFile.h"

#include "src/data/JsonAsset.h"

void GltfFile::Fail(const std::string& what) const {
    throw AssetError(name_ + ": " + what);
}
