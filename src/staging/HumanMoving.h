#pragma once
// Stages a level around the sculpting: seats the character at load, lays it down while the
// camera flies in over the face when play starts, and on the final camera event flies the
// camera back, sits the character up and ends the game on the controller.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/timers/Timers.h"

class StagedCharacter;

class HumanMoving : public engine::Component {
public:
    // Scene anchors, set when the scene is built.
    struct Anchors {
        engine::Ref<engine::Transform> stayPosition;         // read by no step
        engine::Ref<engine::Transform> layPosition;          // body lying (position, rotation)
        engine::Ref<engine::Transform> preLayPosition;       // passed on the way down (position)
        engine::Ref<engine::Transform> sitPosition;          // body seated (position, rotation)
        engine::Ref<engine::Transform> startCameraPosition;  // camera at start and end
        engine::Ref<engine::Transform> layCameraPosition;    // camera over the lying face
        engine::Ref<engine::Transform> headPoint;            // looked at during the flight in
    };

    // Takes the body, finds the staged character's game on its parent and seats the body
    // (position only).
    void Init(engine::Ref<engine::Transform> body);

    void SetAnchors(const Anchors& anchors) { anchors_ = anchors; }
    void SetFaceLines(std::vector<engine::Ref<engine::GameObject>> faceLines) {
        faceLines_ = std::move(faceLines);
    }

    static const int StartLay;
    static const int Lay;
    static const int StartSit;
    static const int Sit;

protected:
    void Start() override;

private:
    void OnStartGame();
    void StartGame();
    void LayDown();  // T+1.0 s of the flight in
    void EndGameAnimation();
    void SitUp();  // E+0.5 s of the flight out

    engine::Ref<engine::Transform> body_;
    Anchors anchors_;
    std::vector<engine::Ref<engine::GameObject>> faceLines_;
    engine::Ref<StagedCharacter> blendShape_;
    engine::Ref<engine::Transform> cameraTransform_;
    engine::Disposable disposable_;
};
