// Any bytes either read as a character that fits the face layout or fail with an AssetError;
// nothing else escapes and nothing crashes. Seed it with the shipped character, e.g.
//   fuzz_gltf_character -max_len=2000000 corpus/ assets/characters/

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "content/character/CharacterLayout.h"
#include "content/character/CharacterModel.h"
#include "src/data/JsonAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        CharacterModel model = ParseCharacterModel(bytes, "fuzz.gltf");
        if (model.face.mesh->BlendShapeCount() != CharacterLayout::BlendShapeCount ||
            model.zones.size() != CharacterLayout::ZoneParts.size() ||
            model.faceLines.size() != CharacterLayout::FaceLineCount) {
            std::fprintf(stderr, "a character that does not fit the layout was accepted\n");
            std::abort();
        }
    } catch (const AssetError&) {
        // rejected with a reason: fine
    }
    return 0;
}
