// Any bytes, read as a language's font, either render a text with letters of several scripts or
// give the reasons they do not; the glyph conversion the atlas uses runs on every glyph
// rendered, so a bitmap in any pixel mode is either converted in bounds or refused.

#include <cstddef>
#include <cstdint>

#include "engine/ui/gl/FontProbe.h"
#include "fuzz/FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(data, size);
    engine::ProbeFont(fuzz::InputFile(), "Aa Zz 09 ?! \xc3\xa9\xc3\xb1 \xd0\x96\xd1\x8f");
    return 0;
}
