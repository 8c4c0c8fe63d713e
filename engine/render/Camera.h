#pragma once
// A camera: renders the renderers of its culling layers into the screen or into a render
// texture, and maps between world space and its screen (pixels, origin bottom left, y up).
//
// The screen of a camera is its target texture's size when it has one, else the screen size
// that Input reports. Left-handed: the camera looks along its transform's +z, +y is up.
//
// Enabled cameras on active objects render every frame (Graphics::RenderFrame); Render()
// renders one pass at once, whatever the camera's state. Main thread only.

#include <memory>
#include <span>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
public:
    // The enabled camera on an active object tagged "MainCamera" created first, or nullptr.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::span<Camera* const> AllCameras();
    static std::span<Camera* const> AllCameras(World& world);

    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);                 // clamped to 0.00001..179
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographicSize_; }  // half the view height
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    float Depth() const { return depth_; }  // lower depths render first
    void SetDepth(float depth) { depth_ = depth; }
    int CullingMask() const { return cullingMask_; }  // bit n: layer n is drawn
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;  // width / height; 1 while the screen has no size

    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // x, y in pixels; z the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 position) const;
    // The inverse: z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    // The ray from the near plane through the pixel (x, y); z is ignored.
    Ray ScreenPointToRay(Vector3 position) const;

    // Renders one pass into the target now, through the installed backend.
    void Render();

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    // Half the height of the view: at depth 1 for perspective, in world units for orthographic.
    float HalfViewHeight() const;
    // The camera-space point (x, y at depth 1 for perspective) under a screen point.
    Vector2 ScreenToViewPlane(Vector3 position) const;

    float fieldOfView_ = 60.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.f;
    Color background_{0.192f, 0.302f, 0.475f, 0.f};
    float depth_ = 0.f;
    int cullingMask_ = ~0;
    std::shared_ptr<RenderTexture> target_;
};

}  // namespace engine
