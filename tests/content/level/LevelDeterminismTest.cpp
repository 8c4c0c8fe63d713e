// A headless run is reproducible: the same seed and the same input script give the same
// frame-by-frame hash of the face's weights and the camera's placement.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "src/config/ConfigLoader.h"
#include "tests/content/level/LevelSceneFixture.h"

namespace level_test {
namespace {

// FNV-1a over the bit patterns of the values.
class FrameHash {
public:
    void Add(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash_ = (hash_ ^ ((bits >> (8 * i)) & 0xffu)) * 1099511628211ull;
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// The first shipped level whose parts start at random shapes (a standard one starts at 0).
int FirstDistortedLevel() {
    const std::vector<LevelSO> levels =
        LoadLevelList(LevelScene::DefaultAssetsRoot() / "levels" / "levels.json");
    const auto distorted = std::find_if(levels.begin(), levels.end(), [](const LevelSO& level) {
        return !level.StandartBlendShape();
    });
    return static_cast<int>(distorted - levels.begin());
}

// Starts the level, sculpts the lips and the eyes, and lets the face animator run on: one
// hash per frame from the moment the character stands.
std::vector<uint64_t> PlayScript(uint64_t seed) {
    LevelScenePlayer player(seed, FirstDistortedLevel());
    std::vector<uint64_t> hashes;
    player.onFrame = [&player, &hashes] {
        FrameHash hash;
        for (float weight : player.Face().BlendShapeWeights()) {
            hash.Add(weight);
        }
        const engine::Transform& camera = engine::Camera::Main()->GetTransform();
        for (float value :
             {camera.Position().x, camera.Position().y, camera.Position().z, camera.Rotation().x,
              camera.Rotation().y, camera.Rotation().z, camera.Rotation().w}) {
            hash.Add(value);
        }
        hashes.push_back(hash.Value());
    };
    player.StartLevel();
    player.SculptPart(0);
    player.SculptPart(1, 12);
    player.StepSeconds(5.f);
    return hashes;
}

TEST(LevelDeterminism, TheSameSeedAndInputGiveTheSameFrames) {
    const std::vector<uint64_t> first = PlayScript(11);
    const std::vector<uint64_t> second = PlayScript(11);
    ASSERT_GT(first.size(), 400u);
    ASSERT_EQ(first.size(), second.size());
    for (size_t frame = 0; frame < first.size(); ++frame) {
        ASSERT_EQ(first[frame], second[frame]) << "frame " << frame;
    }
}

TEST(LevelDeterminism, AnotherSeedGivesAnotherFace) {
    // The start shapes are random: the hash sees them from the first frame.
    EXPECT_NE(PlayScript(11).front(), PlayScript(12).front());
}

}  // namespace
}  // namespace level_test
