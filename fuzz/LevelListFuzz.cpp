// Any bytes, read as the level list, either give the level files it names or fail with an
// AssetError, both as play reads it (the list and its levels, the first fault throws) and as
// validate does (every fault kept); anything else (another exception, a crash) is a fault.

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputFile.h"
#include "src/config/ConfigLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(data, size);
    try {
        LoadLevelList(fuzz::InputFile());
    } catch (const AssetError&) {
    }
    AssetFaults faults;
    try {
        LevelListFiles(fuzz::InputFile(), &faults);
    } catch (const AssetError&) {
    }
    return 0;
}
