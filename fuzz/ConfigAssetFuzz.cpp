// Any bytes, read as a level, as each of the installers and as a state graph, either load or fail
// with an AssetError; anything else (another exception, a crash) is a fault. The loaders read
// files, so each input is written to one temporary file first.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "src/bots/StateGraphAsset.h"
#include "src/game/ConfigLoader.h"

namespace {

const std::string& InputFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/facesculpt-config-fuzz-XXXXXX";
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
        load(InputFile());
    } catch (const AssetError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(InputFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ExpectLoadOrAssetError(LoadLevel);
    ExpectLoadOrAssetError(LoadDataInstaller);
    ExpectLoadOrAssetError(LoadArtInstaller);
    ExpectLoadOrAssetError(LoadOverridesInstaller);
    ExpectLoadOrAssetError(LoadStateGraph);
    return 0;
}
