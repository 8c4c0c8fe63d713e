/*
 * Builds and tears down render units and exports their images. Registration clones the template,
 * ties one texture to both the clone's camera and its RenderUnit, and adds the pair to an ordered
 * list. The unit object's name equals its key, and removal and capture both rely on that to get
 * from one to the other. Capture renders each camera again, reads the pixels back and writes a PNG
 * below the data folder.
 */
#include "src/staging/ModelRenderManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/prefs/DefaultPrefsPath.h"
#include "engine/render/Texture2D.h"
#include "engine/timers/Timers.h"

namespace {

// Every layer but layer 31.
constexpr int kAllButLastLayer = 0x7FFFFFFF;
constexpr int kUnitDepthBits = 24;

std::string& DataFolderSetting() {
    static std::string folder;
    return folder;
}

// A key names one file inside the render folder: no separator, no way up.
bool IsPlainFileName(const std::string& key) {
    // The test for \"..\" covers any position, so a key such as \"a..b\" is refused as well.
    return key.find_first_of("/\\") == std::string::npos && key.find("..") == std::string::npos;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing before the check flushes buffered bytes, so a write that fails only at the flush is
    // reported too. The stream creates no directories; a missing render folder ends in this
    // exception.
    out.close();
    if (!out) {
        throw std::runtime_error("CaptureRender: cannot write " + path.string());
    }
}

}  // namespace

std::string ModelRenderManager::DataFolder() {
    if (!DataFolderSetting().empty()) {
        return DataFolderSetting();
    }
    // Only the folder part of the store's path is kept: a store at /a/b/prefs gives /a/b.
    const engine::Prefs& prefs = engine::GetPrefs();
    const std::string store = prefs.InMemoryOnly() ? engine::DefaultPrefsPath() : prefs.Path();
    return std::filesystem::path(store).parent_path().string();
}

void ModelRenderManager::SetDataFolder(std::string folder) {
    DataFolderSetting() = std::move(folder);
}

engine::Ref<RenderUnit> ModelRenderManager::RegisterModel(
    const std::string& key, const engine::Template& model, engine::Vector3 offset,
    engine::Quaternion rotation, engine::Vector3 size, glm::ivec2 renderSize, bool renderOnce) {
    if (Find(key) != registeredModels_.end()) {
        throw std::invalid_argument("ModelRenderManager: a model is already registered as \"" +
                                    key + "\"");
    }
    engine::GameObject& copy =
        modelRenderUnitTemplate_.Instantiate(modelRenderUnitsParent_.Get(), true);
    // Renaming the object after registration would break the lookup by name in UnRegisterModel and
    // Capture.
    copy.SetName(key);
    engine::Camera& camera =
        *engine::Ref<engine::Camera>(copy.GetComponentInChildren<engine::Camera>(true));
    // The list does not hold the new unit yet, so its size is the number of earlier units: with an
    // offset of 5, the third unit sits at height 10.
    copy.GetTransform().SetLocalPosition(
        {0.f, unitsOffset_ * static_cast<float>(registeredModels_.size()), 0.f});

    auto texture = engine::RenderTexture::GetTemporary(renderSize.x, renderSize.y, kUnitDepthBits);
    camera.SetTargetTexture(texture);
    camera.SetCullingMask(kAllButLastLayer);

    engine::GameObject& instance = model.Instantiate(&copy.GetTransform());
    instance.GetTransform().SetLocalPosition(offset);
    instance.GetTransform().SetRotation(rotation);
    instance.GetTransform().SetLocalScale(size);

    engine::Ref<RenderUnit> unit = copy.GetComponent<RenderUnit>();
    // The unit keeps the same texture the camera draws into, which is how UnRegisterModel later
    // finds what to release.
    unit->Initialize(texture, &instance);
    if (renderOnce) {
        engine::Stream::TimerFrame(2).Subscribe([unit] {
            // The unit may have been unregistered and destroyed during the two frames, so the
            // reference is tested before use.
            if (unit) {
                unit->ToggleRender(false);
            }
        });
    }
    // The entry is added last, once the unit is fully built, so an exception in an earlier step
    // leaves no half-built unit in the registry.
    registeredModels_.emplace_back(key, unit);
    return unit;
}

void ModelRenderManager::UnRegisterModel(engine::Ref<RenderUnit> unit) {
    RenderUnit& removed = *unit;
    // The name is read while the object still exists. A unit without an entry skips the erase but
    // still has its texture released and its object destroyed.
    if (const auto entry = Find(removed.GetGameObject().Name()); entry != registeredModels_.end()) {
        registeredModels_.erase(entry);
    }
    engine::RenderTexture::ReleaseTemporary(removed.RenderTexture());
    engine::Object::Destroy(&removed.GetGameObject());
}

engine::Ref<RenderUnit> ModelRenderManager::GetModel(const std::string& key) const {
    const auto entry = Find(key);
    return entry == registeredModels_.end() ? engine::Ref<RenderUnit>() : entry->second;
}

std::vector<std::pair<std::string, engine::Ref<RenderUnit>>>::const_iterator
ModelRenderManager::Find(const std::string& key) const {
    return std::find_if(registeredModels_.begin(), registeredModels_.end(),
                        [&key](const auto& entry) { return entry.first == key; });
}

void ModelRenderManager::CaptureRender() {
    for (const auto& [key, unit] : registeredModels_) {
        if (!IsPlainFileName(key)) {
            engine::Debug::LogError("CaptureRender: the key \"" + key +
                                        "\" holds a path separator or \"..\"; nothing written "
                                        "for it",
                                    this);
            // A refused key skips only its own unit; the loop goes on with the next one, unlike an
            // exception from Capture.
            continue;
        }
        Capture(key);
    }
}

void ModelRenderManager::Capture(const std::string& key) const {
    // The unit is looked up among the children of the units parent, and its camera must be a child
    // named \"Camera\".
    engine::Transform& unitTransform = *engine::Ref(modelRenderUnitsParent_->Find(key));
    engine::Transform& cameraTransform = *engine::Ref(unitTransform.Find("Camera"));
    engine::Camera& camera =
        *engine::Ref<engine::Camera>(cameraTransform.GetComponent<engine::Camera>());
    const std::shared_ptr<engine::RenderTexture>& target = camera.TargetTexture();
    if (!target) {
        throw std::runtime_error("CaptureRender: the camera of \"" + key +
                                 "\" has no target texture");
    }
    // Rendering now makes the pixels read below current, instead of relying on an image from an
    // earlier frame.
    camera.Render();
    engine::Texture2D image(target->Width(), target->Height());
    image.ReadPixels(target.get(), 0, 0, target->Width(), target->Height());
    image.Apply();
    const std::vector<uint8_t> png = image.EncodeToPng();
    WriteFile(std::filesystem::path(DataFolder() + "/Data/Render/" + key + ".png"), png);
}
