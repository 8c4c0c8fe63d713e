/*
 * Builds the readers' shared error texts: file name first, quoted names excerpted so long ones
 * stay readable.
 */
#include "content/character/GltfFile.h"

#include "src/data/AssetError.h"
#include "src/data/JsonScan.h"

void GltfFile::Fail(const std::string& what) const {
    throw AssetError(name_ + ": " + what);
}

std::string GltfFile::Quoted(const std::string& name) {
    constexpr size_t kShown = 60;
    return "'" + JsonExcerpt(name, kShown) + "'";
}
