// Any bytes, read as a material library, as a pattern registry (over the shipped library) and
// as the scene's pattern choices, either load or fail with an AssetError; anything else (another
// exception, a crash) is a fault. The loaders read files, so each input is written to one
// file first (FuzzInputFile.h).

#include <cstddef>
#include <cstdint>

#include "content/materials/MaterialInstallerLoader.h"
#include "content/materials/MaterialLibrary.h"
#include "content/materials/ScenePatterns.h"
#include "fuzz/FuzzInputFile.h"
#include "src/data/JsonAsset.h"

namespace {

// Both ways a loader runs: throwing at the first fault (play), and collecting every fault
// (validate).
template <class Load>
void ExpectLoadOrAssetError(Load load) {
    try {
        load(nullptr);
    } catch (const AssetError&) {
    }
    AssetFaults faults;
    try {
        load(&faults);
    } catch (const AssetError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const MaterialLibrary shipped =
        MaterialLibrary::Load(FACESCULPT_ASSETS_DIR "/materials/Materials.json");
    static const MatEditor::MaterialInstallerData registry;
    fuzz::WriteInput(data, size);
    ExpectLoadOrAssetError([](AssetFaults* faults) {
        const MaterialLibrary library = MaterialLibrary::Load(fuzz::InputFile(), faults);
        // The library as read, with the names it could not list, under the registry.
        LoadMaterialInstaller(FACESCULPT_ASSETS_DIR "/materials/MaterialInstaller.json", library,
                              faults);
    });
    ExpectLoadOrAssetError(
        [](AssetFaults* faults) { LoadMaterialInstaller(fuzz::InputFile(), shipped, faults); });
    ExpectLoadOrAssetError(
        [](AssetFaults* faults) { LoadScenePatterns(fuzz::InputFile(), registry, faults); });
    ExpectLoadOrAssetError(
        [](AssetFaults* faults) { LoadScenePatterns(fuzz::InputFile(), nullptr, faults); });
    return 0;
}
