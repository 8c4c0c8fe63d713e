/*
 * Maps between world space and a camera's pixels, and draws one pass of a world through the render
 * backend. The matrices serve the pass, while the point and ray conversions work directly from the
 * transform, the half view height and the aspect, so both routes must keep the same conventions.
 * Size comes from the target texture or the input's screen at each call, so nothing is cached
 * across a resize. Enabling and disabling a camera keeps the registry behind the camera lookups
 * current.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyGradient.h"

namespace engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : AllCameras()) {
        // Registry order follows enabling, so the lowest instance id decides: with tagged cameras
        // 12 and 7, the result is 7 whichever was enabled first.
        if (camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag("MainCamera") &&
            (!main || camera->InstanceId() < main->InstanceId())) {
            main = camera;
        }
    }
    return main;
}

std::span<Camera* const> Camera::AllCameras() {
    return AllCameras(World::Current());
}

std::span<Camera* const> Camera::AllCameras(World& world) {
    return ComponentRegistry<Camera>::All(world);
}

void Camera::OnEnable() {
    ComponentRegistry<Camera>::Join(this);
}

void Camera::OnDisable() {
    ComponentRegistry<Camera>::Leave(this);
}

void Camera::SetFieldOfView(float degrees) {
    // Both ends keep the tangent of the half angle positive and finite; at 180 degrees the half
    // angle would reach 90, where it diverges.
    fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.f);
}

int Camera::PixelWidth() const {
    return target_ ? target_->Width() : GetInput().ScreenWidth();
}

int Camera::PixelHeight() const {
    return target_ ? target_->Height() : GetInput().ScreenHeight();
}

float Camera::Aspect() const {
    int height = PixelHeight();
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.f;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    // The transform's scale is left out, as it is in WorldToScreenPoint.
    return glm::mat4_cast(Quat::Inverse(transform.Rotation())) *
           glm::translate(glm::mat4(1.f), -transform.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic_) {
        float halfWidth = orthographicSize_ * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, near_,
                               far_);
    }
    return glm::perspectiveLH_NO(fieldOfView_ * Mathf::Deg2Rad, aspect, near_, far_);
}

float Camera::HalfViewHeight() const {
    return orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
}

Vector2 Camera::ScreenToViewPlane(Vector3 position) const {
    float width = static_cast<float>(PixelWidth());
    float height = static_cast<float>(PixelHeight());
    // An axis without size maps to the centre of the view instead of dividing by zero.
    Vector2 ndc(width > 0.f ? position.x / width * 2.f - 1.f : 0.f,
                height > 0.f ? position.y / height * 2.f - 1.f : 0.f);
    float halfHeight = HalfViewHeight();
    // With an 800 by 600 screen and a 90 degree field of view, pixel (800, 300) becomes (1, 0) and
    // then about (1.33, 0).
    return {ndc.x * halfHeight * Aspect(), ndc.y * halfHeight};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    const Transform& transform = GetTransform();
    Vector3 local = Quat::Inverse(transform.Rotation()) * (position - transform.Position());
    float scale = HalfViewHeight();
    if (!orthographic_) {
        constexpr float minDepth = 1e-6f;
        // Perspective extent grows with depth. Depths near zero are held at 1e-6 with their sign
        // kept, so the division stays finite and the side of the camera is preserved; the returned
        // z is still the real depth.
        scale *= std::abs(local.z) < minDepth ? std::copysign(minDepth, local.z) : local.z;
    }
    Vector2 ndc(local.x / (scale * Aspect()), local.y / scale);
    return {(ndc.x + 1.f) * 0.5f * static_cast<float>(PixelWidth()),
            (ndc.y + 1.f) * 0.5f * static_cast<float>(PixelHeight()), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    Vector2 view = ScreenToViewPlane(position);
    float depth = position.z;
    // Multiplying by depth undoes the perspective division in WorldToScreenPoint; an orthographic
    // offset is the same at every depth.
    Vector3 local = orthographic_ ? Vector3(view, depth) : Vector3(view * depth, depth);
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    Vector2 view = ScreenToViewPlane(position);
    const Transform& transform = GetTransform();
    glm::quat rotation = transform.Rotation();
    if (orthographic_) {
        return Ray(transform.Position() + rotation * Vector3(view, near_),
                   rotation * Vec3::Forward());
    }
    Vector3 direction(view, 1.f);
    // The direction has z = 1 in camera space, so scaling it by the near distance puts the origin
    // exactly on the near plane.
    return Ray(transform.Position() + rotation * (direction * near_), rotation * direction);
}

void Camera::Render() {
    CameraPass pass;
    pass.camera = this;
    pass.target = target_.get();
    pass.width = PixelWidth();
    pass.height = PixelHeight();
    pass.view = WorldToCameraMatrix();
    pass.projection = ProjectionMatrix();
    pass.background = background_;
    if (const SkyGradient* sky = GetComponent<SkyGradient>(); sky && sky->IsActiveAndEnabled()) {
        pass.sky = &sky->GetGradient();
    }
    pass.lights = ComponentRegistry<Light>::All(GetWorld());

    RenderBackend& backend = GetWorld().Service<GraphicsContext>().Backend();
    backend.BeginPass(pass);
    for (Renderer* renderer : ComponentRegistry<Renderer>::All(GetWorld())) {
        // Layer 3 tests bit value 8. The layer must lie in 0 to 31, since a wider shift is
        // undefined.
        uint32_t layerBit = 1u << renderer->GetGameObject().Layer();
        if (renderer->IsActiveAndEnabled() && (static_cast<uint32_t>(cullingMask_) & layerBit)) {
            renderer->Submit(backend);
        }
    }
    backend.EndPass();
}

}  // namespace engine
