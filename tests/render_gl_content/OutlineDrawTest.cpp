// The selected part's outline on the built-in character, drawn by its preview camera through
// the GL backend: for every face part a ring in the slider's colour around the part, and
// around its twin for a pair, that leaves the part itself as it was. The pictures are also
// written, parts 0 to 3 above 4 to 7, to build/<preset>/outline/highlight.png for a look
// (docs/highlight.png is a copy).

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/character/CharacterModel.h"
#include "content/character_template/CharacterRig.h"
#include "content/character_template/CharacterTemplate.h"
#include "content/level/LevelScene.h"
#include "engine/render/Png.h"
#include "engine/render/Rgba8.h"
#include "src/framework/EventManager.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/sculpting/FacePartSlots.h"
#include "src/sculpting/OutlineBlandeShapeChanger.h"
#include "src/staging/PreviewMaker.h"
#include "tests/render_gl/GlFixture.h"

namespace engine::testing {
namespace {

constexpr int kSize = 320;
const Color kRing{1.f, 0.f, 1.f, 1.f};  // colours the face has nowhere
const Color kMarker{0.f, 1.f, 0.f, 1.f};

bool Is(const Pixels& image, int x, int y, Color color) {
    const std::array<uint8_t, 4> want = PackRgba8(color);
    return std::equal(want.begin(), want.end(), image.At(x, y));
}

// The eight pictures, four to a row, the first row on top.
class ContactSheet {
public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 2;

    void Put(int index, const Pixels& image) {
        const int left = (index % Columns) * kSize;
        const int bottom = (Rows - 1 - index / Columns) * kSize;
        for (int y = 0; y < kSize; ++y) {
            std::copy(image.At(0, y), image.At(0, y) + kSize * 4, At(left, bottom + y));
        }
    }
    void Save() const {
        const std::filesystem::path folder =
            std::filesystem::path(FACESCULPT_BIN_DIR) / ".." / "outline";
        std::filesystem::create_directories(folder);
        const std::vector<uint8_t> png = EncodePng(Columns * kSize, Rows * kSize, rgba_);
        std::ofstream(folder / "highlight.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }

private:
    uint8_t* At(int x, int y) {
        return rgba_.data() + (static_cast<size_t>(y) * Columns * kSize + x) * 4;
    }

    std::vector<uint8_t> rgba_ = std::vector<uint8_t>(Columns * Rows * kSize * kSize * 4);
};

class OutlineDraw : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFailure()) {
            return;
        }
        EventManager::Reset();
        GameObject::Create("Light").AddComponent<Light>();
        const auto model = std::make_shared<const CharacterModel>(
            LoadCharacterModel(LevelScene::DefaultAssetsRoot() / "characters" / "Character.gltf"));
        const Template character = CharacterTemplate::Make(model);
        rig_ = &character.Instantiate().GetComponent<CharacterRig>()->Parts();
        for (const Ref<GameObject>& line : rig_->faceLines) {
            line->SetActive(false);  // only the outline differs between the pictures
        }
        changer_ = rig_->faceOutline->GetComponent<OutlineBlandeShapeChanger>();
        camera_ = rig_->controller->PreviewMaker()->Camera().Get();
        camera_->GetGameObject().SetActive(true);
        camera_->SetTargetTexture(std::make_shared<RenderTexture>(kSize, kSize, 24, "Face"));
    }
    void TearDown() override {
        EventManager::Reset();
        GlFixture::TearDown();
    }

    // The picture with the slot holding the outline in a flat colour, and with `irises` the
    // face's irises too (they lie in front of the eyeballs): that colour shows where the
    // selected part is seen.
    Pixels MarkedPart(bool irises) {
        auto marker = std::make_shared<Material>("Marker", "Unlit");
        marker->SetColor("_Color", kMarker);
        SkinnedMeshRenderer& outline = *rig_->faceOutline;
        const int slot = changer_->CurrentBlendShapeIndex();
        outline.SetMaterial(slot, marker);
        SkinnedMeshRenderer& face = *rig_->face;
        const std::vector<std::shared_ptr<Material>> faceMaterials(face.SharedMaterials().begin(),
                                                                   face.SharedMaterials().end());
        if (irises) {
            for (size_t i = 0; i < faceMaterials.size(); ++i) {
                if (faceMaterials[i]->Name() == "Iris") {
                    face.SetMaterial(static_cast<int>(i), marker);
                }
            }
        }
        const Pixels marked = Capture(*camera_);
        outline.SetMaterial(slot, changer_->CurrentMaterial());
        face.SetMaterials(faceMaterials);
        return marked;
    }

    const CharacterRigParts* rig_ = nullptr;
    OutlineBlandeShapeChanger* changer_ = nullptr;
    Camera* camera_ = nullptr;
};

TEST_F(OutlineDraw, EveryPartIsRingedInTheSliderColourAndStaysInSight) {
    ASSERT_NE(changer_, nullptr);
    changer_->ChangeCurrentOutlineBlendShapeOn(OutlineBlandeShapeChanger::NoOutline);
    const Pixels bare = Capture(*camera_);
    const int middle =
        static_cast<int>(camera_->WorldToScreenPoint(rig_->face->GetTransform().Position()).x);
    const struct Case {
        const char* name;  // the trace
        bool pair;
        bool eyes;
    } cases[] = {{"0-Lips", false, false},       {"1-LeftEye", true, true},
                 {"2-RightEye", true, true},     {"3-RightEyeBrow", true, false},
                 {"4-LeftEyeBrow", true, false}, {"5-RightEar", true, false},
                 {"6-LeftEar", true, false},     {"7-Nouse", false, false}};
    ContactSheet sheet;
    for (int part = 0; part < FacePartSlots::FacePartCount; ++part) {
        const Case& c = cases[part];
        SCOPED_TRACE(c.name);
        changer_->ChangeCurrentOutlineBlendShapeOn(part);
        changer_->ChangeColor(0.f, kRing);
        const Pixels ringed = Capture(*camera_);
        sheet.Put(part, ringed);
        const Pixels marked = MarkedPart(c.eyes);

        int ringLeft = 0;
        int ringRight = 0;
        int seenLeft = 0;
        int seenRight = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const bool left = x < middle;
                if (Is(marked, x, y, kMarker)) {
                    // What shows of the part (an eye's pupil among it) is not covered.
                    ASSERT_TRUE(bare.Same(ringed, x, y)) << "covered at (" << x << ", " << y << ")";
                    (left ? seenLeft : seenRight) += 1;
                } else if (!bare.Same(ringed, x, y)) {
                    // Around it the outline adds its ring and nothing else (no lit shell).
                    ASSERT_TRUE(Is(ringed, x, y, kRing)) << "at (" << x << ", " << y << ")";
                    (left ? ringLeft : ringRight) += 1;
                }
            }
        }
        ASSERT_GT(seenLeft + seenRight, 0);
        if (c.pair) {
            // Both features of a pair carry the ring.
            EXPECT_GT(seenLeft, 0);
            EXPECT_GT(seenRight, 0);
            EXPECT_GT(ringLeft, 20);
            EXPECT_GT(ringRight, 20);
        } else {
            EXPECT_GT(ringLeft + ringRight, 40);
        }
    }
    sheet.Save();
}

}  // namespace
}  // namespace engine::testing
