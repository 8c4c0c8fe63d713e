#include "app/facesculpt/contact_sheet/ContactSheet.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/facesculpt/contact_sheet/SheetLabels.h"
#include "content/character_template/CharacterRig.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/SdlGlSurface.h"
#include "src/config/ConfigLoader.h"
#include "src/framework/EventManager.h"
#include "src/framework/PrefsKeys.h"
#include "src/game/LevelManager.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/staging/PreviewMaker.h"

namespace app {
namespace {

using Layout = ContactSheetLayout;

constexpr float kStep = 1.f / 60.f;
constexpr int kLabelPixels = 18;
const engine::Color kBackground{0.16f, 0.17f, 0.2f, 1.f};
const engine::Color kLabelColor{0.95f, 0.95f, 0.95f, 1.f};

// An offscreen GL context for the sheet's world, which renders through it while both live.
class OffscreenGl {
public:
    explicit OffscreenGl(std::string& error) {
        engine::GlSurfaceOptions options;
        options.width = 64;  // the faces go to render textures; the screen only hosts the context
        options.height = 64;
        options.offscreen = true;
        options.vsync = false;
        surface_ = engine::SdlGlSurface::Create(options, error);
    }
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;
    bool Ready() const { return surface_ != nullptr; }

private:
    std::unique_ptr<engine::SdlGlSurface> surface_;
};

void Copy(engine::Texture2D& sheet, const engine::RenderTexture& face, int left, int top) {
    sheet.ReadPixels(&face, 0, 0, Layout::Face, Layout::Face, left,
                     sheet.Height() - top - Layout::Face);
}

void Fill(engine::Texture2D& sheet, engine::Color color) {
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            sheet.SetPixel(x, y, color);
        }
    }
}

// Builds level `index` in a fresh level scene, as the game would after the level before it,
// and draws its two faces into its cell.
std::string DrawLevel(engine::World& world, engine::Texture2D& sheet, SheetLabels& labels,
                      int index, const std::filesystem::path& file, uint64_t seed,
                      const std::string& levelFailure) {
    world.GetPrefs().SetInt(PrefsKeys::CurrentLevel, index);
    // Each level's start shapes depend on the seed and its place only, not on the levels drawn
    // before it.
    world.GetRandom().Seed(seed + static_cast<uint64_t>(index));
    world.LoadScene(LevelScene::BuildIndex);
    world.Step(kStep);
    const engine::Ref<LevelManager> manager = LevelManager::Instance();
    const engine::Ref<engine::GameObject> character = manager ? manager->Character() : nullptr;
    if (!levelFailure.empty() || !character) {
        return file.string() + ": the level cannot be set up" +
               (levelFailure.empty() ? std::string() : ": " + levelFailure);
    }
    const CharacterRigParts& rig = character->GetComponent<CharacterRig>()->Parts();
    // The lips' guide line frames the mouth at the start; the sheet shows the face alone.
    for (const engine::Ref<engine::GameObject>& line : rig.faceLines) {
        line->SetActive(false);
    }
    PreviewMaker& previews = *rig.controller->PreviewMaker();
    previews.SavePreview(0);  // the distorted start face, as the staging renders it at the start

    const int left = (index % Layout::Columns) * Layout::CellWidth();
    const int top = (index / Layout::Columns) * Layout::CellHeight();
    labels.Draw(sheet, std::to_string(index + 1) + "  " + file.filename().string(),
                left + Layout::Gap, top + (Layout::Label - kLabelPixels) / 2, kLabelColor);
    Copy(sheet, *previews.RenderTextures()[0], left + Layout::Gap, top + Layout::Label);
    Copy(sheet, *rig.referenceTexture, left + 2 * Layout::Gap + Layout::Face, top + Layout::Label);
    return {};
}

}  // namespace

int RunContactSheet(const std::filesystem::path& out, const std::filesystem::path& assetsRoot,
                    uint64_t seed, std::ostream& err) {
    std::string error;
    OffscreenGl gl(error);
    if (!gl.Ready()) {
        err << "facesculpt: contact-sheet needs OpenGL ES 3 offscreen: " << error << "\n";
        return 1;
    }
    std::string levelFailure;
    LevelManager::SetFailureHandler([&levelFailure](const std::string& failure) {
        if (levelFailure.empty()) {
            levelFailure = failure;
        }
    });
    try {
        const std::vector<std::filesystem::path> files =
            LevelListFiles(assetsRoot / "levels" / "levels.json");
        const int levels = static_cast<int>(files.size());
        engine::Texture2D sheet(Layout::Width(levels), Layout::Height(levels), "ContactSheet");
        Fill(sheet, kBackground);
        {
            engine::WorldOptions options;  // no preference file: the store stays in memory
            options.seed = seed;
            options.resourcesRoot = LevelScene::ResourcesRoot(assetsRoot).string();
            engine::World world(options);  // its backend goes with it, before the context
            engine::Graphics::InstallBackend<engine::GlRenderBackend>();
            world.GetInput().SetScreen(720, 1280, 0.f);
            RegisterLevelScene(world, assetsRoot);
            SheetLabels labels(world.GetResources().Root(), kLabelPixels);
            for (int index = 0; index < levels && error.empty(); ++index) {
                error = DrawLevel(world, sheet, labels, index, files[index], seed, levelFailure);
            }
        }
        EventManager::Reset();
        if (error.empty()) {
            const std::vector<uint8_t> png = sheet.EncodeToPng();
            std::ofstream file(out, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(png.data()),
                       static_cast<std::streamsize>(png.size()));
            file.close();
            if (!file) {
                error = out.string() + ": cannot be written";
            } else {
                err << "facesculpt: wrote " << out.string() << " (" << levels << " levels, "
                    << sheet.Width() << "x" << sheet.Height() << ")\n";
            }
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    LevelManager::SetFailureHandler({});
    if (!error.empty()) {
        err << "facesculpt: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace app
