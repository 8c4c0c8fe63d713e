#include "app/facesculpt/showcase_tour/ShowcaseTour.h"

#include <memory>

#include <glm/geometric.hpp>

#include "content/ragdoll/RagdollSwitch.h"
#include "content/showcase/RagdollClick.h"
#include "content/showcase/ShowcaseScene.h"
#include "content/showcase/ShowcaseStatus.h"
#include "engine/core/Engine.h"
#include "engine/debugdraw/DebugDraw.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyGradient.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/bots/NickSetter.h"
#include "src/console/Console.h"
#include "src/extras/FrameRateCounter.h"
#include "src/input/Arrow.h"
#include "src/input/Trajectory.h"
#include "src/materials/MaterialSelector.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector3;

GameObject& Named(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    if (!object) {
        throw std::runtime_error("the showcase has no object named " + std::string(name));
    }
    return *object;
}

Vector3 PositionOf(std::string_view name) {
    return Named(name).GetTransform().Position();
}

engine::Transform* FindDescendant(engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.Children()) {
        if (child->GetGameObject().Name() == name) {
            return child;
        }
        if (engine::Transform* found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

ShowcaseStatus& Status() {
    return *Named(ShowcaseStatus::ObjectName).GetComponent<ShowcaseStatus>();
}

// Where a UI element's centre is on the screen.
glm::vec2 UiCentre(std::string_view name) {
    return Named(name).GetComponent<engine::RectTransform>()->ScreenRect().Center();
}

glm::vec2 ScreenOf(Vector3 world) {
    const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// The shared material names on a renderer's object, for "did the pattern change".
std::string MaterialOf(std::string_view name) {
    const auto material = Named(name).GetComponent<engine::Renderer>()->SharedMaterial();
    return material ? material->Name() : std::string();
}

engine::Color SkyTop() {
    const auto* sky = Named("Main Camera").GetComponent<engine::SkyGradient>();
    return engine::SkyGradient::RowColor(sky->GetGradient(), 0, 8);
}

// What one step records before it acts, to compare after.
struct Before {
    Vector3 position{0.f};
    int count = 0;
    int pattern = 0;
    std::string floor;
    std::string backdrop;
    engine::Color sky{};
    float height = 0.f;
    std::vector<Vector3> bots;
};

}  // namespace

ShowcaseTour::ShowcaseTour(engine::World& world, std::ostream& out)
    : world_(world), out_(out), pointer_(world.GetInput()) {
    Script();
}

bool ShowcaseTour::Act() {
    if (pointer_.FinishTap()) {
        return true;
    }
    if (next_ >= moves_.size()) {
        return false;
    }
    try {
        moves_[next_++]();
    } catch (const std::exception& error) {  // the scene lacks what the script needs
        engine::Debug::LogError(std::string("showcase tour: ") + error.what());
        allOk_ = false;
        return false;
    }
    return true;
}

void ShowcaseTour::Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        moves_.push_back([] {});
    }
}

void ShowcaseTour::Press(Position at) {
    moves_.push_back([this, at] { pointer_.Press(at()); });
}

void ShowcaseTour::Drag(glm::vec2 by, int frames) {
    for (int i = 0; i < frames; ++i) {
        moves_.push_back([this, step = by / static_cast<float>(frames)] {
            pointer_.MoveTo(pointer_.Position() + step);
        });
    }
}

void ShowcaseTour::Release() {
    moves_.push_back([this] { pointer_.Release(); });
}

void ShowcaseTour::Tap(Position at) {
    moves_.push_back([this, at] { pointer_.Tap(at()); });
    moves_.push_back([] {});  // the release, by FinishTap
}

void ShowcaseTour::Key(engine::KeyCode code) {
    moves_.push_back([this, code] { world_.GetInput().KeyDown(code); });
    moves_.push_back([this, code] { world_.GetInput().KeyUp(code); });
}

void ShowcaseTour::Do(std::function<void()> action) {
    moves_.push_back(std::move(action));
}

void ShowcaseTour::Check(const char* step, std::function<bool()> ok) {
    moves_.push_back([this, step, ok = std::move(ok)] {
        bool passed = false;
        try {
            passed = ok();
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("showcase tour, ") + step + ": " + error.what());
        }
        allOk_ = allOk_ && passed;
        out_ << R"({"event":"showcase","step":")" << step << R"(","ok":)"
             << (passed ? "true" : "false") << "}\n"
             << std::flush;
    });
}

void ShowcaseTour::Script() {
    auto before = std::make_shared<Before>();
    Wait(3);  // the scene is built at the end of the first frame and starts in the next

    Do([before] {
        before->bots.clear();
        for (const NickSetter* bot : engine::FindObjectsOfType<NickSetter>()) {
            before->bots.push_back(bot->GetTransform().Position());
        }
    });
    Wait(60);
    Check("bots", [before] {
        const auto bots = engine::FindObjectsOfType<NickSetter>();
        int walked = 0;
        for (size_t i = 0; i < bots.size() && i < before->bots.size(); ++i) {
            walked += glm::distance(bots[i]->GetTransform().Position(), before->bots[i]) > 0.3f;
        }
        int named = 0;
        for (engine::Transform* label :
             Named(BotTemplate::LabelsCanvasName).GetTransform().Children()) {
            const auto* text = label->GetGameObject().GetComponent<engine::TextLabel>();
            named += text && !text->Text().empty();
        }
        return bots.size() == ShowcaseScene::BotCount && named == ShowcaseScene::BotCount &&
               walked >= ShowcaseScene::BotCount / 2;
    });
    Check("arrows", [] {
        int shown = 0;
        for (engine::Transform* arrow : Named("Arrows").GetTransform().Children()) {
            shown += arrow->GetGameObject().ActiveSelf();
        }
        return shown > 0;
    });

    // The joystick pushed right moves the body right.
    Do([before] { before->position = PositionOf(ShowcaseScene::PlayerName); });
    Press([] { return UiCentre("Joystick"); });
    Drag({90.f, 0.f}, 6);
    Wait(40);
    Release();
    Wait(2);
    Check("joystick",
          [before] { return PositionOf(ShowcaseScene::PlayerName).x - before->position.x > 1.f; });

    // A swipe up on the ground pushes the body up the screen, and counts as a tap.
    Do([before] {
        before->position = PositionOf(ShowcaseScene::PlayerName);
        before->count = Status().taps;
    });
    Press([] { return ScreenOf({0.f, 0.f, -7.f}); });
    Drag({0.f, 160.f}, 4);
    Release();
    Wait(30);
    Check("swipe", [before] {
        return Status().swipes > 0 && Status().lastSwipe == Swipe::Up &&
               PositionOf(ShowcaseScene::PlayerName).z - before->position.z > 0.5f;
    });
    Check("tap", [before] {
        const auto* report = Named("Report")
                                 .GetTransform()
                                 .Children()[0]
                                 ->GetGameObject()
                                 .GetComponent<engine::TextLabel>();
        return Status().taps > before->count &&
               report->Text().rfind("Taps " + std::to_string(Status().taps), 0) == 0;
    });

    // The red box drags along x only.
    Do([before] { before->position = PositionOf(ShowcaseScene::DragXName); });
    Press([] { return ScreenOf(PositionOf(ShowcaseScene::DragXName)); });
    Drag({-120.f, 60.f}, 8);
    Wait(20);
    Release();
    Check("drag", [before] {
        const Vector3 now = PositionOf(ShowcaseScene::DragXName);
        return Status().touchDrags > 0 && before->position.x - now.x > 0.5f &&
               now.z == before->position.z && now.y == before->position.y;
    });

    // A thing taken and put down elsewhere on the ground.
    Do([before] { before->position = PositionOf(ShowcaseScene::ThingName); });
    Press([] { return ScreenOf(PositionOf(ShowcaseScene::ThingName) + Vector3(0.f, 0.6f, 0.f)); });
    Drag({60.f, 140.f}, 8);
    Release();
    Wait(2);
    Check("thing", [before] {
        return Status().takes > 0 && Status().drops > 0 &&
               glm::distance(PositionOf(ShowcaseScene::ThingName), before->position) > 1.f;
    });

    // The aim pad turns the first gun towards where it points; the turn pad the second.
    Press([] { return UiCentre("AimPad"); });
    Drag({-60.f, 30.f}, 4);
    Wait(30);
    Release();
    Check("aim", [] {
        const auto* barrel =
            FindDescendant(Named(ShowcaseScene::AimGunName).GetTransform(), "Barrel");
        return Status().aims > 0 && glm::abs(barrel->Rotation().w) < 0.9999f;
    });
    Press([] { return UiCentre("TurnPad"); });
    Drag({-80.f, 20.f}, 4);
    Wait(30);
    Release();
    Check("turn", [] {
        const auto* barrel =
            FindDescendant(Named(ShowcaseScene::TurnGunName).GetTransform(), "Barrel");
        return Status().turns > 0 && glm::abs(barrel->LocalRotation().w) < 0.9999f;
    });

    // The throw carries the box along the arc to its far end.
    Tap([] { return UiCentre("ThrowButton"); });
    Wait(110);
    Check("throw", [] {  // the last step may pass the end marker by up to a step
        const auto* arc = Named(ShowcaseScene::ArcName).GetComponent<Trajectory>();
        return !arc->MovingObject && !arc->Points().empty() &&
               glm::distance(PositionOf(ShowcaseScene::ThrownName),
                             arc->Points().back()->Position()) < 0.5f;
    });

    // A click drops the ragdoll; a second one stands it up.
    auto ragdollHead = [] {
        engine::Transform& root = Named(ShowcaseScene::RagdollName).GetTransform();
        return FindDescendant(*FindDescendant(root, "Ragdoll"), "Head")->Position().y;
    };
    auto clickPoint = [] {
        glm::vec2 point{0.f};
        Named(ShowcaseScene::RagdollName).GetComponent<RagdollClick>()->ClickPoint(point);
        return point;
    };
    Do([before, ragdollHead] { before->height = ragdollHead(); });
    Tap(clickPoint);
    Wait(60);
    Check("ragdoll", [before, ragdollHead] {
        return Named(ShowcaseScene::RagdollName).GetComponent<RagdollSwitch>()->IsRagdoll() &&
               before->height - ragdollHead() > 0.5f;
    });
    Tap(clickPoint);
    Wait(2);
    Check("ragdoll_stand", [] {
        return !Named(ShowcaseScene::RagdollName).GetComponent<RagdollSwitch>()->IsRagdoll();
    });

    // The pattern buttons: at once, then spread over frames; the sky follows both.
    auto record = [before] {
        before->pattern = MatEditor::MaterialSelector::SelectedIndex();
        before->floor = MaterialOf("Floor");
        before->backdrop = MaterialOf("Backdrop");
        before->sky = SkyTop();
    };
    auto changed = [before] {
        return MatEditor::MaterialSelector::SelectedIndex() != before->pattern &&
               MaterialOf("Floor") != before->floor && MaterialOf("Backdrop") != before->backdrop &&
               SkyTop() != before->sky;
    };
    Do(record);
    Tap([] { return UiCentre("PatternButton"); });
    Check("pattern", changed);
    Do(record);
    Tap([] { return UiCentre("SpreadButton"); });
    Wait(4);
    Check("pattern_spread", changed);

    Tap([] { return UiCentre("Tab2"); });
    Check("tabs", [] {
        engine::Transform& pages = Named("Pages").GetTransform();
        auto shown = [&pages](const char* page) {
            return FindDescendant(pages, page)->GetGameObject().ActiveSelf();
        };
        return shown("Page2") && !shown("Page1") && !shown("Page3");
    });

    // Three pop-ups one after another on the conveyor, each closed by its button.
    Do([before] { before->count = Status().popUpsOpened; });
    Tap([] { return UiCentre("PopUpsButton"); });
    for (const char* close : {"CloseButton1", "CloseButton2", "CloseButton3"}) {
        Wait(2);
        Tap([close] { return UiCentre(close); });
    }
    Wait(2);
    Check("conveyor", [before] {
        return Status().popUpsOpened - before->count == 3 && Status().conveyorEnded;
    });

    // The console: back-quote opens and closes it, and so does its button.
    auto console = [] { return Named("Console").GetComponent<Console>(); };
    Key(engine::KeyCode::BackQuote);
    Check("console_key", [console] { return console()->IsVisible(); });
    Wait(40);  // past the toggle's threshold
    Key(engine::KeyCode::BackQuote);
    Wait(40);
    Tap([] { return UiCentre("ConsoleButton"); });
    Check("console_button", [console] { return console()->IsVisible(); });
    Wait(40);
    Key(engine::KeyCode::BackQuote);
    Wait(2);

    Check("fps", [] {
        const auto* counter = Named("FrameRate").GetComponent<FrameRateCounter>();
        return counter->FramesPerSecond() > 0.f;
    });
    Check("debugdraw", [] { return !engine::DebugDraw::Lines().empty(); });
}

}  // namespace app
