// The canvases drawn over the screen: text through FreeType, inline sprites, images.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSceneTexts.h"
#include "engine/ui/gl/UiRenderer.h"
#include "tests/render_gl/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

struct Box {
    int x, y, width, height;
    bool Contains(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

class UiDraw : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        world.GetInput().SetScreen(kWidth, kHeight, 0.f);
        world.Step(1.f / 60.f);
        root_ = temp_.Path() / "resources";
        std::filesystem::create_directories(root_);
        ui_ = std::make_unique<UiRenderer>(Backend(), root_);
        canvas_ = &RectTransform::CreateObject("Canvas");
        canvas_->GetGameObject().AddComponent<Canvas>();
    }
    void TearDown() override {
        ui_.reset();
        std::filesystem::remove_all(root_);
        GlFixture::TearDown();
    }

    // An element at `box` pixels from the screen's lower-left corner.
    template <class T>
    T& Add(const Box& box) {
        RectTransform& rect = RectTransform::CreateObject("Element", &canvas_->GetTransform());
        rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect.SetPivot({0.f, 0.f});
        rect.SetSizeDelta(Vector2(box.width, box.height));
        rect.SetAnchoredPosition(Vector2(box.x, box.y));
        return rect.GetGameObject().AddComponent<T>();
    }

    Pixels Draw() {
        ui_->DrawCanvases(kWidth, kHeight);
        return Read(nullptr, kWidth, kHeight);
    }

    // What one Draw sent to the GPU.
    RenderStats DrawCounted(Pixels& image) {
        const RenderStats before = Backend().Stats();
        ui_->DrawCanvases(kWidth, kHeight);
        const RenderStats during = Backend().Stats().Since(before);
        image = Read(nullptr, kWidth, kHeight);
        return during;
    }

    engine::testing::TempDir temp_;
    std::filesystem::path root_;
    std::unique_ptr<UiRenderer> ui_;
    RectTransform* canvas_ = nullptr;
};

// Pixels brighter than black in a channel, inside and outside `box`.
void CountLit(const Pixels& image, const Box& box, int channel, int& inside, int& outside) {
    inside = outside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y)[channel] > 64) {
                ++(box.Contains(x, y) ? inside : outside);
            }
        }
    }
}

TEST_F(UiDraw, TextDrawsPixelsInItsRectAndNowhereElse) {
    const Box box{20, 30, 160, 40};
    TextLabel& label = Add<TextLabel>(box);
    label.SetText("facesculpt");
    label.SetFontSize(24.f);
    label.SetAlignment(TextAlignment::Center);
    int inside = 0;
    int outside = 0;
    CountLit(Draw(), box, 0, inside, outside);
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);

    label.SetText("");
    CountLit(Draw(), box, 0, inside, outside);
    EXPECT_EQ(inside, 0);
}

TEST_F(UiDraw, TextFollowsItsAlignmentAndWrapsAtSpaces) {
    const Box box{10, 10, 180, 80};
    TextLabel& label = Add<TextLabel>(box);
    label.SetFontSize(20.f);
    label.SetText("ab");
    auto litColumns = [&](const Pixels& image, int& first, int& last) {
        first = kWidth;
        last = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (image.At(x, y)[0] > 64) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
    };
    int first = 0;
    int last = 0;
    label.SetAlignment(TextAlignment::TopLeft);
    litColumns(Draw(), first, last);
    EXPECT_LT(first, box.x + 5);
    label.SetAlignment(TextAlignment::BottomRight);
    litColumns(Draw(), first, last);
    EXPECT_GT(last, box.x + box.width - 5);

    // Too long for one line: the words stack, so the text is taller than one line.
    label.SetAlignment(TextAlignment::TopLeft);
    label.SetText("wrap these words over lines");
    const Pixels wrapped = Draw();
    int lowest = kHeight;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (wrapped.At(x, y)[0] > 64) {
                lowest = std::min(lowest, y);
            }
        }
    }
    EXPECT_LT(lowest, box.y + box.height - 2 * 24);
}

// The fit rule: a text too big for its rectangle is drawn smaller, down to the label's
// minimum size; a text that fits looks exactly as without the rule.
TEST_F(UiDraw, ATextThatDoesNotFitShrinksDownToItsMinimumSize) {
    const Box box{20, 35, 160, 30};
    TextLabel& label = Add<TextLabel>(box);
    label.SetFontSize(24.f);
    label.SetAlignment(TextAlignment::Center);
    label.SetText("fits");
    const std::vector<uint8_t> plain = Draw().rgba;
    label.SetMinFontSize(12.f);
    EXPECT_EQ(Draw().rgba, plain);

    struct Case {
        const char* text;
        float minSize;
        bool spills;
    };
    const Case cases[] = {
        {"two words that wrap", 12.f, false},  // two lines at full size: taller than the box
        {"Unbreakablelongword", 12.f, false},  // at full size the word is split inside
        {"two words that wrap", 0.f, true},    // no fit rule
        {"two words that wrap", 24.f, true},   // a minimum at the size: no fit rule either
        {"a text far too long for the box even at its minimum", 20.f, true},
    };
    for (const Case& c : cases) {
        label.SetText(c.text);
        label.SetMinFontSize(c.minSize);
        int inside = 0;
        int outside = 0;
        CountLit(Draw(), box, 0, inside, outside);
        EXPECT_GT(inside, 100) << c.text << ", at least " << c.minSize;
        EXPECT_EQ(outside > 0, c.spills) << c.text << ", at least " << c.minSize;
    }
    EXPECT_THROW(label.SetMinFontSize(-1.f), std::invalid_argument);
    EXPECT_THROW(label.SetMinFontSize(NAN), std::invalid_argument);
}

TEST_F(UiDraw, SpriteTagsDrawTheirSpriteInline) {
    auto red = std::make_shared<Texture2D>(1, 1, "Red");
    red->SetPixel(0, 0, Color::Red());
    Graphics::SetNamedTexture("TestRed", red);
    const Box box{20, 20, 160, 60};
    TextLabel& label = Add<TextLabel>(box);
    label.SetFontSize(20.f);
    label.SetColor({0.f, 0.f, 1.f, 1.f});  // the text blue, the sprite its own red
    label.SetSpriteAsset(std::make_shared<const UiSpriteAsset>(
        UiSpriteAsset{"Icons", {MakeSprite("Dot", "TestRed", {10.f, 10.f})}}));
    label.SetText("x <sprite=0> <sprite=7>");
    int redInside = 0;
    int redOutside = 0;
    const Pixels image = Draw();
    CountLit(image, box, 0, redInside, redOutside);
    EXPECT_GT(redInside, 100);  // one square about the font's height; index 7 draws nothing
    EXPECT_LT(redInside, 30 * 30);
    EXPECT_EQ(redOutside, 0);
    Graphics::SetNamedTexture("TestRed", nullptr);
}

TEST_F(UiDraw, ImagesShowTheirFillAndTheirSpritesTexture) {
    Image& bar = Add<Image>({0, 0, 100, 50});
    bar.SetColor(Color::Blue());
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.5f);

    // A PNG file under the resources root: green at the bottom, red at the top.
    Texture2D file(1, 2);
    file.SetPixel(0, 0, Color::Green());
    file.SetPixel(0, 1, Color::Red());
    const std::vector<uint8_t> png = file.EncodeToPng();
    std::ofstream(root_ / "tex.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Image& picture = Add<Image>({120, 0, 80, 100});
    picture.SetSprite(MakeSprite("Picture", "tex.png", {1.f, 2.f}));

    const Pixels image = Draw();
    EXPECT_TRUE(PixelNear(image, 25, 25, Color::Blue()));
    EXPECT_TRUE(PixelNear(image, 75, 25, Color::Black()));
    EXPECT_TRUE(PixelNear(image, 160, 5, Color::Green()));
    EXPECT_TRUE(PixelNear(image, 160, 95, Color::Red()));

    LogCapture log;
    picture.SetSprite(MakeSprite("Missing", "missing.png", {1.f, 1.f}));
    EXPECT_TRUE(PixelNear(Draw(), 160, 50, Color::White()));
    Draw();
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "missing.png"));
}

// Bytes of the vertices of this many quads (two triangles of 32-byte vertices).
constexpr uint64_t QuadBytes(int quads) {
    return static_cast<uint64_t>(quads) * 6 * 32;
}

TEST_F(UiDraw, AStaticScreenUploadsNothingAndAChangeUploadsOnlyWhatDiffers) {
    Image& panel = Add<Image>({0, 0, 100, 50});
    panel.SetColor(Color::Blue());
    TextLabel& label = Add<TextLabel>({110, 10, 80, 40});
    label.SetText("ab");
    Pixels first;
    EXPECT_GT(DrawCounted(first).uploadedBytes, QuadBytes(3));  // the glyphs too

    Pixels again;
    const RenderStats still = DrawCounted(again);
    EXPECT_EQ(still.uploadedBytes, 0u);
    EXPECT_EQ(still.drawCalls, 2u);  // the panel, then the glyphs
    EXPECT_EQ(still.redundantStateChanges, 0u);
    EXPECT_EQ(first.rgba, again.rgba);

    const struct Case {
        const char* change;
        std::function<void()> apply;
        uint64_t most;  // uploaded by the next draw: some, and at most this
    } cases[] = {
        {"a colour", [&] { panel.SetColor(Color::Green()); }, QuadBytes(1)},
        {"a fill",
         [&] {
             panel.SetType(ImageType::Filled);
             panel.SetFillAmount(0.5f);
         },
         QuadBytes(1)},
        {"a text of glyphs already made", [&] { label.SetText("ba"); }, QuadBytes(2)},
        {"a place",
         [&] {
             panel.GetTransform().Translate({0.f, 5.f, 0.f});
         },
         QuadBytes(1)},
        // A pulsing label stretches the glyphs it has instead of making larger ones.
        {"a label's scale", [&] { label.GetTransform().SetLocalScale(Vector3(1.1f)); },
         QuadBytes(2)},
        {"nothing", [] {}, 0},
    };
    for (const Case& c : cases) {
        c.apply();
        Pixels image;
        const uint64_t bytes = DrawCounted(image).uploadedBytes;
        EXPECT_LE(bytes, c.most) << c.change;
        EXPECT_EQ(bytes > 0, c.most > 0) << c.change;
    }
}

// A bitmap font renders 1-bit glyphs, eight pixels to a byte: each is drawn as its bits say.
TEST_F(UiDraw, ABitmapFontsOneBitGlyphsDrawAsTheirBits) {
    std::filesystem::create_directories(root_ / "Fonts");
    std::filesystem::copy_file(FACESCULPT_SOURCE_DIR "/tests/fixtures/fonts/OneBit.bdf",
                               root_ / "Fonts" / "OneBit.ttf");
    const Box box{20, 30, 160, 40};
    TextLabel& label = Add<TextLabel>(box);
    label.SetFont(MakeFont("OneBit", "Fonts/OneBit.ttf"));
    label.SetFontSize(8.f);
    label.SetText("AAAA");
    int inside = 0;
    int outside = 0;
    CountLit(Draw(), box, 0, inside, outside);
    // 20 of the 64 bits of the fixture's 'A' are set; filtering may spread or dim a few.
    EXPECT_GE(inside, 4 * 15);
    EXPECT_LE(inside, 4 * 30);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiDraw, APreparedSceneMakesNoGlyphInItsFrames) {
    TextLabel& label = Add<TextLabel>({10, 10, 180, 60});
    label.SetText("Hi");
    UiSceneTexts::Set({"Zoë"}, nullptr);  // what the language may show later
    Backend().PrepareScene();
    Pixels image;
    EXPECT_EQ(DrawCounted(image).uploadedBytes, QuadBytes(2));  // the vertices only
    label.SetText("Zoë");
    EXPECT_EQ(DrawCounted(image).uploadedBytes, QuadBytes(3));
    // A glyph nobody announced is made when it first shows.
    label.SetText("Zoë!");
    EXPECT_GT(DrawCounted(image).uploadedBytes, QuadBytes(1));
    UiSceneTexts::Set({}, nullptr);
}

}  // namespace
}  // namespace engine::testing
