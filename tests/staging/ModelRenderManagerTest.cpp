/*
 * Checks how models are registered as units that each film into a texture of their own, and how
 * those textures are written out as PNG files. The fixture sets up a manager whose units hang
 * below its own object, and Register adds one under a given key with a fixed pose and size.
 * Unregistering drops the key at once, while the object goes away with the next frame. Capture
 * tests first call MakeDataFolder, which points the static data folder at a temporary directory,
 * and TearDown clears that setting again.
 */
#include "src/staging/ModelRenderManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/math/Quat.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "tests/framework/SceneWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The vertical distance between neighbouring units, in the parent's local space.
constexpr float kUnitsOffset = 5.f;

// A unit: a RenderUnit with an inactive child "Camera".
engine::Template UnitTemplate() {
    return engine::Template("Unit", []() -> engine::GameObject& {
        engine::GameObject& unit = engine::GameObject::Create("Unit");
        RenderUnit& renderUnit = unit.AddComponent<RenderUnit>();
        engine::GameObject& camera = engine::GameObject::Create("Camera", &unit.GetTransform());
        camera.SetActive(false);
        // The unit gets its camera by this call, so it need not look for the child by name.
        renderUnit.SetRenderCamera(&camera.AddComponent<engine::Camera>());
        return unit;
    });
}

// A bare object is enough, since the tests look only at its parent and its transform.
const engine::Template kModel("Model", []() -> engine::GameObject& {
    return engine::GameObject::Create("Model");
});

class ModelRenderManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([this] {
            engine::GameObject& root = engine::GameObject::Create("RenderUnits");
            // Away from the origin, so local and world positions differ: a model placed in world
            // space by mistake would fail the check of its local position.
            root.GetTransform().SetPosition({100.f, 0.f, 0.f});
            manager = &root.AddComponent<ModelRenderManager>();
            manager->SetModelRenderUnitsParent(&root.GetTransform());
            manager->SetModelRenderUnitTemplate(UnitTemplate());
            manager->SetUnitsOffset(kUnitsOffset);
        });
    }
    // The folder is static state; left set, it would carry over into the next test.
    void TearDown() override { ModelRenderManager::SetDataFolder({}); }
    // The pose and the 128 x 64 size are read back as literals in
    // AUnitFilmsItsModelIntoItsOwnTexture, so change both together.
    engine::Ref<RenderUnit> Register(const std::string& key, bool renderOnce = false) {
        return manager->RegisterModel(key, kModel, {0.f, 1.f, 2.f},
                                      engine::Quat::Euler({0.f, 90.f, 0.f}), {2.f, 2.f, 2.f},
                                      {128, 64}, renderOnce);
    }
    static float Height(const engine::Ref<RenderUnit>& unit) {
        return unit->GetTransform().LocalPosition().y;
    }
    // A fresh data folder with its render folder.
    fs::path MakeDataFolder() {
        dataFolder = temp.Path() / "data";
        // The folders are made here because capturing does not create them: without them it
        // throws.
        fs::create_directories(dataFolder / "Data" / "Render");
        ModelRenderManager::SetDataFolder(dataFolder.string());
        return dataFolder;
    }

    framework_testing::SceneWorld scene;
    engine::NullRenderBackend& backend =
        engine::Graphics::InstallBackend<engine::NullRenderBackend>();  // the scene world's
    engine::Ref<ModelRenderManager> manager;
    engine::testing::TempDir temp;
    fs::path dataFolder;
};

// A unit's height is the number of units already registered times the offset: 0, 5 and 10 for the
// first three. After `a` leaves, two remain, so `d` gets 2 * 5 = 10, the same height as `c`.
// Nothing is moved up to fill a gap.
TEST_F(ModelRenderManagerTest, UnitsStackByTheCountOfRegisteredUnits) {
    engine::Ref<RenderUnit> a = Register("a");
    engine::Ref<RenderUnit> b = Register("b");
    engine::Ref<RenderUnit> c = Register("c");
    EXPECT_FLOAT_EQ(Height(a), 0.f);
    EXPECT_FLOAT_EQ(Height(b), kUnitsOffset);
    EXPECT_FLOAT_EQ(Height(c), 2.f * kUnitsOffset);

    manager->UnRegisterModel(a);
    engine::Ref<RenderUnit> d = Register("d");
    EXPECT_FLOAT_EQ(Height(d), 2.f * kUnitsOffset);  // the count, even where c already sits
}

TEST_F(ModelRenderManagerTest, AUnitFilmsItsModelIntoItsOwnTexture) {
    engine::Ref<RenderUnit> unit = Register("hero");
    EXPECT_EQ(unit->GetGameObject().Name(), "hero");
    EXPECT_EQ(unit->GetTransform().Parent(), &manager->GetTransform());

    const std::shared_ptr<engine::RenderTexture>& texture = unit->RenderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 128);
    EXPECT_EQ(texture->Height(), 64);
    EXPECT_EQ(texture->Depth(), 24);
    engine::Camera& camera = *unit->RenderCamera();
    EXPECT_EQ(camera.TargetTexture(), texture);
    // All bits but the highest are set, so the camera draws layers 0 to 30 and leaves out layer
    // 31.
    EXPECT_EQ(camera.CullingMask(), 0x7FFFFFFF);

    engine::Transform& model = unit->RenderModel()->GetTransform();
    EXPECT_EQ(model.Parent(), &unit->GetTransform());
    EXPECT_EQ(model.LocalPosition(), engine::Vector3(0.f, 1.f, 2.f));
    // Compared as an angle with a tolerance, because rotations pick up rounding errors. The unit
    // itself is not turned, so the model's world rotation equals the one requested.
    EXPECT_NEAR(engine::Quat::Angle(model.Rotation(), engine::Quat::Euler({0.f, 90.f, 0.f})), 0.f,
                0.01f);
    EXPECT_EQ(model.LocalScale(), engine::Vector3(2.f));
}

TEST_F(ModelRenderManagerTest, ARenderOnceUnitSwitchesOffTwoFramesLater) {
    engine::Ref<RenderUnit> once = Register("once", true);
    // The control: without the flag a unit keeps running through the same two frames.
    engine::Ref<RenderUnit> always = Register("always");
    scene.Step();
    EXPECT_TRUE(once->GetGameObject().ActiveSelf());
    scene.Step();
    EXPECT_FALSE(once->GetGameObject().ActiveSelf());
    EXPECT_TRUE(always->GetGameObject().ActiveSelf());
}

TEST_F(ModelRenderManagerTest, GetModelFindsOnlyRegisteredKeys) {
    engine::Ref<RenderUnit> unit = Register("hero");
    EXPECT_EQ(manager->GetModel("hero"), unit);
    EXPECT_FALSE(manager->GetModel("never"));
    manager->UnRegisterModel(unit);
    EXPECT_FALSE(manager->GetModel("hero"));
    // The lookup fails right after unregistering, but the object needs a frame to be destroyed;
    // the reference does not keep it alive and then tests false.
    scene.Step();
    EXPECT_FALSE(unit);  // its object is destroyed
}

TEST_F(ModelRenderManagerTest, AKeyRegisteredTwiceThrowsAndBuildsNothing) {
    Register("hero");
    // Taken before the second attempt, so a unit built and then abandoned would show as an extra
    // child.
    const int children = manager->GetTransform().ChildCount();
    EXPECT_THROW(Register("hero"), std::invalid_argument);
    EXPECT_EQ(manager->GetTransform().ChildCount(), children);
}

TEST_F(ModelRenderManagerTest, CaptureRenderWritesOnePngPerUnitUnderTheRenderFolder) {
    const fs::path folder = MakeDataFolder();
    Register("hero");
    Register("villain");
    backend.ClearRecords();
    manager->CaptureRender();
    // Exactly one render per unit, with no frame stepped in between.
    EXPECT_EQ(backend.Calls().size(), 2u);
    for (const char* key : {"hero", "villain"}) {
        std::ifstream file(folder / "Data" / "Render" / (std::string(key) + ".png"),
                           std::ios::binary);
        ASSERT_TRUE(file) << key;
        char signature[4] = {};
        file.read(signature, 4);
        // A PNG file starts with a non-text byte followed by the letters PNG, so the comparison
        // skips the first byte.
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << key;
    }
}

TEST_F(ModelRenderManagerTest, CaptureRenderFollowsTheRegistrationOrder) {
    MakeDataFolder();
    // The keys are deliberately not in alphabetical order: walking them sorted would give alpha,
    // mid, zeta and fail.
    const std::vector<engine::Ref<RenderUnit>> units = {Register("zeta"), Register("alpha"),
                                                        Register("mid")};
    // A unit that has left must not be rendered, nor disturb the order of the others.
    manager->UnRegisterModel(Register("gone"));
    backend.ClearRecords();
    manager->CaptureRender();
    ASSERT_EQ(backend.Calls().size(), units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(backend.Calls()[i].camera.Get(), units[i]->RenderCamera().Get()) << i;
    }
}

TEST_F(ModelRenderManagerTest, AKeyThatLeavesTheRenderFolderIsRejectedAndTheOthersAreWritten) {
    const fs::path folder = MakeDataFolder();
    // Covers a step to the parent, the bare parent, both kinds of separator and an absolute path.
    const char* badKeys[] = {"../escape", "..", "sub/dir", "back\\slash", "/absolute"};
    for (const char* key : badKeys) {
        Register(key);
    }
    // Registered last, so it is written only if the capture carries on after every rejected key.
    Register("good");
    engine::testing::LogCapture log;
    manager->CaptureRender();
    for (const char* key : badKeys) {
        EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("\"") + key + "\"")) << key;
    }
    EXPECT_TRUE(fs::exists(folder / "Data" / "Render" / "good.png"));
    std::vector<fs::path> written;
    // Walks the whole data folder, not just the render folder, so a file that landed a level
    // higher would be found too.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            written.push_back(entry.path());
        }
    }
    EXPECT_EQ(written, std::vector<fs::path>{folder / "Data" / "Render" / "good.png"});
    // Where "../escape" would end up when joined to the render folder.
    EXPECT_FALSE(fs::exists(folder / "Data" / "escape.png"));
}

TEST_F(ModelRenderManagerTest, AMissingRenderFolderIsAFileErrorForTheCaller) {
    const fs::path folder = MakeDataFolder();
    fs::remove_all(folder / "Data");
    Register("hero");
    // Unlike a bad key, which is logged and skipped, a missing folder stops the capture with an
    // exception.
    EXPECT_THROW(manager->CaptureRender(), std::runtime_error);
}

// Needs a world with its own preference path, hence no fixture. The default is that path without
// its last part: ".../facesculpt-data/prefs" gives ".../facesculpt-data". A folder set explicitly
// takes precedence.
TEST(ModelRenderManagerDataFolderTest, DefaultsToTheFolderOfThePreferenceStore) {
    engine::WorldOptions options;
    options.prefsPath = "/tmp/facesculpt-data/prefs";
    engine::World world(options);
    EXPECT_EQ(ModelRenderManager::DataFolder(), "/tmp/facesculpt-data");
    ModelRenderManager::SetDataFolder("/elsewhere");
    EXPECT_EQ(ModelRenderManager::DataFolder(), "/elsewhere");
    ModelRenderManager::SetDataFolder({});
}

}  // namespace
