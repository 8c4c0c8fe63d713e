// The built-in character, drawn by its preview camera through the GL backend: a part's blend
// shape changes the picture where that part is on the screen, and nowhere far from it.

#include <algorithm>
#include <memory>

#include "content/character/CharacterModel.h"
#include "content/character_template/CharacterRig.h"
#include "content/character_template/CharacterTemplate.h"
#include "content/level/LevelScene.h"
#include "engine/physics/BoxCollider.h"
#include "src/framework/EventManager.h"
#include "src/sculpting/BlendInteraction.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/staging/PreviewMaker.h"
#include "tests/render_gl/GlFixture.h"

namespace engine::testing {
namespace {

// One side of the square picture. The render texture, the empty state of PixelBox and the pixel
// loops all use it, so they cover the same grid.
constexpr int kSize = 160;
constexpr int kLipsWidthShape = 0;  // part 0's width
constexpr int kMargin = 4;          // pixels around the zone's box that still count as near it

// A screen rectangle in pixels: [minX, maxX] x [minY, maxY].
struct PixelBox {
    // Starts inside out, so the first on-screen point sets all four sides, and a box with no
    // points contains no pixel even with kMargin added.
    int minX = kSize;
    int minY = kSize;
    int maxX = -1;
    int maxY = -1;

    void Add(Vector3 screen) {
        minX = std::min(minX, static_cast<int>(screen.x));
        minY = std::min(minY, static_cast<int>(screen.y));
        maxX = std::max(maxX, static_cast<int>(screen.x));
        maxY = std::max(maxY, static_cast<int>(screen.y));
    }
    bool Contains(int x, int y, int margin) const {
        return x >= minX - margin && x <= maxX + margin && y >= minY - margin && y <= maxY + margin;
    }
};

// The eight corners of the zone's box, as `camera` sees them.
PixelBox OnScreen(const Camera& camera, const BoxCollider& zone) {
    const Bounds bounds = zone.Bounds();
    PixelBox box;
    for (float x : {-1.f, 1.f}) {
        for (float y : {-1.f, 1.f}) {
            for (float z : {-1.f, 1.f}) {
                // Signs of -1 and 1 step from the centre to each corner. All eight are needed
                // because, depending on the view, any of them can be outermost on screen.
                const Vector3 corner = bounds.center + bounds.extents * Vector3(x, y, z);
                box.Add(camera.WorldToScreenPoint(corner));
            }
        }
    }
    return box;
}

class CharacterMorphDraw : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before anything is built.
        if (IsSkipped() || HasFailure()) {
            return;
        }
        EventManager::Reset();
        GameObject::Create("Light").AddComponent<Light>();
        const auto model = std::make_shared<const CharacterModel>(
            LoadCharacterModel(LevelScene::DefaultAssetsRoot() / "characters" / "Character.gltf"));
        const Template character = CharacterTemplate::Make(model);
        // Points into the instantiated character's component and owns nothing, so it is usable
        // only while that character exists.
        rig_ = &character.Instantiate().GetComponent<CharacterRig>()->Parts();
        camera_ = rig_->controller->PreviewMaker()->Camera().Get();
        camera_->GetGameObject().SetActive(true);
        camera_->SetTargetTexture(std::make_shared<RenderTexture>(kSize, kSize, 24, "Face"));
    }
    // Runs after a skipped SetUp too, so it must not rely on rig_ or camera_ being set.
    void TearDown() override {
        EventManager::Reset();
        GlFixture::TearDown();
    }

    const CharacterRigParts* rig_ = nullptr;
    Camera* camera_ = nullptr;
};

TEST_F(CharacterMorphDraw, TheLipsWidthChangesTheLipsAndNothingFarFromThem) {
    const BlendInteraction& lips = *rig_->zones.at(0);
    ASSERT_EQ(lips.Index(), 0);
    const PixelBox near = OnScreen(*camera_, *lips.GetComponent<BoxCollider>());
    ASSERT_GE(near.minX, 0);
    ASSERT_LT(near.maxX, kSize);

    // Taken before the weight changes. Nothing else is altered between the two captures, so any
    // differing pixel comes from the blend shape.
    const Pixels rest = Capture(*camera_);
    rig_->face->SetBlendShapeWeight(kLipsWidthShape, 100.f);
    const Pixels wide = Capture(*camera_);

    int changedNear = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (rest.Same(wide, x, y)) {
                continue;
            }
            // Being an assertion, it ends the test at the first stray pixel instead of reporting
            // each one.
            ASSERT_TRUE(near.Contains(x, y, kMargin))
                << "pixel (" << x << ", " << y << ") changed, far from the lips' zone ("
                << near.minX << ".." << near.maxX << ", " << near.minY << ".." << near.maxY << ")";
            ++changedNear;
        }
    }
    // Both ends are inclusive, hence the + 1: columns 60..99 are 40 wide. With 20 rows the area is
    // 800, so more than 80 pixels must change. Changed pixels in the margin count too, though the
    // area leaves the margin out.
    const int zoneArea = (near.maxX - near.minX + 1) * (near.maxY - near.minY + 1);
    EXPECT_GT(changedNear, zoneArea / 10) << "the lips hardly changed";
}

}  // namespace
}  // namespace engine::testing
