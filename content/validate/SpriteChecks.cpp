/*
 * Checks that the sprite files named by the UI palette, the emoji lists and the flag sheet exist
 * and decode, then that nicknames refer only to flags within the sheet. The emoji and nickname
 * checks are left out when their installer does not load, while the palette and flag sprites are
 * checked in any case.
 */
#include <string>
#include <vector>

#include "content/bot/BotTemplate.h"
#include "content/uikit/UiPalette.h"
#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"
#include "content/validate/SpriteTags.h"
#include "engine/ui/gl/PngTexture.h"

namespace {

// A sprite file under Resources that must exist and decode, as the scene's preparation reads it.
void CheckSpriteFile(AssetValidation& run, const std::filesystem::path& blamed,
                     const std::string& field, const std::string& texture) {
    const std::filesystem::path file = run.Root() / "Resources" / texture;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        run.Add(blamed, field, "no sprite file " + file.string());
        return;
    }
    // The file is there, so a decoding fault is put on the sprite itself and no longer on
    // `blamed`, the place that names it.
    run.Check(file, [&] { engine::LoadPngTexture(file, texture); });
}

void CheckEmoji(AssetValidation& run, const char* field, const std::vector<std::string>& sprites) {
    const std::filesystem::path art = run.Root() / "installers" / "ArtInstaller.json";
    // An empty list gives this one fault and the loop below does nothing. With two sprites the
    // loop reports under field[0] and field[1].
    if (sprites.empty()) {
        run.Add(art, field, "expected at least one sprite: the emoji widget picks one of them");
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        CheckSpriteFile(run, art, std::string(field) + "[" + std::to_string(i) + "]", sprites[i]);
    }
}

}  // namespace

void CheckSprites(AssetValidation& run) {
    for (const engine::SpriteRef* sprite :
         {&UiPalette::CircleOnSprite(), &UiPalette::CircleOffSprite(), &UiPalette::CoinSprite(),
          &UiPalette::ButtonOffSprite()}) {
        const std::string& texture = (*sprite)->textureName;
        // The palette's names come from code, so there is no designer file to blame and a missing
        // sprite is reported under its own path.
        CheckSpriteFile(run, run.Root() / "Resources" / texture, "(file)", texture);
    }
    if (const auto& art = run.Art()) {
        CheckEmoji(run, "PositiveEmoji", art->PositiveEmoji);
        CheckEmoji(run, "NegativeEmoji", art->NegativeEmoji);
    }
    const engine::SpriteAssetRef flags = BotAssets::FlagSheet();
    for (const engine::SpriteRef& flag : flags->sprites) {
        CheckSpriteFile(run, run.Root() / "Resources" / flag->textureName, "(file)",
                        flag->textureName);
    }
    // A name label shows its nickname with the flag sheet.
    if (const auto& data = run.Data()) {
        const std::filesystem::path file = run.Root() / "installers" / "DataInstaller.json";
        for (size_t i = 0; i < data->Nicknames.size(); ++i) {
            CheckSpriteTags(run, file, "Nicknames[" + std::to_string(i) + "]", data->Nicknames[i],
                            static_cast<int>(flags->sprites.size()), "the flag sheet");
        }
    }
}
