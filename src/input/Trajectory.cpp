/*
 * Builds a row of markers once, then lays them out along an arc and moves an object over them in
 * every Update. Start fills points; PlaceMarkers positions them from the current Width and Height,
 * so changes to either show in the next Update. Carry then steps MovingObject towards the marker
 * at _currentIndex, with SlowDown scaling the step.
 */
#include "src/input/Trajectory.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshRenderer.h"

void Trajectory::Start() {
    // Without a template points stays empty, and Carry then clears a MovingObject in the first
    // Update that sees it.
    if (!TrajectoryObjectTemplate) {
        engine::Debug::LogError("Trajectory has no marker template", this);
        return;
    }
    points.reserve(kMarkerCount);
    for (int i = 0; i < kMarkerCount; ++i) {
        engine::GameObject& marker = TrajectoryObjectTemplate.Instantiate(&GetTransform());
        marker.GetTransform().SetLocalScale(engine::Vector3(kMarkerScale));
        points.emplace_back(&marker.GetTransform());
    }
}

void Trajectory::Update() {
    // Placing comes first so that Carry aims at this frame's marker positions.
    PlaceMarkers();
    Carry();
    for (const engine::Ref<engine::Transform>& point : points) {
        if (point) {
            if (auto* renderer = point->GetComponent<engine::MeshRenderer>()) {
                renderer->SetEnabled(Visible);
            }
        }
    }
}

void Trajectory::PlaceMarkers() {
    const int n = static_cast<int>(points.size());
    const int m = n / 2;
    for (int i = 0; i < n; ++i) {
        if (!points[i]) {
            continue;
        }
        // The index is mirrored about the middle so both halves share one formula. With 11 markers
        // m is 5; marker 7 gets k = 3, so fromTop = 4/25, x = 0.4 Width and y = 0.84 Height.
        const int k = i <= m ? i : n - 1 - i;
        const float x = 2.f * Width * static_cast<float>(i) / static_cast<float>(n - 1) - Width;
        const float fromTop = static_cast<float>((m - k) * (m - k)) / static_cast<float>(m * m);
        points[i]->SetPosition({x, Height * (1.f - fromTop), 0.f});
    }
}

void Trajectory::Carry() {
    engine::GameObject* object = MovingObject.Get();
    if (!object) {
        _currentIndex = -1;
        return;
    }
    engine::Transform& carried = object->GetTransform();
    const int count = static_cast<int>(points.size());
    // An index of -1 means no trip is under way; the first step of a trip snaps the object onto
    // marker 0.
    if (_currentIndex == -1) {
        _currentIndex = 0;
        if (count > 0 && points[0]) {
            carried.SetPosition(points[0]->Position());
        }
    }
    if (_currentIndex >= count) {
        MovingObject = nullptr;
        _currentIndex = -1;
        return;
    }
    const engine::Transform* next = points[_currentIndex].Get();
    if (!next) {  // a marker destroyed from outside: go on to the next one
        ++_currentIndex;
        return;
    }
    const engine::Vector3 toNext = next->Position() - carried.Position();
    const engine::Vector3 step = engine::Vec3::Normalized(toNext) * Speed *
                                 SlowDown(carried.Position().y) * engine::Time::DeltaTime();
    const float distance = glm::length(toNext);
    // The distance test moves on from marker 0 right after the snap, when the gap is 0 and no step
    // can exceed it. The step below is applied whole even when it is longer than the gap.
    if (glm::length(step) > distance || distance < 0.01f) {
        ++_currentIndex;
    }
    carried.SetPosition(carried.Position() + step);
}

float Trajectory::SlowDown(float objectY) {
    const float factor =
        Height != 0.f ? 2.f * (objectY - GetTransform().Position().y) / Height + 1.f : 0.f;
    // At half of Height the factor is 2, which halves the speed. A factor of 0 or less, from a
    // Height of 0 or a relative height of -0.5 or lower, would make the speed infinite or
    // reversed, so it falls through to 1.
    if (factor > 0.f) {
        return 1.f / factor;
    }
    if (!warnedFlat) {
        warnedFlat = true;
        engine::Debug::LogWarning(
            "Trajectory: the arc has no height above the carried object (Height 0?): it moves "
            "at Speed as on a flat arc",
            this);
    }
    return 1.f;
}
