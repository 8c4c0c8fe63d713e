// Any bytes, read as a level, as each of the installers and as a state graph, either load or fail
// with an AssetError; anything else (another exception, a crash) is a fault. The loaders read
// files, so each input is written to one file first (FuzzInputFile.h).

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputFile.h"
#include "src/bots/StateGraphAsset.h"
#include "src/config/ConfigLoader.h"

namespace {

// Both ways a loader runs: throwing at the first fault (play), and collecting every fault
// (validate).
template <class Load>
void ExpectLoadOrAssetError(Load load) {
    try {
        load(fuzz::InputFile(), nullptr);
    } catch (const AssetError&) {
    }
    AssetFaults faults;
    try {
        load(fuzz::InputFile(), &faults);
    } catch (const AssetError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(data, size);
    ExpectLoadOrAssetError([](const auto& file, AssetFaults* faults) { LoadLevel(file, faults); });
    ExpectLoadOrAssetError(
        [](const auto& file, AssetFaults* faults) { LoadDataInstaller(file, faults); });
    ExpectLoadOrAssetError(
        [](const auto& file, AssetFaults* faults) { LoadArtInstaller(file, faults); });
    ExpectLoadOrAssetError(
        [](const auto& file, AssetFaults* faults) { LoadOverridesInstaller(file, faults); });
    ExpectLoadOrAssetError([](const auto& file, AssetFaults*) { LoadStateGraph(file); });
    return 0;
}
