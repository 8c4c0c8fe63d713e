// Any bytes, read as a material library, as a pattern registry (over the shipped library) and
// as the scene's pattern choices, either load or fail with an AssetError; anything else (another
// exception, a crash) is a fault. The loaders read files, so each input is written to one
// temporary file first.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "content/materials/MaterialInstallerLoader.h"
#include "content/materials/MaterialLibrary.h"
#include "content/materials/ScenePatterns.h"
#include "src/data/JsonAsset.h"

namespace {

const std::string& InputFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/facesculpt-materials-fuzz-XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0) {
            std::perror("mkstemp");
            std::abort();
        }
        ::close(fd);
        return std::string(pattern);
    }();
    return path;
}

template <class Load>
void ExpectLoadOrAssetError(Load load) {
    try {
        load();
    } catch (const AssetError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const MaterialLibrary shipped =
        MaterialLibrary::Load(FACESCULPT_ASSETS_DIR "/materials/Materials.json");
    static const MatEditor::MaterialInstallerData registry;
    std::ofstream(InputFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ExpectLoadOrAssetError([] { MaterialLibrary::Load(InputFile()); });
    ExpectLoadOrAssetError([] { LoadMaterialInstaller(InputFile(), shipped); });
    ExpectLoadOrAssetError([] { LoadScenePatterns(InputFile(), registry); });
    return 0;
}
