// Any bytes, read as a UI sprite, either give a texture no larger than the limit or fail with a
// std::runtime_error naming why; nothing else escapes, nothing crashes, and no header makes the
// loader allocate past the limit (libFuzzer's -rss_limit_mb catches that).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/render/Texture2D.h"
#include "engine/ui/gl/PngTexture.h"
#include "fuzz/FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(data, size);
    try {
        const auto texture = engine::LoadPngTexture(fuzz::InputFile(), "fuzz");
        if (texture->Width() > static_cast<int>(engine::PngLimits::MaxSide) ||
            texture->Height() > static_cast<int>(engine::PngLimits::MaxSide)) {
            std::fprintf(stderr, "a sprite past the size limit was accepted\n");
            std::abort();
        }
    } catch (const std::runtime_error&) {
        // refused with a reason: fine
    }
    return 0;
}
