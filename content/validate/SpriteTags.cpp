/*
 * Splits the text into runs with the tag parser and reports sprite runs whose index is at or past
 * the sheet's size. Indexes count from zero: with 5 sprites, 4 passes and 5 is a fault. The same
 * bad tag twice in one text leaves one fault, as the fault list drops equal entries.
 */
#include "content/validate/SpriteTags.h"

#include <vector>

#include "content/validate/AssetValidation.h"
#include "engine/ui/SpriteTagParser.h"

void CheckSpriteTags(AssetValidation& run, const std::filesystem::path& file,
                     const std::string& field, std::string_view text, int sheetSize,
                     std::string_view sheetName) {
    std::vector<engine::TextRun> runs;
    engine::SpriteTagParser::Parse(text, runs);
    for (const engine::TextRun& piece : runs) {
        if (piece.kind == engine::TextRun::Kind::Sprite && piece.spriteIndex >= sheetSize) {
            run.Add(file, field,
                    "<sprite=" + std::to_string(piece.spriteIndex) + "> is past " +
                        std::string(sheetName) + " (" + std::to_string(sheetSize) +
                        " sprite(s)): it would show nothing");
        }
    }
}
