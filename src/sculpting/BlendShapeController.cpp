#include "src/sculpting/BlendShapeController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/NumberToText.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/config/LevelSO.h"
#include "src/effects/LightController.h"
#include "src/framework/EventManager.h"
#include "src/sculpting/BlendInteraction.h"
#include "src/sculpting/BlendShapeFaceAnimator.h"
#include "src/sculpting/EdgesController.h"
#include "src/sculpting/ExampleBlendShapeController.h"
#include "src/sculpting/FaceMesh.h"
#include "src/sculpting/InputController.h"
#include "src/staging/PreviewMaker.h"

namespace {

constexpr int AnimatorAndWinShapes = 6;  // the shapes after the face parts
constexpr int MinimumParts = 6;          // part 5 has its width inverted
constexpr float PerfectionSpeed = 15.f;  // weight units per second of the final easing
constexpr float WinDelaySeconds = 0.5f;
constexpr int EndPreviewTexture = 1;

// Face line shown for a selected part, by part; -1 for none.
constexpr std::array<int, 8> FaceLineOfPart{0, 1, -1, 2, -1, 3, -1, 4};

std::string Count(size_t count, const char* what) {
    return std::to_string(count) + " " + what;
}

}  // namespace

// A listed pair index is the head and the next index its twin: 1 with 2, 3 with 4, 5 with 6. The
// eye list names the parts that stop the blinking when selected.
BlendShapeController::BlendShapeController()
    : blendShapeEyesIndexes_{1, 2}, pairsBlendShapesIndexes_{1, 3, 5} {}

// ---- set-up --------------------------------------------------------------------------------

void BlendShapeController::Awake() {
    // The event is reached through EventManager rather than owned here, so OnDestroy has to take
    // this callback out again.
    EventManager::OnClickDoneButton().Add(DoneCallback());
    input_ = GetComponent<InputController>();
    blendShapeFaceAnimator_ = GetComponent<BlendShapeFaceAnimator>();
    // From here on SetInteractionZones subscribes new zones itself; zones set earlier were only
    // stored and are subscribed by the next call.
    awoken_ = true;
    SubscribeZones(true);
}

void BlendShapeController::OnDestroy() {
    EventManager::OnClickDoneButton().Remove(DoneCallback());
}

engine::Delegate<void()> BlendShapeController::DoneCallback() {
    return engine::Delegate<void()>::Bind<&BlendShapeController::OnClickButtonDone>(this);
}

void BlendShapeController::SetInteractionZones(std::vector<engine::Ref<BlendInteraction>> zones) {
    if (awoken_) {
        // The old zones are released first, so that a replaced zone no longer selects parts and a
        // zone in both lists is not subscribed twice.
        SubscribeZones(false);
    }
    interactionZones_ = std::move(zones);
    if (awoken_) {
        SubscribeZones(true);
    }
}

void BlendShapeController::SubscribeZones(bool subscribe) {
    const auto callback =
        engine::Delegate<void(int)>::Bind<&BlendShapeController::ChangeFacePart>(this);
    for (const engine::Ref<BlendInteraction>& zone : interactionZones_) {
        if (!zone) {
            continue;
        }
        if (subscribe) {
            zone->OnInteract().Add(callback);
        } else {
            zone->OnInteract().Remove(callback);
        }
    }
}

// The order matters: the first call creates the parts the other two write into, and its check of
// the level's entry count lets SetEdges index the entries without a test.
void BlendShapeController::Init(const LevelSO& level) {
    InitBlendShapes(level);
    InversionBlendShape();
    SetEdges(level);
}

void BlendShapeController::InitBlendShapes(const LevelSO& level) {
    const engine::SkinnedMeshRenderer& mesh = *skinnedMesh_;
    const int nameCount = FaceMesh::BlendShapeCount(mesh);
    currentBlendShapes_.clear();
    // Names are taken two at a time as width and height, leaving out the trailing shapes: 22 names
    // give 16 usable ones and so 8 parts.
    for (int i = 0; i < nameCount - AnimatorAndWinShapes; i += 2) {
        currentBlendShapes_.emplace_back(FaceMesh::NameAt(mesh, i), FaceMesh::NameAt(mesh, i + 1));
    }
    const auto& entries = level.BlendShapes();
    if (entries.size() < currentBlendShapes_.size()) {
        throw std::out_of_range(
            "Level \"" + level.Name() + "\" has " + Count(entries.size(), "blend-shape entries") +
            " but the face mesh has " + Count(currentBlendShapes_.size(), "face parts"));
    }
    for (int i = 0; i < static_cast<int>(currentBlendShapes_.size()); ++i) {
        const std::array<float, 2> values =
            GetRandomEdgeValues(entries[static_cast<size_t>(i)], level.StandartBlendShape());
        SetWidthHeight(Part(i), values);
        if (IsPairHead(i)) {
            // Skips the twin in the outer loop, so it gets no random start of its own: head 1 also
            // sets part 2, and the loop goes on with 3. The twin's level entry still becomes its
            // target in SetEdges.
            ++i;
            SetWidthHeight(Part(i), values);  // the twin starts as its head does
        }
    }
}

// Picks start weights away from the level's targets, so that there is something to sculpt: a
// target of 100 starts at 50 to 70, a target of 0 at 75 to 100. A level with the standard flag
// starts at 0 for both.
std::array<float, 2> BlendShapeController::GetRandomEdgeValues(
    const ConfigureBlendShape& configureBlendShape, bool standartSize) const {
    std::array<float, 2> values{0.f, 0.f};
    if (standartSize) {
        return values;
    }
    values = {configureBlendShape.width, configureBlendShape.height};
    engine::Random& random = engine::GetRandom();
    for (float& value : values) {
        // The exact comparisons are meant for targets entered as 0 or 100; a value between them,
        // such as 50, is logged and rejected.
        if (value == 100.f) {
            value = random.Range(50.f, 70.f);
        } else if (value == 0.f) {
            value = random.Range(75.f, 100.f);
        } else {
            engine::Debug::Log(engine::NumberToText(value), this);
            throw std::invalid_argument("No customization for this blend shapes");
        }
    }
    return values;
}

void BlendShapeController::InversionBlendShape() {
    if (currentBlendShapes_.size() < MinimumParts) {
        throw std::out_of_range("The face mesh of \"" + GetGameObject().Name() + "\" has " +
                                Count(currentBlendShapes_.size(), "face parts") + "; at least " +
                                std::to_string(MinimumParts) + " are needed");
    }
    // An inversion of -1 flips the drag: a positive delta.y lowers the height weight of part 0,
    // and a positive delta.x the width weight of part 5.
    Part(0).SetInversionH(-1);
    Part(5).SetInversionW(-1);
}

void BlendShapeController::SetEdges(const LevelSO& level) {
    const auto& entries = level.BlendShapes();
    for (size_t j = 0; j < currentBlendShapes_.size(); ++j) {
        currentBlendShapes_[j].SetEndBlendShapesValues(entries[j].width, entries[j].height);
    }
    // Handed over after the loop, so that the example receives parts with their targets filled in.
    if (exampleBlendShapeController_) {
        exampleBlendShapeController_->SetBlendShapes(currentBlendShapes_);
    }
}

void BlendShapeController::SetFaceLine(
    const std::vector<engine::Ref<engine::GameObject>>& faceLine) {
    faceLine_ = faceLine;
}

void BlendShapeController::StartGame() {
    ChangeFacePart(0);
}

void BlendShapeController::ChangeFacePart(int blendIndex) {
    // Selecting 3 gives the parts 3 and 4, selecting 0 gives 0 and NoPart. Selecting a twin such
    // as 2 directly gives that part alone.
    const Selection selection{blendIndex, IsPairHead(blendIndex) ? blendIndex + 1 : NoPart};
    for (int slot : selection) {
        if (slot != NoPart) {
            Part(slot);  // throws for a part the face lacks, before anything changes
        }
    }
    // A finished part stays finished: selecting it again (StartGame after the lips were
    // finished during the lay-down) would count it a second time.
    if (Part(blendIndex).IsTransformingCompleted()) {
        return;
    }
    // The first selection leaves the face lines as they are; later ones switch them. This runs
    // before the selection is stored, so a missing line throws with the old selection intact.
    if (isStart_) {
        ActivateFaceLine(blendIndex);
    }
    currentIndexShape_ = blendIndex;
    isStart_ = true;
    // Dragging stays off until the new part's weights are loaded. If a call in between throws,
    // Update does not write the previous part's values onto the new one.
    isActive_ = false;
    currentBlendShape_ = selection;
    if (blendShapeFaceAnimator_) {
        const bool isEye = std::find(blendShapeEyesIndexes_.begin(), blendShapeEyesIndexes_.end(),
                                     blendIndex) != blendShapeEyesIndexes_.end();
        if (isEye) {
            // An eye part halts the blinking while it is selected; another part resumes it only if
            // it was halted, so running blinking is not started again.
            blendShapeFaceAnimator_->StopBlinking();
        } else if (blendShapeFaceAnimator_->IsBlinkingStopped()) {
            blendShapeFaceAnimator_->StartBlinking();
        }
    }
    // The drag continues from the weights on the mesh. For a pair these are the head's, and the
    // twin takes them over in the next Update.
    std::tie(inputWidth_, inputHeight_) = GetWidthHeight(Part(blendIndex));
    isActive_ = true;
}

void BlendShapeController::ActivateFaceLine(int blendIndex) {
    const bool hasLine = blendIndex >= 0 && blendIndex < static_cast<int>(FaceLineOfPart.size()) &&
                         FaceLineOfPart[static_cast<size_t>(blendIndex)] >= 0;
    const int line = hasLine ? FaceLineOfPart[static_cast<size_t>(blendIndex)] : -1;
    // Tested before any line is hidden, so a list that is too short changes nothing. The size is
    // cast to int because -1 would compare as a huge unsigned number.
    if (line >= static_cast<int>(faceLine_.size())) {
        throw std::out_of_range("\"" + GetGameObject().Name() + "\" has " +
                                Count(faceLine_.size(), "face lines") + "; part " +
                                std::to_string(blendIndex) + " shows line " + std::to_string(line));
    }
    for (const engine::Ref<engine::GameObject>& faceLine : faceLine_) {
        if (faceLine) {
            faceLine->SetActive(false);
        }
    }
    if (line >= 0 && faceLine_[static_cast<size_t>(line)]) {
        faceLine_[static_cast<size_t>(line)]->SetActive(true);
    }
}

bool BlendShapeController::IsPairHead(int index) const {
    return std::find(pairsBlendShapesIndexes_.begin(), pairsBlendShapesIndexes_.end(), index) !=
           pairsBlendShapesIndexes_.end();
}

BlendShape& BlendShapeController::Part(int index) {
    // Shares the range check of the const overload; the cast is legal because this object is not
    // const here.
    return const_cast<BlendShape&>(std::as_const(*this).Part(index));
}

const BlendShape& BlendShapeController::Part(int index) const {
    if (index < 0 || index >= static_cast<int>(currentBlendShapes_.size())) {
        throw std::out_of_range("Face part " + std::to_string(index) + " of \"" +
                                GetGameObject().Name() + "\" does not exist: it has " +
                                Count(currentBlendShapes_.size(), "face parts"));
    }
    return currentBlendShapes_[static_cast<size_t>(index)];
}

// ---- drag ----------------------------------------------------------------------------------

void BlendShapeController::Update() {
    if (!isActive_) {
        return;
    }
    const glm::vec2 delta = input_ ? input_->DeltaClick() : glm::vec2(0.f);
    // The head's inversion applies to the whole pair. With sensitive_ at 0.5, a delta.x of 10
    // raises the width by 5, or lowers it by 5 where the width is inverted.
    const BlendShape& selected = Part(currentBlendShape_[0]);
    inputWidth_ += sensitive_ * delta.x * static_cast<float>(selected.InversionW());
    inputHeight_ += sensitive_ * delta.y * static_cast<float>(selected.InversionH());
    UpdateBlendShape(currentBlendShape_);
}

void BlendShapeController::UpdateBlendShape(const Selection& blendShapes) {
    // The stored values themselves are clamped, not just the weights, so dragging past the end
    // builds up no excess and dragging back takes effect at once.
    inputWidth_ = engine::Mathf::Clamp(inputWidth_, 0.f, 100.f);
    inputHeight_ = engine::Mathf::Clamp(inputHeight_, 0.f, 100.f);
    for (int slot : blendShapes) {
        if (slot != NoPart) {
            SetWidthHeight(Part(slot), inputWidth_, inputHeight_);
        }
    }
    // Only the selected part is scored; a twin receives the same weights, but its own targets do
    // not count here.
    const float match = CalculatePrecent(currentIndexShape_);
    auto& slider = EventManager::OnSliderValueChange();
    if (!slider.Empty()) {
        slider.Invoke(match, outlineColor_.Evaluate(match / 100.f));
    }
    if (blendShapeFaceAnimator_) {
        blendShapeFaceAnimator_->ReactionOnWork(match);
    }
    // Comes after the slider call above, so that the full value sent by EnableNextStage is the
    // last one the slider gets in this frame.
    if (match >= FinishedMatch) {
        EnableNextStage();
    }
}

void BlendShapeController::SetWidthHeight(const BlendShape& blendShape, float width, float height) {
    engine::SkinnedMeshRenderer& mesh = *skinnedMesh_;
    // Parts hold names, so the mesh indexes are looked up on each write. Listeners hear of each
    // weight after it is set.
    const int widthIndex = FaceMesh::IndexOf(mesh, blendShape.BlendNameWidth());
    const int heightIndex = FaceMesh::IndexOf(mesh, blendShape.BlendNameHeight());
    mesh.SetBlendShapeWeight(widthIndex, width);
    onBlendShapeChange_.Invoke(widthIndex, width);
    mesh.SetBlendShapeWeight(heightIndex, height);
    onBlendShapeChange_.Invoke(heightIndex, height);
}

void BlendShapeController::SetWidthHeight(const BlendShape& blendShape,
                                          const std::array<float, 2>& values) {
    SetWidthHeight(blendShape, values[0], values[1]);
}

std::pair<float, float> BlendShapeController::GetWidthHeight(const BlendShape& blendShape) const {
    const engine::SkinnedMeshRenderer& mesh = *skinnedMesh_;
    return {mesh.GetBlendShapeWeight(FaceMesh::IndexOf(mesh, blendShape.BlendNameWidth())),
            mesh.GetBlendShapeWeight(FaceMesh::IndexOf(mesh, blendShape.BlendNameHeight()))};
}

// ---- scoring and end -----------------------------------------------------------------------

float BlendShapeController::CalculatePrecent(int index) const {
    // Scores the working values, not the mesh, so they must belong to this part when it is called.
    // With targets 100 and 0 and values 80 and 30, the result is (80 + 70) / 2 = 75.
    const BlendShape& part = Part(index);
    return ((100.f - std::fabs(inputWidth_ - part.EndWidthValue())) +
            (100.f - std::fabs(inputHeight_ - part.EndHeightValue()))) *
           0.5f;
}

void BlendShapeController::EnableNextStage() {
    isActive_ = false;
    for (int slot : currentBlendShape_) {
        if (slot != NoPart && !Part(slot).IsTransformingCompleted()) {
            ++completedBlendShapes_;
            Part(slot).SetIsTransformingCompleted(true);
        }
    }
    for (const engine::Ref<BlendInteraction>& zone : interactionZones_) {
        if (!zone || zone->Index() != currentIndexShape_) {
            continue;
        }
        if (auto* collider = zone->GetComponent<engine::BoxCollider>()) {
            collider->SetEnabled(false);
        }
    }
    if (edgesController_) {
        edgesController_->EnableBlendImage(currentIndexShape_);
    }
    BringingToPerfection(currentBlendShape_, inputWidth_, inputHeight_);
    onPartFinished_.Invoke(currentIndexShape_);
    if (completedBlendShapes_ >= static_cast<int>(currentBlendShapes_.size())) {
        OnClickButtonDone();
        return;
    }
    auto& slider = EventManager::OnSliderValueChange();
    if (!slider.Empty()) {
        slider.Invoke(100.f, engine::Color::Green());
    }
}

void BlendShapeController::BringingToPerfection(const Selection& blendShapes, float width,
                                                float height) {
    // Its own copy of the selection, the working values and the first part's targets: later
    // selections do not change it.
    struct Easing {
        Selection parts;
        float width;
        float height;
        float endWidth;
        float endHeight;
    };
    const BlendShape& first = Part(blendShapes[0]);
    // The easing lives in the stream's own predicate, which takes each step before it lets
    // the frame's emission through; bound to this component, which the stream checks first.
    engine::Stream::EveryUpdate()
        .TakeUntilDisable(*this)
        .TakeWhile([this, easing = Easing{blendShapes, width, height, first.EndWidthValue(),
                                          first.EndHeightValue()}]() mutable {
            // Ends only on exact equality, which relies on MoveTowards returning the target itself
            // once it is within one step. At 15 units a second, going from 94 to 100 takes 0.4 s.
            if (easing.width == easing.endWidth && easing.height == easing.endHeight) {
                return false;
            }
            const float step = PerfectionSpeed * engine::Time::DeltaTime();
            easing.width = engine::Mathf::MoveTowards(easing.width, easing.endWidth, step);
            easing.height = engine::Mathf::MoveTowards(easing.height, easing.endHeight, step);
            for (int slot : easing.parts) {
                if (slot != NoPart) {
                    SetWidthHeight(Part(slot), easing.width, easing.height);
                }
            }
            return true;
        })
        .Subscribe([] {});
}

void BlendShapeController::OnClickButtonDone() {
    // The flag is set only in WinGame, so two requests within the delay start two timers, and the
    // second is turned away there.
    if (winStarted_) {
        return;
    }
    engine::Stream::Timer(WinDelaySeconds).TakeUntilDisable(*this).Subscribe([this] { WinGame(); });
}

void BlendShapeController::WinGame() {
    // Set here, not at the request: a request whose timer was cancelled leaves the next one
    // free to end the level.
    if (winStarted_) {
        return;
    }
    winStarted_ = true;
    skinnedMesh_->SetBlendShapeWeight(WinBlendShapeIndex, 100.f);
    // Bound to destruction rather than disabling, so that switching the component off during this
    // one frame does not lose the final sequence.
    engine::Stream::TimerFrame(1).TakeUntilDestroy(*this).Subscribe([this] {
        EventManager::OnFinalMoveCam().Invoke();
        if (edgesController_) {
            edgesController_->DisableAllBlendImages();
        }
        // Needed when the done button ends the level with a part still selected, as dragging would
        // otherwise go on.
        isActive_ = false;
        if (engine::Ref<LightController> light = LightController::Instance()) {
            light->NextSettingsState();
        }
    });
}

void BlendShapeController::EndGame() {
    if (levelEnded_) {
        return;
    }
    levelEnded_ = true;
    const float percent = CalcAveragePercent();
    if (!levelEnd_) {
        engine::Debug::LogError("BlendShapeController: no level end to report the result to", this);
        return;
    }
    levelEnd_(EndGameStatus{true, percent});
}

float BlendShapeController::CalcAveragePercent() {
    // The preview is saved on each call, even when there are no parts to average.
    if (previewMaker_) {
        previewMaker_->SavePreview(EndPreviewTexture);
    }
    if (currentBlendShapes_.empty()) {
        return 0.f;
    }
    float sum = 0.f;
    for (int j = 0; j < static_cast<int>(currentBlendShapes_.size()); ++j) {
        const BlendShape& part = Part(j);
        if (part.IsTransformingCompleted()) {
            // A finished part counts in full, even if its easing has not reached the target yet.
            // With 8 parts, 6 finished and the others at 75 and 65, the average is (600 + 140) / 8
            // = 92.5.
            sum += 100.f;
            continue;
        }
        // Loads the weights CalculatePrecent reads. This overwrites the current drag values, so a
        // part has to be selected again before any further dragging.
        std::tie(inputWidth_, inputHeight_) = GetWidthHeight(part);
        sum += CalculatePrecent(j);
    }
    return sum / static_cast<float>(currentBlendShapes_.size());
}
