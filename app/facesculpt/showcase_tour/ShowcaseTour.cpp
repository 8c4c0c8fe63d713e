/*
 * Plays through the showcase as a scripted visitor and checks that each feature answers. The
 * constructor fills a TourScript with steps: most stages record the state, send touches or keys,
 * then check what changed. Steps are given as functions, so objects are looked up and screen
 * points worked out when a step runs, not when the script is written. One shared Before record
 * links a recording step to its check, and later stages reuse it, so the order of steps matters.
 */
#include "app/facesculpt/showcase_tour/ShowcaseTour.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

// Throws with the missing name instead of returning null, so callers can use the result unchecked.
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

// Searches depth first and does not test the root itself; returns null when nothing matches. It
// finds a name within one object, which matters where names repeat: both guns have a "Barrel".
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

// Drops the third component of the screen point, since a touch needs x and y alone.
glm::vec2 ScreenOf(Vector3 world) {
    const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// The shared material names on a renderer's object, for "did the pattern change".
std::string MaterialOf(std::string_view name) {
    // An object without a material gives an empty name, which still compares as different from a
    // named one.
    const auto material = Named(name).GetComponent<engine::Renderer>()->SharedMaterial();
    return material ? material->Name() : std::string();
}

// How many bots show their nickname.
int NamedBots() {
    int named = 0;
    for (engine::Transform* label :
         Named(BotTemplate::LabelsCanvasName).GetTransform().Children()) {
        const auto* text = label->GetGameObject().GetComponent<engine::TextLabel>();
        // The comparison adds 1 or 0: a label without text, or a child that is no label, does not
        // count.
        named += text && !text->Text().empty();
    }
    return named;
}

// Samples the same row each time, so two results differ only when the gradient has changed.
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
    float lastStep = 0.f;  // of a carried object, in its last frame that moved it
    std::vector<Vector3> bots;
};

}  // namespace

ShowcaseTour::ShowcaseTour(engine::World& world, std::ostream& out)
    : script_(world.GetInput(), out) {
    Script();
}

void ShowcaseTour::Script() {
    TourScript& s = script_;
    // Shared, because the steps run after this method has returned; each one holds the record
    // alive and sees what earlier steps wrote.
    auto before = std::make_shared<Before>();
    // The scene is built at the end of the first frame; its bots take their names as they start.
    s.WaitFor("bots", "the bots with their names",
              [] { return NamedBots() == ShowcaseScene::BotCount; });

    // Positions are kept in the order of the search, and the check below pairs them by index, so
    // it relies on getting the bots in the same order again.
    s.Do([before] {
        before->bots.clear();
        for (const NickSetter* bot : engine::FindObjectsOfType<NickSetter>()) {
            before->bots.push_back(bot->GetTransform().Position());
        }
    });
    s.Check("bots", "half the bots 0.3 m away from where they stood", [before] {
        const auto bots = engine::FindObjectsOfType<NickSetter>();
        int walked = 0;
        for (size_t i = 0; i < bots.size() && i < before->bots.size(); ++i) {
            walked += glm::distance(bots[i]->GetTransform().Position(), before->bots[i]) > 0.3f;
        }
        // The size test keeps a short list from passing. The halving rounds down: of 5 bots, 2
        // would be enough.
        return bots.size() == ShowcaseScene::BotCount && NamedBots() == ShowcaseScene::BotCount &&
               walked >= ShowcaseScene::BotCount / 2;
    });
    s.Check("arrows", "an arrow shown", [] {
        int shown = 0;
        for (engine::Transform* arrow : Named("Arrows").GetTransform().Children()) {
            shown += arrow->GetGameObject().ActiveSelf();
        }
        return shown > 0;
    });

    // The joystick pushed right moves the body right.
    s.Do([before] { before->position = PositionOf(ShowcaseScene::PlayerName); });
    // The point comes from a function, so it is where the joystick is when the press happens.
    s.Press([] { return UiCentre("Joystick"); });
    s.Drag({90.f, 0.f}, 6);
    // Held while pushed: the body needs this time to cover the metre, and the release comes after
    // it.
    s.Pause(0.67f);
    s.Release();
    s.Check("joystick", "the body 1 m to the right", [before] {
        return PositionOf(ShowcaseScene::PlayerName).x - before->position.x > 1.f;
    });

    // A swipe up on the ground pushes the body up the screen, and counts as a tap.
    s.Do([before] {
        // Both values are recorded before the one gesture, as the two checks after it each need
        // their own.
        before->position = PositionOf(ShowcaseScene::PlayerName);
        before->count = Status().taps;
    });
    s.Press([] { return ScreenOf({0.f, 0.f, -7.f}); });
    s.Drag({0.f, 160.f}, 4);
    s.Release();
    s.Check("swipe", "a swipe up and the body 0.5 m up the screen", [before] {
        // The camera shows +z as up the screen, so the push is measured along z.
        return Status().swipes > 0 && Status().lastSwipe == Swipe::Up &&
               PositionOf(ShowcaseScene::PlayerName).z - before->position.z > 0.5f;
    });
    s.Check("tap", "one more tap, on the report line", [before] {
        const auto* report = Named("Report")
                                 .GetTransform()
                                 .Children()[0]
                                 ->GetGameObject()
                                 .GetComponent<engine::TextLabel>();
        // rfind from position 0 matches only at the start: after 3 taps the line must begin with
        // "Taps 3", and what follows is free.
        return Status().taps > before->count &&
               report->Text().rfind("Taps " + std::to_string(Status().taps), 0) == 0;
    });

    // The red box drags along x only.
    s.Do([before] { before->position = PositionOf(ShowcaseScene::DragXName); });
    s.Press([] { return ScreenOf(PositionOf(ShowcaseScene::DragXName)); });
    // The drag also goes 60 along the screen's other axis; without that, the check that z stayed
    // put would prove nothing.
    s.Drag({-120.f, 60.f}, 8);
    s.Pause(0.33f);
    s.Release();
    s.Check("drag", "the red box 0.5 m to the left and nowhere else", [before] {
        const Vector3 now = PositionOf(ShowcaseScene::DragXName);
        // Compared exactly, without a tolerance: the box may not drift at all on the other two
        // axes.
        return Status().touchDrags > 0 && before->position.x - now.x > 0.5f &&
               now.z == before->position.z && now.y == before->position.y;
    });

    // A thing taken and put down elsewhere on the ground.
    s.Do([before] { before->position = PositionOf(ShowcaseScene::ThingName); });
    // Aims 0.6 above the thing's own position.
    s.Press(
        [] { return ScreenOf(PositionOf(ShowcaseScene::ThingName) + Vector3(0.f, 0.6f, 0.f)); });
    s.Drag({60.f, 140.f}, 8);
    s.Release();
    s.Check("thing", "the thing taken and dropped 1 m away", [before] {
        return Status().takes > 0 && Status().drops > 0 &&
               glm::distance(PositionOf(ShowcaseScene::ThingName), before->position) > 1.f;
    });

    // The aim pad turns the first gun towards where it points; the turn pad the second.
    s.Press([] { return UiCentre("AimPad"); });
    s.Drag({-60.f, 30.f}, 4);
    // Keeps the pad held, so the gun has time to turn before the release.
    s.Pause(0.5f);
    s.Release();
    s.Check("aim", "the first gun's barrel turned", [] {
        const auto* barrel =
            FindDescendant(Named(ShowcaseScene::AimGunName).GetTransform(), "Barrel");
        // For a unit quaternion w is the cosine of half the angle, so 1 means no turn, and below
        // 0.9999 means more than about 1.6 degrees. The absolute value is taken because a
        // quaternion and its negative are the same rotation.
        return Status().aims > 0 && glm::abs(barrel->Rotation().w) < 0.9999f;
    });
    s.Press([] { return UiCentre("TurnPad"); });
    s.Drag({-80.f, 20.f}, 4);
    s.Pause(0.5f);
    s.Release();
    s.Check("turn", "the second gun's barrel turned", [] {
        const auto* barrel =
            FindDescendant(Named(ShowcaseScene::TurnGunName).GetTransform(), "Barrel");
        // The same measure, but relative to the barrel's parent, so a turn of the whole gun would
        // not count.
        return Status().turns > 0 && glm::abs(barrel->LocalRotation().w) < 0.9999f;
    });

    // The throw carries the box along the arc to its far end. Its last step may pass the end
    // marker, by up to that step's length: a long frame makes a long step.
    s.Do([before] {
        // Here the record is a running one: the check moves `position` on each time the box moves,
        // so the difference is one frame's step.
        before->position = PositionOf(ShowcaseScene::ThrownName);
        before->lastStep = 0.f;
    });
    s.Tap([] { return UiCentre("ThrowButton"); });
    s.Check("throw", "the box carried to the arc's far end", [before] {
        const Vector3 now = PositionOf(ShowcaseScene::ThrownName);
        if (now != before->position) {  // read every frame of the wait, so this is its step
            before->lastStep = glm::distance(now, before->position);
            before->position = now;
        }
        const auto* arc = Named(ShowcaseScene::ArcName).GetComponent<Trajectory>();
        // Passes once the arc has let go of the box. If its last step was 0.3 long, the box may
        // lie up to 0.31 from the last point.
        return !arc->MovingObject && !arc->Points().empty() &&
               glm::distance(now, arc->Points().back()->Position()) <= before->lastStep + 0.01f;
    });

    // A click drops the ragdoll; a second one stands it up.
    auto ragdollHead = [] {
        // Goes through "Ragdoll" first, so a "Head" elsewhere under the character cannot be taken
        // for it.
        engine::Transform& root = Named(ShowcaseScene::RagdollName).GetTransform();
        return FindDescendant(*FindDescendant(root, "Ragdoll"), "Head")->Position().y;
    };
    auto isRagdoll = [] {
        return Named(ShowcaseScene::RagdollName).GetComponent<RagdollSwitch>()->IsRagdoll();
    };
    // ClickPoint writes its answer into `point`. Both taps call this anew, so the second one aims
    // at the figure as it lies then.
    auto clickPoint = [] {
        glm::vec2 point{0.f};
        Named(ShowcaseScene::RagdollName).GetComponent<RagdollClick>()->ClickPoint(point);
        return point;
    };
    s.Do([before, ragdollHead] { before->height = ragdollHead(); });
    s.Tap(clickPoint);
    s.Check("ragdoll", "the ragdoll fallen, its head 0.5 m lower",
            [before, ragdollHead, isRagdoll] {
                // The state alone is not enough: the head must also have dropped from the height
                // recorded while it stood.
                return isRagdoll() && before->height - ragdollHead() > 0.5f;
            });
    s.Tap(clickPoint);
    s.Check("ragdoll_stand", "the ragdoll standing", [isRagdoll] { return !isRagdoll(); });

    // The pattern buttons: at once, then spread over frames; the sky follows both.
    auto record = [before] {
        // Covers everything a pattern change must reach; `changed` compares the same four values.
        before->pattern = MatEditor::MaterialSelector::SelectedIndex();
        before->floor = MaterialOf("Floor");
        before->backdrop = MaterialOf("Backdrop");
        before->sky = SkyTop();
    };
    auto changed = [before] {
        // All four must differ, so a change spread over frames does not pass while the floor,
        // backdrop or sky still has the old look.
        return MatEditor::MaterialSelector::SelectedIndex() != before->pattern &&
               MaterialOf("Floor") != before->floor && MaterialOf("Backdrop") != before->backdrop &&
               SkyTop() != before->sky;
    };
    s.Do(record);
    s.Tap([] { return UiCentre("PatternButton"); });
    s.Check("pattern", "another pattern on the floor, the backdrop and the sky", changed);
    // Recorded again, so the second button is measured against the pattern the first one left, not
    // the one before it.
    s.Do(record);
    s.Tap([] { return UiCentre("SpreadButton"); });
    s.Check("pattern_spread", "another pattern on the floor, the backdrop and the sky", changed);

    s.Tap([] { return UiCentre("Tab2"); });
    s.Check("tabs", "page 2 shown alone", [] {
        engine::Transform& pages = Named("Pages").GetTransform();
        auto shown = [&pages](const char* page) {
            return FindDescendant(pages, page)->GetGameObject().ActiveSelf();
        };
        // Checks the other pages too, as a page shown on top of the old one would be wrong.
        return shown("Page2") && !shown("Page1") && !shown("Page3");
    });

    // Three pop-ups one after another on the conveyor, each closed by its button.
    struct PopUp {
        const char* name;
        const char* close;
        const char* shown;
    };
    // Pop-ups opened before this point are subtracted in the check at the end.
    s.Do([before] { before->count = Status().popUpsOpened; });
    s.Tap([] { return UiCentre("PopUpsButton"); });
    for (const PopUp popUp : {PopUp{"PopUp1", "CloseButton1", "pop-up 1 shown"},
                              PopUp{"PopUp2", "CloseButton2", "pop-up 2 shown"},
                              PopUp{"PopUp3", "CloseButton3", "pop-up 3 shown"}}) {
        // Waits for each pop-up before tapping its close button. The functions copy the name
        // pointers, because `popUp` is gone when they run.
        s.WaitFor("conveyor", popUp.shown,
                  [name = popUp.name] { return Named(name).ActiveInHierarchy(); });
        s.Tap([close = popUp.close] { return UiCentre(close); });
    }
    s.Check("conveyor", "three pop-ups opened and the conveyor's end", [before] {
        // Needs exactly three, so a pop-up opened twice fails it, and the conveyor must have
        // reported its end as well.
        return Status().popUpsOpened - before->count == 3 && Status().conveyorEnded;
    });

    // The console: back-quote opens and closes it, and so does its button.
    auto shown = [] { return Named("Console").GetComponent<Console>()->IsVisible(); };
    auto hidden = [shown] { return !shown(); };
    // Back-quote opens and closes the console first; then the button opens it and the key closes
    // it.
    s.Key(engine::KeyCode::BackQuote);
    s.Check("console_key", "the console shown", shown);
    s.Key(engine::KeyCode::BackQuote);
    // Without this wait the next check could pass on the console the key had opened, before the
    // button did anything.
    s.WaitFor("console_button", "the console hidden by its key", hidden);
    s.Tap([] { return UiCentre("ConsoleButton"); });
    s.Check("console_button", "the console shown", shown);
    s.Key(engine::KeyCode::BackQuote);
    // Leaves the console closed for the steps that follow.
    s.WaitFor("console_button", "the console hidden by its key", hidden);

    s.Check("fps", "a frame rate counted", [] {
        // Above zero is enough: the rate itself depends on the machine.
        return Named("FrameRate").GetComponent<FrameRateCounter>()->FramesPerSecond() > 0.f;
    });
    s.Check("debugdraw", "debug lines drawn", [] { return !engine::DebugDraw::Lines().empty(); });
}

}  // namespace app
