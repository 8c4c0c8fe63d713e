#pragma once
// Runs the sculpting game of one level on the character's face mesh: cuts the mesh's blend
// shapes into face parts and distorts them at set-up, turns the pointer's drag into weights
// of the selected part, finishes parts that match their targets and ends the level.
//
// Mesh layout: all but the last six blend shapes form pairs, face part k owning shape 2k
// (width) and 2k+1 (height); shape 16 is the win expression; the last five belong to the
// face animator. Add the InputController and the BlendShapeFaceAnimator to the object
// before this component: it finds them when it wakes, and reads the drag the input sampled
// earlier in the same frame.

#include <array>
#include <utility>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "src/framework/EndGameStatus.h"
#include "src/sculpting/BlendShape.h"
#include "src/staging/StagedCharacter.h"

namespace engine {
class Animator;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

class BlendInteraction;
class BlendShapeFaceAnimator;
class EdgesController;
class ExampleBlendShapeController;
class InputController;
class LevelSO;
struct ConfigureBlendShape;

class BlendShapeController : public StagedCharacter {
public:
    // Part indexes: the selected part in [0], its twin in [1] when the selected part heads a
    // pair. Indexes rather than pointers, so a running easing never points into the list.
    using Selection = std::array<int, 2>;
    static constexpr int NoPart = -1;
    static constexpr int WinBlendShapeIndex = 16;  // the win expression on the face mesh
    static constexpr float FinishedMatch = 90.f;   // a part at this match or above is done

    BlendShapeController();

    // Level set-up: face parts, random start shapes, targets, reference face. Throws
    // std::invalid_argument("No customization for this blend shapes") for a target other
    // than 0 or 100 in a non-standard level, std::out_of_range when the mesh has fewer than
    // six parts or the level fewer entries than the mesh has parts.
    void Init(const LevelSO& level);
    // Copies into the room the lines already have: the character's builder sets them, so the
    // staging's hand-over at the start of play allocates nothing.
    void SetFaceLine(const std::vector<engine::Ref<engine::GameObject>>& faceLine) override;
    void StartGame() override;  // selects part 0, unless it is finished already
    // Scores the face and ends the level as won, through the level end; only the first call
    // of a level counts. Without a level end it logs an error.
    void EndGame() override;
    // Told the result when the level ends (the level flow's EndLevel).
    void SetLevelEnd(engine::Delegate<void(EndGameStatus)> levelEnd) { levelEnd_ = levelEnd; }
    // Requests the win: it runs 0.5 s later, unless the controller is disabled first. Only
    // the first win sequence of a level runs; requests after it are ignored.
    void OnClickButtonDone();

    engine::Ref<::PreviewMaker> PreviewMaker() const override { return previewMaker_; }
    engine::Ref<engine::Transform> Body() const { return body_; }
    engine::Ref<engine::Animator> Animator() const override { return animator_; }

    // Match (0..100) of part `index` against the working width and height.
    float CalculatePrecent(int index) const;
    void SetWidthHeight(const BlendShape& blendShape, float width, float height);
    void SetWidthHeight(const BlendShape& blendShape, const std::array<float, 2>& values);
    // (width weight, height weight) of the part on the mesh.
    std::pair<float, float> GetWidthHeight(const BlendShape& blendShape) const;
    // Told of every weight SetWidthHeight writes: (blend-shape index, weight).
    engine::CallbackList<int, float>& OnBlendShapeChange() { return onBlendShapeChange_; }
    // Told with the selected part's index when it is finished (its match reached
    // FinishedMatch), before the last part's finish requests the win.
    engine::CallbackList<int>& OnPartFinished() { return onPartFinished_; }

    // ---- designer fields ------------------------------------------------------------------
    float Sensitive() const { return sensitive_; }  // weight units per pixel of drag
    void SetSensitive(float unitsPerPixel) { sensitive_ = unitsPerPixel; }
    float EdgeZone() const { return edgeZone_; }  // not read by the game
    void SetEdgeZone(float edgeZone) { edgeZone_ = edgeZone; }
    engine::Ref<engine::SkinnedMeshRenderer> SkinnedMesh() const { return skinnedMesh_; }
    void SetSkinnedMesh(engine::Ref<engine::SkinnedMeshRenderer> mesh) { skinnedMesh_ = mesh; }
    void SetEdgesController(engine::Ref<EdgesController> edges) { edgesController_ = edges; }
    // Zones given after the component woke replace the old ones in its subscriptions.
    void SetInteractionZones(std::vector<engine::Ref<BlendInteraction>> zones);
    void SetExampleBlendShapeController(engine::Ref<ExampleBlendShapeController> example) {
        exampleBlendShapeController_ = example;
    }
    void SetBody(engine::Ref<engine::Transform> body) { body_ = body; }
    void SetPreviewMaker(engine::Ref<::PreviewMaker> maker) { previewMaker_ = maker; }
    void SetAnimator(engine::Ref<engine::Animator> animator) { animator_ = animator; }
    const engine::Gradient& OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(engine::Gradient gradient) { outlineColor_ = std::move(gradient); }

    // ---- state, for the screens and for tests ---------------------------------------------
    const std::vector<BlendShape>& CurrentBlendShapes() const { return currentBlendShapes_; }
    int CurrentIndexShape() const { return currentIndexShape_; }
    int CompletedBlendShapes() const { return completedBlendShapes_; }
    float InputWidth() const { return inputWidth_; }
    float InputHeight() const { return inputHeight_; }
    bool IsActive() const { return isActive_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // set-up
    void InitBlendShapes(const LevelSO& level);
    std::array<float, 2> GetRandomEdgeValues(const ConfigureBlendShape& configureBlendShape,
                                             bool standartSize) const;
    void InversionBlendShape();
    void SetEdges(const LevelSO& level);
    engine::Delegate<void()> DoneCallback();
    // Adds ChangeFacePart to every zone's OnInteract, or removes it.
    void SubscribeZones(bool subscribe);
    void ChangeFacePart(int blendIndex);
    void ActivateFaceLine(int blendIndex);
    bool IsPairHead(int index) const;
    // drag
    void UpdateBlendShape(const Selection& blendShapes);
    // scoring and end
    void EnableNextStage();
    void BringingToPerfection(const Selection& blendShapes, float width, float height);
    float CalcAveragePercent();
    void WinGame();

    // std::out_of_range naming the index and the part count outside the part list.
    BlendShape& Part(int index);
    const BlendShape& Part(int index) const;

    float sensitive_ = 0.f;
    float edgeZone_ = 1.f;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh_;
    engine::Ref<EdgesController> edgesController_;
    std::vector<engine::Ref<BlendInteraction>> interactionZones_;
    engine::Ref<ExampleBlendShapeController> exampleBlendShapeController_;
    engine::Ref<engine::Transform> body_;
    engine::Ref<::PreviewMaker> previewMaker_;
    engine::Ref<engine::Animator> animator_;
    engine::Delegate<void(EndGameStatus)> levelEnd_;
    std::vector<engine::Ref<engine::GameObject>> faceLine_;
    engine::Gradient outlineColor_;
    std::vector<BlendShape> currentBlendShapes_;
    engine::Ref<BlendShapeFaceAnimator> blendShapeFaceAnimator_;
    Selection currentBlendShape_{NoPart, NoPart};
    engine::Ref<InputController> input_;
    std::vector<int> blendShapeEyesIndexes_;
    std::vector<int> pairsBlendShapesIndexes_;
    int currentIndexShape_ = 0;
    int completedBlendShapes_ = 0;
    float inputWidth_ = 0.f;
    float inputHeight_ = 0.f;
    bool isStart_ = false;
    bool isActive_ = false;
    engine::CallbackList<int, float> onBlendShapeChange_;
    engine::CallbackList<int> onPartFinished_;
    bool awoken_ = false;
    bool winStarted_ = false;  // a level ends once: later win sequences are ignored
    bool levelEnded_ = false;
};
