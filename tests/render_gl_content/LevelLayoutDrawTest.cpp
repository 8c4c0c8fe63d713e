// The level's screens drawn through the GL backend in every shipped language on five screen
// shapes, as a player meets them: the start screen, the play screen once the done button
// shows, the win screen, and in its place over the same seated face the lose screen and the
// revive screen with its countdown. On each, what the canvases draw (images by their
// rectangles, texts by their glyphs) stays on the screen, a text's glyphs stay inside its own
// rectangle, no two drawn things overlap unless one lies inside the other (a caption on its
// button) or both belong to one image that one of them covers as a layer (the countdown's
// number over its fill, on its track), and nothing drawn covers the character's face. Each
// screen is also written as a PNG to build/<preset>/layout/<language>-<shape>-<screen>.png for
// a look (the lose and revive screens on the narrowest shape only, where they are most
// crowded).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/character_template/CharacterRig.h"
#include "content/level/LevelScene.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/gl/UiFontLibrary.h"
#include "engine/ui/gl/UiGlyphAtlas.h"
#include "engine/ui/gl/UiRenderer.h"
#include "engine/ui/gl/UiTextLayout.h"
#include "src/framework/EventManager.h"
#include "src/game/GameManager.h"
#include "src/game/LevelManager.h"
#include "src/localization/LanguageManager.h"
#include "src/localization/LocalizationExtensions.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/ui/menus/GUIManager.h"
#include "src/ui/screens/EndGameWinMenu.h"
#include "tests/content/level/FaceScreenBox.h"
#include "tests/render_gl/GlFixture.h"

namespace engine::testing {
namespace {

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.name << " " << shape.width << "x" << shape.height;
}

// The codes of the shipped language files (assets/Resources/Lang), English first.
constexpr const char* kLanguages[] = {"en", "fr", "de", "ru", "es"};

constexpr float kStep = 1.f / 60.f;
constexpr float kTolerance = 1.f;        // pixels: edges that touch do not overlap
constexpr float kVisibleAlpha = 0.02f;   // fainter than this draws nothing to see
constexpr int kPlayFramesCap = 60 * 10;  // far above what the flight in and the done delay take
// The narrowest of the shapes below: the one shape the lose and revive screens are saved on.
constexpr std::string_view kNarrowestShape = "Portrait9x21";

// One thing the canvases draw and the box it fills on screen.
struct Drawn {
    const GameObject* object;
    Rect box;
    bool background;          // covers the whole screen
    std::optional<Rect> own;  // a text's own rectangle, which its glyphs stay in
    // The drawn image this image covers whole, as a layer of it (the countdown's fill over
    // its track): what else belongs to that image may lie over the layer.
    const GameObject* layerOf;
};

bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > kTolerance &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > kTolerance;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.width <= outer.x + outer.width + kTolerance &&
           inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

// The parent of `object` when it draws an image and `object`'s rectangle covers exactly the
// parent's; otherwise none.
const GameObject* LayerOf(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    if (!parent || !parent->GetGameObject().GetComponent<Image>()) {
        return nullptr;
    }
    const Rect own = object.GetComponent<RectTransform>()->ScreenRect();
    const Rect under = parent->GetGameObject().GetComponent<RectTransform>()->ScreenRect();
    return Inside(own, under) && Inside(under, own) ? &parent->GetGameObject() : nullptr;
}

// True when one of the two is a layer of an image the other belongs to: both are checked
// against that image instead.
bool OnOneLayeredImage(const Drawn& a, const Drawn& b) {
    return (a.layerOf && b.object->GetTransform().IsChildOf(a.layerOf->GetTransform())) ||
           (b.layerOf && a.object->GetTransform().IsChildOf(b.layerOf->GetTransform()));
}

Rect Bounds(const std::array<Vector2, 4>& corners) {
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* parent = object.GetTransform().Parent(); parent;
         parent = parent->Parent()) {
        path = parent->GetGameObject().Name() + "/" + path;
    }
    return path;
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
    return out.str();
}

class LevelLayoutDraw : public GlFixture,
                        public ::testing::WithParamInterface<std::tuple<const char*, ScreenShape>> {
protected:
    static const char* Language() { return std::get<0>(GetParam()); }
    static const ScreenShape& Shape() { return std::get<1>(GetParam()); }

    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFailure()) {
            return;
        }
        EventManager::Reset();
        WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(LevelScene::DefaultAssetsRoot()).string();
        scene_.emplace(options);
        // The scene's world draws its cameras and its canvases through a GL backend of its own.
        GlRenderBackend& gl = Graphics::InstallBackend<GlRenderBackend>();
        scene_->GetInput().SetScreen(Shape().width, Shape().height, 0.f);
        RegisterLevelScene(*scene_, LevelScene::DefaultAssetsRoot());
        scene_->LoadScene(LevelScene::BuildIndex);
        ui_ = std::make_unique<UiRenderer>(gl, options.resourcesRoot);
        fonts_ = std::make_unique<UiFontLibrary>(options.resourcesRoot);
        atlas_ = std::make_unique<UiGlyphAtlas>(gl.Context().lock());
        layout_ = std::make_unique<UiTextLayout>(*fonts_, *atlas_);
        Step(2);
        ChooseLanguage();
        Step();
    }
    // The scene's GL resources go before the backend does.
    void TearDown() override {
        layout_.reset();
        atlas_.reset();
        fonts_.reset();
        ui_.reset();
        scene_.reset();
        EventManager::Reset();
        GlFixture::TearDown();
    }

    // Every label of the level follows the current language, which is switched here.
    void ChooseLanguage() {
        const Ref<LanguageManager> languages = LanguageManager::Instance();
        ASSERT_TRUE(languages) << "the level has no language manager";
        ASSERT_EQ(languages->Languages().size(), std::size(kLanguages))
            << "a shipped language is missing from the table";
        const std::string code = Language();
        ASSERT_TRUE(languages->SetLanguage([&code](const LanguageManager::Language& language) {
            return language.Code == code;
        })) << code;
    }

    // Frames are stepped without drawing; a screen is drawn only when it is looked at.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene_->Step(kStep);
        }
    }
    void Tap(Vector2 at) {
        scene_->GetInput().PointerDown(at);
        Step();
        scene_->GetInput().PointerUp(at);
        Step();
    }
    void TapElement(const char* name) {
        const GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(object->GetComponent<RectTransform>()->ScreenRect().Center());
    }
    Vector2 ScreenSize() const {
        return {static_cast<float>(Shape().width), static_cast<float>(Shape().height)};
    }

    // Draws the frame and writes it to build/<preset>/layout/<shape>-<screen>.png.
    void DrawAndSave(const char* screen) {
        Graphics::RenderFrame();
        ui_->DrawCanvases(Shape().width, Shape().height);
        Texture2D image(Shape().width, Shape().height, "Screenshot");
        image.ReadPixels(nullptr, 0, 0, Shape().width, Shape().height);
        const std::filesystem::path folder =
            std::filesystem::path(FACESCULPT_BIN_DIR) / ".." / "layout";
        std::filesystem::create_directories(folder);
        const std::vector<uint8_t> png = image.EncodeToPng();
        std::ofstream(
            folder / (std::string(Language()) + "-" + Shape().name + "-" + screen + ".png"),
            std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }

    // What the canvases draw now and can be seen: images by their corners, texts by the
    // glyphs the renderer lays out in them.
    std::vector<Drawn> DrawnThings() {
        std::vector<UiDrawItem> items;
        Canvas::BuildDrawList(items);
        std::vector<Drawn> drawn;
        const Rect screen{0.f, 0.f, ScreenSize().x, ScreenSize().y};
        for (const UiDrawItem& item : items) {
            if (item.color.a < kVisibleAlpha) {
                continue;
            }
            const GameObject& object = item.graphic->GetGameObject();
            if (item.kind == UiDrawItem::Kind::Quad) {
                const Rect box = Bounds(item.corners);
                drawn.push_back({&object, box, Inside(screen, box), std::nullopt, LayerOf(object)});
            } else if (const std::optional<Rect> glyphs = TextBox(item)) {
                drawn.push_back({&object, *glyphs, false, Bounds(item.corners), nullptr});
            }
        }
        return drawn;
    }

    // The box of a label's glyphs on screen, or nothing for a label that draws none.
    std::optional<Rect> TextBox(const UiDrawItem& item) {
        const auto& label = static_cast<const TextLabel&>(*item.graphic);
        const Rect box = Bounds(item.corners);
        const float localHeight = label.GetRectTransform()->LocalRect().height;
        const float pixelScale = localHeight > 0.f ? box.height / localHeight : 1.f;
        layout_->Layout(label, {box.width, box.height}, pixelScale, quads_);
        if (quads_.empty()) {
            return std::nullopt;
        }
        Rect ink = quads_.front().rect;
        for (const UiTextQuad& quad : quads_) {
            ink = Bounds({quad.rect.Min(), quad.rect.Max(), Vector2{ink.x, ink.y},
                          Vector2{ink.x + ink.width, ink.y + ink.height}});
        }
        ink.x += box.x;
        ink.y += box.y;
        return ink;
    }

    Rect Face() const {
        const CharacterRigParts& rig =
            LevelManager::Instance()->Character()->GetComponent<CharacterRig>()->Parts();
        bool inFront = false;
        const Rect face = level_test::FaceScreenBox(*rig.face, inFront);
        EXPECT_TRUE(inFront) << "the face is behind the camera";
        return face;
    }

    // Everything drawn is on the screen; two drawn things overlap only when one belongs to
    // the other, and then it lies inside it; nothing drawn covers the face.
    void ExpectLaidOut(const char* screen) {
        DrawAndSave(screen);
        ExpectLaidOutUndrawn(screen);
    }
    // The same checks without a picture of the screen, where one adds nothing to look at.
    void ExpectLaidOutUndrawn(const std::string& screen) {
        SCOPED_TRACE(std::string(Language()) + ", " + Shape().name + ", " + screen + " screen");
        const std::vector<Drawn> drawn = DrawnThings();
        ASSERT_FALSE(drawn.empty());
        const Rect face = Face();
        const Rect whole{0.f, 0.f, ScreenSize().x, ScreenSize().y};
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& a = drawn[i];
            EXPECT_TRUE(Inside(a.box, whole))
                << PathOf(*a.object) << " " << Describe(a.box) << " leaves the screen";
            if (a.own) {
                EXPECT_TRUE(Inside(a.box, *a.own))
                    << PathOf(*a.object) << " \"" << a.object->GetComponent<TextLabel>()->Text()
                    << "\" " << Describe(a.box) << " runs past its rectangle " << Describe(*a.own);
            }
            EXPECT_FALSE(Overlap(a.box, face)) << PathOf(*a.object) << " " << Describe(a.box)
                                               << " covers the face " << Describe(face);
            for (size_t j = i + 1; j < drawn.size() && !a.background; ++j) {
                const Drawn& b = drawn[j];
                if (b.background || OnOneLayeredImage(a, b)) {
                    continue;
                }
                if (b.object->GetTransform().IsChildOf(a.object->GetTransform())) {
                    EXPECT_TRUE(Inside(b.box, a.box)) << PathOf(*b.object) << " " << Describe(b.box)
                                                      << " sticks out of " << Describe(a.box);
                } else if (a.object->GetTransform().IsChildOf(b.object->GetTransform())) {
                    EXPECT_TRUE(Inside(a.box, b.box)) << PathOf(*a.object) << " " << Describe(a.box)
                                                      << " sticks out of " << Describe(b.box);
                } else {
                    EXPECT_FALSE(Overlap(a.box, b.box))
                        << PathOf(*a.object) << " " << Describe(a.box) << " overlaps "
                        << PathOf(*b.object) << " " << Describe(b.box);
                }
            }
        }
    }

    std::optional<World> scene_;

private:
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<UiFontLibrary> fonts_;
    std::unique_ptr<UiGlyphAtlas> atlas_;
    std::unique_ptr<UiTextLayout> layout_;
    std::vector<UiTextQuad> quads_;
};

TEST_P(LevelLayoutDraw, ScreensFitWithoutOverlapsAndLeaveTheFaceInSight) {
    ExpectLaidOut("start");

    Tap(ScreenSize() * Vector2(0.5f, 0.55f));  // the start area, clear of every control
    // Find sees active objects only: the done button is found once it shows.
    for (int frame = 0; frame < kPlayFramesCap && !GameObject::Find("DoneButton"); ++frame) {
        Step();
    }
    ASSERT_NE(GameObject::Find("DoneButton"), nullptr) << "the done button never showed";
    Step(2);  // its caption is translated when it starts
    ExpectLaidOut("play");

    TapElement("DoneButton");
    for (int frame = 0; frame < kPlayFramesCap && !GameManager::Instance()->Status().win; ++frame) {
        Step();
    }
    ASSERT_TRUE(GameManager::Instance()->Status().win) << "the level did not end";
    Step(2);
    ExpectLaidOut("win");

    // The title is picked at random: each one the screen can show gets its turn.
    const GameObject* win = GameObject::Find("EndGameWinMenu");
    ASSERT_NE(win, nullptr);
    const Transform* title = win->GetTransform().Find("Title");
    ASSERT_NE(title, nullptr);
    auto* titleLabel = title->GetGameObject().GetComponent<TextLabel>();
    ASSERT_NE(titleLabel, nullptr);
    const std::string shown = titleLabel->Text();
    for (int n = 0; n < win->GetComponent<EndGameWinMenu>()->TextCount() - 1; ++n) {
        const std::string text = Extensions::Localize("ui.win" + std::to_string(n));
        if (text != shown) {
            titleLabel->SetText(text);
            ExpectLaidOutUndrawn("win with title " + std::to_string(n));
        }
    }

    // The other end screens, each opened by its name as the level's end opens the win screen,
    // in the win screen's place over the same seated face.
    struct EndScreen {
        const char* screen;
        const char* menu;
    };
    const char* openMenu = "EndGameWinMenu";
    for (const EndScreen& end :
         {EndScreen{"lose", "EndGameLoseMenu"}, EndScreen{"revive", "ReviveMenu"}}) {
        ASSERT_TRUE(Menus::GUIManager::Close(openMenu)) << openMenu;
        Menus::GUIManager::Open(end.menu);
        openMenu = end.menu;
        Step(2);  // its texts are translated when it starts
        ASSERT_NE(GameObject::Find(end.menu), nullptr) << end.menu << " did not open";
        if (Shape().name == kNarrowestShape) {
            ExpectLaidOut(end.screen);
        } else {
            ExpectLaidOutUndrawn(end.screen);
        }
    }
}

// Every language on every shape: 25 short cases, run in parallel by ctest.
INSTANTIATE_TEST_SUITE_P(
    LanguagesAndShapes, LevelLayoutDraw,
    ::testing::Combine(::testing::ValuesIn(kLanguages),
                       ::testing::Values(ScreenShape{"Portrait9x16", 1080, 1920},
                                         ScreenShape{"Portrait9x19_5", 720, 1560},
                                         ScreenShape{"Portrait9x21", 720, 1680},
                                         ScreenShape{"Tablet3x4", 960, 1280},
                                         ScreenShape{"Landscape16x9", 1280, 720})),
    [](const ::testing::TestParamInfo<LevelLayoutDraw::ParamType>& info) {
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace engine::testing
