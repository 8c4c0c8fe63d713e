#pragma once
// A registry of render units: each registered model gets its own copy of a unit template (a
// RenderUnit with a child "Camera"), a temporary render texture of the requested size and a
// slot stacked above the previous units. CaptureRender saves every unit's image as a PNG.

#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "src/framework/Singleton.h"
#include "src/staging/RenderUnit.h"

class ModelRenderManager : public Singleton<ModelRenderManager> {
public:
    // Builds a unit named `key` at height unitsOffset * (number of units), renders `model`
    // (local offset, world rotation, local scale `size`) into a renderSize texture; with
    // renderOnce the unit switches off two frames later, keeping its last image. A key that is
    // already registered throws std::invalid_argument naming it, before anything is built.
    engine::Ref<RenderUnit> RegisterModel(const std::string& key, const engine::Template& model,
                                          engine::Vector3 offset, engine::Quaternion rotation,
                                          engine::Vector3 size, glm::ivec2 renderSize,
                                          bool renderOnce);
    // Forgets the unit, releases its texture and destroys its object.
    void UnRegisterModel(engine::Ref<RenderUnit> unit);
    // Writes DataFolder() + "/Data/Render/" + key + ".png" for each unit, in registration order. A
    // key holding a path separator or ".." is logged as an error and nothing is written for it.
    // File errors throw std::runtime_error naming the file and end the loop.
    void CaptureRender();
    // Empty when the key is not registered.
    engine::Ref<RenderUnit> GetModel(const std::string& key) const;

    void SetModelRenderUnitsParent(engine::Ref<engine::Transform> parent) {
        modelRenderUnitsParent_ = parent;
    }
    void SetModelRenderUnitTemplate(engine::Template unitTemplate) {
        modelRenderUnitTemplate_ = std::move(unitTemplate);
    }
    void SetUnitsOffset(float offset) { unitsOffset_ = offset; }

    // The application's data folder: the one set here, else the folder of the preference
    // store (of its default place when the store lives in memory).
    static std::string DataFolder();
    static void SetDataFolder(std::string folder);

private:
    void Capture(const std::string& key) const;
    // The entry of `key`, or end().
    std::vector<std::pair<std::string, engine::Ref<RenderUnit>>>::const_iterator Find(
        const std::string& key) const;

    engine::Ref<engine::Transform> modelRenderUnitsParent_;
    engine::Template modelRenderUnitTemplate_;
    float unitsOffset_ = 0.f;
    // In registration order, which CaptureRender follows; a handful of units, found by a scan.
    std::vector<std::pair<std::string, engine::Ref<RenderUnit>>> registeredModels_;
};
