/*
 * Plays the body and camera moves around a level as a chain of tweens, timers and animator
 * triggers. Init reads sitPosition, so the anchors must be set before it, and it must run before
 * the start event, whose steps use the body and character it stores. The start event leads through
 * OnStartGame, StartGame and LayDown to the character's StartGame; the final camera event leads
 * through EndGameAnimation and SitUp to its EndGame. Steps hand over by fixed delays or tween
 * completion, so changing one duration shifts what overlaps.
 */
#include "src/staging/HumanMoving.h"

#include "engine/animation/Animator.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/framework/EventManager.h"
#include "src/framework/Extensions.h"
#include "src/staging/PreviewMaker.h"
#include "src/staging/StagedCharacter.h"

using engine::Ref;
using engine::Stream;
using engine::Transform;
using engine::Tween;
using Extensions::sec;

const int HumanMoving::StartLay = engine::Animator::StringToHash("StartLay");
const int HumanMoving::Lay = engine::Animator::StringToHash("Lay");
const int HumanMoving::StartSit = engine::Animator::StringToHash("StartSit");
const int HumanMoving::Sit = engine::Animator::StringToHash("Sit");

namespace {

// The world point the head point travels to while the camera flies in.
constexpr engine::Vector3 kHeadPointTarget{0.4f, 0.52f, -1.2625f};
constexpr float kLyingBodyY = 0.149f;

float Seconds(Extensions::TimeSpan span) {
    return static_cast<float>(span.count());
}

}  // namespace

void HumanMoving::Init(Ref<Transform> body) {
    body_ = body;
    blendShape_ = Ref<Transform>(body->Parent())->GetComponent<StagedCharacter>();
    body->SetPosition(anchors_.sitPosition->Position());
}

void HumanMoving::Start() {
    cameraTransform_ = &Ref<engine::Camera>(engine::Camera::Main())->GetTransform();
    EventManager::OnStartGame().Subscribe(
        GlobalEvent<>::Callback::Bind<&HumanMoving::OnStartGame>(this), 0);
    EventManager::OnFinalMoveCam().Subscribe(
        GlobalEvent<>::Callback::Bind<&HumanMoving::EndGameAnimation>(this), 0);
}

void HumanMoving::OnStartGame() {
    // The preview is taken while the body still sits. Its camera switches off two frames later, so
    // the three-frame wait lets it finish before anything moves.
    blendShape_->PreviewMaker()->SavePreview(0);
    blendShape_->SetFaceLine(faceLines_);
    Stream::TimerFrame(3).TakeUntilDisable(*this).Subscribe(
        [self = Ref<HumanMoving>(this)] { self->StartGame(); });
}

void HumanMoving::StartGame() {
    Transform& body = *body_;
    Transform& camera = *cameraTransform_;
    Transform& headPoint = *anchors_.headPoint;

    blendShape_->Animator()->SetTrigger(StartLay);
    Tween::MoveY(body, kLyingBodyY, Seconds(sec(0.3)));

    disposable_ = Stream::EveryUpdate().TakeUntilDestroy(*this).Subscribe(
        [cameraRef = cameraTransform_, headRef = anchors_.headPoint] {
            cameraRef->SetRotation(
                engine::Quat::LookRotation(headRef->Position() - cameraRef->Position()));
        });

    // Start the look-at where the camera looks now, so it does not jump.
    const float headDistance = glm::distance(camera.Position(), headPoint.Position());
    // Keeps the distance and changes only the direction: with the camera at (0, 0, 0), forward (0,
    // 0, 1) and distance 3, the point goes to (0, 0, 3).
    headPoint.SetPosition(camera.Position() + camera.Forward() * headDistance);
    Tween::Move(headPoint, kHeadPointTarget, Seconds(sec(1.7)));

    Tween::Move(camera, anchors_.layCameraPosition->Position(), Seconds(sec(1.7)))
        .SetEase(engine::Ease::InSine)
        .OnComplete([lookAt = disposable_, cameraRef = cameraTransform_,
                     layCamera = anchors_.layCameraPosition]() mutable {
            // The look-at sets the rotation on every update, so it must stop before the Rotate
            // tween begins, or the two would fight over the camera.
            lookAt.Dispose();
            Tween::Rotate(*cameraRef, layCamera->EulerAngles(), Seconds(sec(0.35)));
        });

    // The body's moves do not overlap: the drop ends at 0.3 s, this one runs from 0.4 to 0.8 s,
    // and LayDown starts at 1.0 s.
    Stream::Timer(Seconds(sec(0.4))).TakeUntilDisable(*this).Subscribe([self = Ref(this)] {
        Tween::Move(*self->body_, self->anchors_.preLayPosition->Position(), Seconds(sec(0.4)));
    });
    Stream::Timer(Seconds(sec(1.0))).TakeUntilDisable(*this).Subscribe([self = Ref(this)] {
        self->LayDown();
    });
}

void HumanMoving::LayDown() {
    Transform& body = *body_;
    const Transform& lay = *anchors_.layPosition;
    blendShape_->Animator()->SetTrigger(Lay);
    Tween::Move(body, lay.Position(), Seconds(sec(0.4)));
    // Play begins about 1.4 s after StartGame, while the camera's 1.7 s move is still running.
    Tween::Rotate(body, lay.EulerAngles(), Seconds(sec(0.4)))
        .OnComplete([controller = blendShape_] { controller->StartGame(); });
}

void HumanMoving::EndGameAnimation() {
    for (const Ref<engine::GameObject>& faceLine : faceLines_) {
        faceLine->SetActive(false);
    }
    Transform& camera = *cameraTransform_;
    const Transform& startCamera = *anchors_.startCameraPosition;
    Tween::Move(camera, startCamera.Position(), Seconds(sec(1.0)));
    // The turn takes half as long as the move, so the body starts to sit up while the camera is
    // still flying back.
    Tween::Rotate(camera, startCamera.EulerAngles(), Seconds(sec(0.5)))
        .OnComplete([self = Ref(this)] { self->SitUp(); });
}

void HumanMoving::SitUp() {
    Transform& body = *body_;
    const Transform& sit = *anchors_.sitPosition;
    blendShape_->Animator()->SetTrigger(StartSit);
    Tween::Move(body, sit.Position(), Seconds(sec(0.6)));
    Tween::Rotate(body, sit.EulerAngles(), Seconds(sec(0.4)));
    Stream::Timer(Seconds(sec(0.2))).TakeUntilDisable(*this).Subscribe([self = Ref(this)] {
        self->blendShape_->Animator()->SetTrigger(Sit);
        // Counted from the camera event, EndGame comes at about 0.5 + 0.2 + 1.0 = 1.7 s, after the
        // body's 0.6 s move has ended.
        Stream::Timer(Seconds(sec(1.0)))
            .TakeUntilDisable(*self)
            .Subscribe([controller = self->blendShape_] { controller->EndGame(); });
    });
}
