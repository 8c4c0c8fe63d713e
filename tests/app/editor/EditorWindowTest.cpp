// The editor's window drawn through the GL backend headless, as the desktop shows it: the
// panel beside the level scene, the level's two faces, a refused edit's fault beside its field,
// and a play-test from the start screen and back. Each screen is also written as a PNG into the
// build's bin folder for a look.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/facesculpt/editor/model/LevelEdits.h"
#include "app/facesculpt/editor/model/MaterialEdits.h"
#include "app/facesculpt/editor/window/EditorPanel.h"
#include "app/facesculpt/editor/window/EditorScene.h"
#include "app/facesculpt/editor/window/EditorSession.h"
#include "app/facesculpt/editor/window/FacePreview.h"
#include "app/facesculpt/editor/window/RunEditor.h"
#include "app/host/FrameOutput.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/SdlGlSurface.h"
#include "src/framework/EventManager.h"
#include "src/game/LevelManager.h"
#include "tests/content/validate/AssetsCopy.h"
#include "tests/support/LogCapture.h"

namespace app {
namespace {

constexpr int kWidth = kEditorWidth;
constexpr int kHeight = kEditorHeight;

struct Screen {
    std::vector<uint8_t> rgba;  // bottom row first

    const uint8_t* At(int x, int yFromTop) const {
        return rgba.data() + (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + x) * 4;
    }
    // Pixels of the box (origin top left) where `match` holds.
    template <class Match>
    int Count(int x0, int y0, int x1, int y1, Match match) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += match(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

class EditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        engine::GlSurfaceOptions surface;
        surface.width = kWidth;
        surface.height = kHeight;
        surface.offscreen = true;
        surface.vsync = false;
        std::unique_ptr<engine::SdlGlSurface> gl = engine::SdlGlSurface::Create(surface, error);
        if (!gl) {
            const char* ci = std::getenv("CI");
            if (ci && std::string(ci) == "true") {
                FAIL() << "no GL context under CI: " << error;
            }
            GTEST_SKIP() << "no GL context: " << error;
        }
        BeforeOpening(assets_.Root());
        engine::WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(assets_.Root()).string();
        world_ = std::make_unique<engine::World>(options);
        world_->GetInput().SetScreen(kWidth, kHeight, 0.f);
        output_ = std::make_unique<FrameOutput>(std::move(gl), options.resourcesRoot,
                                                ScreenshotRequest{});
        output_->AttachGui(world_->Service<engine::ImmediateGui>());
        world_->SetRenderCallback([this] { output_->Render(); });
        session_ = std::make_unique<EditorSession>(*world_, assets_.Root());
        RegisterEditorScene(*world_, *session_);
        engine::GameObject& panel = engine::GameObject::Create("EditorPanel");
        panel.DontDestroyOnLoad();
        panel.AddComponent<EditorPanel>().SetSession(session_.get());
    }
    void TearDown() override {
        output_.reset();
        world_.reset();
        session_.reset();
        EventManager::Reset();
    }

    // What a case does to the assets before the editor opens them.
    virtual void BeforeOpening(const std::filesystem::path&) {}

    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world_->Step(1.f / 60.f);
        }
    }
    // The screen's pixels, also written as `name` into the build's bin folder.
    static Screen Shot(const char* name) {
        engine::Texture2D image(kWidth, kHeight);
        image.ReadPixels(nullptr, 0, 0, kWidth, kHeight);
        const std::vector<uint8_t> png = image.EncodeToPng();
        std::ofstream(std::string(FACESCULPT_BIN_DIR) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<long>(png.size()));
        const std::span<const uint8_t> raw = image.RawPixels();
        return {std::vector<uint8_t>(raw.begin(), raw.end())};
    }

    engine::testing::AssetsCopy assets_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<FrameOutput> output_;
    std::unique_ptr<EditorSession> session_;
};

bool Dark(const uint8_t* p) {
    return p[0] < 60 && p[1] < 60 && p[2] < 70;
}
bool FaultRed(const uint8_t* p) {
    return p[0] > 200 && p[1] < 130 && p[2] < 120;
}
// The faces' frames are the UI's panel white; the faces are skin and eyes inside them.
bool Skin(const uint8_t* p) {
    return p[0] > 170 && p[1] > 110 && p[1] < 215 && p[2] < 190 && p[0] > p[2] + 30;
}

TEST_F(EditorWindow, ShowsTheLevelBesideItsFacesAndAFaultBesideItsField) {
    session_->SelectLevel(7);  // Level8: not standard, every target 0 or 100
    Steps(4);
    const Screen level = Shot("editor_level.png");
    // The panel is ImGui's dark window at the left; the scene's sky and floor at its right.
    EXPECT_GT(level.Count(20, 60, 440, 780, Dark), 150000);
    EXPECT_LT(level.Count(500, 300, 900, 700, Dark), 20000);
    // The two faces at the top right, each inside its frame.
    const int faceTop = 60;
    const int faceBottom = faceTop + 180;
    EXPECT_GT(level.Count(kWidth - 330, faceTop, kWidth - 170, faceBottom, Skin), 2000)
        << "the start face";
    EXPECT_GT(level.Count(kWidth - 165, faceTop, kWidth - 5, faceBottom, Skin), 2000)
        << "the target face";
    EXPECT_EQ(level.Count(0, 0, 480, kHeight, FaultRed), 0);

    // A weight between 0 and 100 on a level that is not standard: refused, shown in red.
    session_->Apply(
        [](EditorModel& model) { SetTargetWeight(model, 7, 0, WeightAxis::Width, 50.f); });
    EXPECT_FALSE(session_->FaultOf("levels/Level8.json", "blendShapes[0].width").empty());
    Steps(3);
    const Screen refused = Shot("editor_fault.png");
    EXPECT_GT(refused.Count(0, 0, 480, kHeight, FaultRed), 200);
    EXPECT_TRUE(session_->Model().Unsaved().empty());
}

// The panel's own widgets drive the session: a press on a level of the list shows it, a drag
// of a slider edits the shown level as one undo step. (Positions as the screenshots show them.)
TEST_F(EditorWindow, PressesAndDragsOnThePanelEdit) {
    session_->SelectLevel(0);
    Steps(3);
    engine::Input& input = world_->GetInput();
    const auto at = [](float x, float yFromTop) { return glm::vec2(x, kHeight - yFromTop); };
    input.PointerDown(at(115.f, 410.f));  // the lips' width, at 30
    Steps(1);
    input.PointerMove(at(300.f, 410.f));
    Steps(1);
    input.PointerUp(at(300.f, 410.f));
    Steps(2);
    const auto lipsWidth = [this] {
        return session_->Model().File("levels/Level1.json")["blendShapes"][0]["width"].get<float>();
    };
    const float dragged = lipsWidth();
    EXPECT_GT(dragged, 60.f);
    EXPECT_EQ(session_->Model().Unsaved(), std::vector<std::string>{"levels/Level1.json"});
    // A second drag of the same slider is a second undo step.
    input.PointerDown(at(300.f, 410.f));
    Steps(1);
    input.PointerMove(at(200.f, 410.f));
    Steps(1);
    input.PointerUp(at(200.f, 410.f));
    Steps(2);
    EXPECT_LT(lipsWidth(), dragged);
    session_->Undo();
    EXPECT_FLOAT_EQ(lipsWidth(), dragged);
    session_->Undo();
    EXPECT_FLOAT_EQ(lipsWidth(), 30.f);
    EXPECT_FALSE(session_->Model().CanUndo());

    input.PointerDown(at(180.f, 118.f));  // "Level3" in the list
    Steps(1);
    input.PointerUp(at(180.f, 118.f));
    Steps(2);
    EXPECT_EQ(session_->Level(), 2);
}

// A look edited in the panel is the scene's look at once: level 1's pattern from Day to
// Studio turns the green backdrop grey, and a colour of the library recolours it again.
TEST_F(EditorWindow, LooksChangeTheSceneLive) {
    session_->SelectLevel(0);
    Steps(3);
    const auto backdrop = [](const Screen& screen) {
        const uint8_t* p = screen.At(1100, 260);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const std::array<int, 3> day = backdrop(Shot("editor_day.png"));
    EXPECT_GT(day[1], day[0] + 30) << "the day backdrop is green";

    session_->Apply([](EditorModel& model) { SetScenePattern(model, 0, 2); });
    // The panel scrolled down to the looks, for the picture.
    world_->GetInput().PointerMove({430.f, 700.f});
    Steps(1);
    world_->Service<engine::ImmediateGui>().AddWheel(-9.f);
    Steps(3);
    const std::array<int, 3> studio = backdrop(Shot("editor_looks.png"));
    EXPECT_LT(std::abs(studio[1] - studio[0]), 20) << "the studio backdrop is grey";

    const std::vector<std::string> materials = MaterialNames(session_->Model());
    const int backdropStudio = static_cast<int>(
        std::find(materials.begin(), materials.end(), "BackdropStudio") - materials.begin());
    session_->Apply([backdropStudio](EditorModel& model) {
        SetMaterialColor(model, backdropStudio, 0, {0.9f, 0.1f, 0.1f});
    });
    world_->Service<engine::ImmediateGui>().AddWheel(-60.f);  // down to the overrides
    Steps(3);
    const std::array<int, 3> red = backdrop(Shot("editor_recoloured.png"));
    EXPECT_GT(red[0], red[1] + 80) << "the recoloured backdrop is red";
}

TEST_F(EditorWindow, PlayTestsFromTheStartScreenAndComesBack) {
    session_->SelectLevel(2);
    Steps(3);
    session_->StartPlayTest();
    Steps(3);
    const Screen playing = Shot("editor_playtest.png");
    // Only the small window of the way back: the scene fills the left side too.
    EXPECT_LT(playing.Count(20, 120, 440, 780, Dark), 50000);
    ASSERT_TRUE(LevelManager::Instance());
    EXPECT_EQ(LevelManager::Instance()->PlayedLevel(), 2);
    EXPECT_EQ(engine::GameObject::Find("FacePreview"), nullptr);

    session_->EndPlayTest();
    Steps(3);
    EXPECT_EQ(session_->Level(), 2);
    EXPECT_NE(engine::GameObject::Find("FacePreview"), nullptr);
    EXPECT_GT(Shot("editor_back.png").Count(20, 60, 440, 780, Dark), 150000);
}

// A list that names a file that is not there: the editor opens, says so beside the list and
// at the level, and the level is removed from the list in the editor; then the scene builds.
class EditorWindowOverABrokenList : public EditorWindow {
protected:
    void BeforeOpening(const std::filesystem::path& assetsRoot) override {
        const std::filesystem::path list = assetsRoot / "levels" / "levels.json";
        DesignerJson levels = DesignerJson::parse(engine::testing::ReadBytes(list.string()));
        levels["levels"][0] = "Nope.json";
        std::ofstream(list) << FormatDesignerJson(levels);
    }
};

TEST_F(EditorWindowOverABrokenList, OpensShowsTheFaultAndMendsIt) {
    engine::testing::LogCapture log;
    session_->SelectLevel(0);
    Steps(3);
    EXPECT_FALSE(session_->FaultOf("levels/levels.json", "levels[0]").empty());
    EXPECT_FALSE(log.Contains(engine::LogType::Exception, "immediate GUI"))
        << "the panel failed to draw";
    EXPECT_GT(Shot("editor_broken_list.png").Count(0, 0, 480, kHeight, FaultRed), 200);

    session_->Apply([](EditorModel& model) { RemoveLevel(model, 0); });
    Steps(3);
    EXPECT_TRUE(session_->Faults().empty());
    ASSERT_TRUE(LevelManager::Instance());
    EXPECT_TRUE(LevelManager::Instance()->Character());
}

}  // namespace
}  // namespace app
