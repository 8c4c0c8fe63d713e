/*
 * Feeds pointer input to the event system and checks which objects receive which events, and in
 * what order. Recorder components append "label.Event" to one shared journal, so a test can
 * compare the order across several objects, and they keep the event data for closer checks. The
 * cases cover choosing the topmost hit, bubbling to parents, clicks, drags, throwing handlers and
 * a second event system.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/PointerHandlers.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Layout;
using Journal = std::vector<std::string>;

// Writes "label.Event" for every press, release and click it receives.
class TapRecorder : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
public:
    TapRecorder(Journal& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    void OnPointerDown(const PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("Click", e); }

    // Copies of the data in the order received, so an index here counts this recorder's own events
    // and not the journal's.
    std::vector<PointerEventData> events;

protected:
    // Every handler goes through here, which keeps the journal and the events in step.
    void Note(const char* what, const PointerEventData& e) {
        journal_.push_back(label_ + "." + what);
        events.push_back(e);
    }

private:
    // Held by reference and shared between recorders, so the journal must outlive any event sent
    // to them.
    Journal& journal_;
    std::string label_;
};

// The same, and drags too.
class DragRecorder : public TapRecorder,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using TapRecorder::TapRecorder;
    // Drags land in the same journal as presses, so their order relative to Up can be checked.
    void OnBeginDrag(const PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(const PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("EndDrag", e); }
};

// Takes presses only, like a tap-to-start area.
class DownOnly : public Component, public IPointerDownHandler {
public:
    explicit DownOnly(Journal& journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData&) override { journal_.push_back("DownOnly.Down"); }

private:
    Journal& journal_;
};

class Faulty : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("broken"); }
};

// Covers x from 0 to 400 on the 800 px wide screen, so kLeft hits it and kRight does not.
const Layout kLeftHalf{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
const Layout kFull{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
const Vector2 kLeft{100, 300};
const Vector2 kRight{700, 300};

class Pointer : public testing::UiFixture {
protected:
    // Without an event system in the world no input would be routed to the recorders.
    Pointer() { GameObject::Create("EventSystem").AddComponent<EventSystem>(); }

    template <class Recorder = TapRecorder>
    Recorder& Record(Component& on, const std::string& label) {
        // The component receives the fixture's journal, so all recorders of one test write to the
        // same list.
        return on.GetGameObject().AddComponent<Recorder>(journal, label);
    }

    Journal journal;
    Canvas& canvas = MakeCanvas();
};

TEST_F(Pointer, GoesToTheTopmostElementThatReceivesHits) {
    Image& below = MakeImage("Below", canvas, kFull);
    Image& above = MakeImage("Above", canvas, kLeftHalf);
    Record(below, "Below");
    Record(above, "Above");
    Tap(kLeft);
    Tap(kRight);
    // The right tap misses Above, which covers just the left half, and falls to the image
    // underneath.
    EXPECT_THAT(journal, ElementsAre("Above.Down", "Above.Up", "Above.Click", "Below.Down",
                                     "Below.Up", "Below.Click"));
    journal.clear();
    above.SetRaycastTarget(false);  // still drawn on top, but the pointer passes through
    Tap(kLeft);
    EXPECT_THAT(journal, ElementsAre("Below.Down", "Below.Up", "Below.Click"));
    journal.clear();
    // A canvas with a higher sort order is on top, whatever the creation order.
    Canvas& popup = MakeCanvas("Popup", 3);
    Record(MakeImage("Popup", popup, kFull), "Popup");
    // Raises the first canvas from below the popup's order of 3 to above it, so Below gets the tap
    // although Popup was created later.
    canvas.SetSortOrder(4);
    Tap(kRight);
    EXPECT_THAT(journal, ElementsAre("Below.Down", "Below.Up", "Below.Click"));
}

TEST_F(Pointer, BubblesToTheNearestParentWithAHandler) {
    Image& button = MakeImage("Button", canvas, kFull);
    Image& icon = MakeImage("Icon", button, kLeftHalf);  // no handler of its own
    Record(button, "Button");
    Tap(kLeft);
    // The icon is what the pointer hits; having no handler, it passes the events up to the button.
    EXPECT_THAT(journal, ElementsAre("Button.Down", "Button.Up", "Button.Click"));
    journal.clear();
    icon.GetGameObject().AddComponent<DownOnly>(journal);
    Tap(kLeft);  // the icon takes the press, so the button gets neither release nor click
    EXPECT_THAT(journal, ElementsAre("DownOnly.Down"));
}

TEST_F(Pointer, ClickNeedsPressAndReleaseOnTheSameObject) {
    Record(MakeImage("Left", canvas, kLeftHalf), "Left");
    Record(MakeImage("Right", canvas, {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}), "Right");
    Press(kLeft);
    Release(kRight);
    // The release goes to the object that took the press, even though the pointer is now over
    // Right. Right gets nothing, and neither side gets a click.
    EXPECT_THAT(journal, ElementsAre("Left.Down", "Left.Up"));
    journal.clear();
    // Both are queued before a single Step, so a system that only looked at the button state once
    // per frame would miss the tap.
    world.GetInput().PointerDown(kRight);  // press and release between two frames
    world.GetInput().PointerUp(kRight);
    Step();
    EXPECT_THAT(journal, ElementsAre("Right.Down", "Right.Up", "Right.Click"));
}

// The distance is measured from the press at (100, 100). A move to x = 105 is 5 px and does
// nothing; x = 120 is 20 px and sends BeginDrag and the first Drag in one frame. Once a drag has
// begun, the release sends Up and then EndDrag, but no Click.
TEST_F(Pointer, DragBeginsPastTheThresholdAndReplacesTheClick) {
    DragRecorder& area = Record<DragRecorder>(MakeImage("Area", canvas, kFull), "Area");
    Press({100, 100});
    MoveTo({105, 100});  // under the 10 pixel threshold
    EXPECT_THAT(journal, ElementsAre("Area.Down"));
    MoveTo({120, 100});
    MoveTo({120, 100});  // no movement: no drag event
    MoveTo({130, 110});
    Release({130, 110});
    EXPECT_THAT(journal, ElementsAre("Area.Down", "Area.BeginDrag", "Area.Drag", "Area.Drag",
                                     "Area.Up", "Area.EndDrag"));
    // Events 0 to 2 are Down, BeginDrag and the first Drag, so 3 is the move to (130, 110).
    const PointerEventData& lastDrag = area.events[3];
    EXPECT_EQ(lastDrag.position, Vector2(130, 110));
    // The delta is counted from the previous position (120, 100), not from the press.
    EXPECT_EQ(lastDrag.delta, Vector2(10, 10));
    EXPECT_EQ(lastDrag.pressPosition, Vector2(100, 100));
    EXPECT_TRUE(lastDrag.dragging);
    EXPECT_EQ(lastDrag.pointerDrag, &area.GetGameObject());
}

TEST_F(Pointer, DragOnAParentTakesThePressFromTheChild) {
    Image& list = MakeImage("List", canvas, kFull);
    Record<DragRecorder>(list, "List");
    Record(MakeImage("Item", list, kLeftHalf), "Item");
    Press(kLeft);
    MoveTo(kLeft + Vector2(0, 50));
    Release(kLeft + Vector2(0, 50));
    // Item handles the press but not drags, so the drag goes to its parent List. Item gets its Up
    // as soon as the drag begins, not at the real release, which is why Up comes before the first
    // Drag and no click follows.
    EXPECT_THAT(journal,
                ElementsAre("Item.Down", "List.BeginDrag", "Item.Up", "List.Drag", "List.EndDrag"));
}

TEST_F(Pointer, IsPointerOverGameObjectSeesOnlyHitReceivers) {
    Image& left = MakeImage("Left", canvas, kLeftHalf);
    EventSystem& events = *EventSystem::Current();
    MoveTo(kLeft);
    EXPECT_TRUE(events.IsPointerOverGameObject());
    MoveTo(kRight);
    EXPECT_FALSE(events.IsPointerOverGameObject());
    MoveTo(kLeft);
    // No frame runs between this and the query, so the answer must come from the current state and
    // not from a result stored by the last move.
    left.SetRaycastTarget(false);
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(Pointer, FaultyHandlerIsLoggedAndTheOthersStillRun) {
    testing::LogCapture log;
    Image& image = MakeImage("Image", canvas, kFull);
    // Added before the recorder on the same object, so its exception comes from a handler next to
    // one that must still be called.
    image.GetGameObject().AddComponent<Faulty>();
    Record(image, "Image");
    Tap(kLeft);
    EXPECT_TRUE(log.Contains(LogType::Exception, "broken"));
    EXPECT_THAT(journal, ElementsAre("Image.Down", "Image.Up", "Image.Click"));
}

TEST_F(Pointer, OnlyOneEventSystemRoutes) {
    EventSystem& second = GameObject::Create("Second").AddComponent<EventSystem>();
    Record(MakeImage("Image", canvas, kFull), "Image");
    Tap(kLeft);
    // With two active systems each event still arrives once.
    EXPECT_THAT(journal, ElementsAre("Image.Down", "Image.Up", "Image.Click"));
    // Deactivating the current system hands over to the second one at once, before any frame runs.
    EventSystem::Current()->GetGameObject().SetActive(false);
    EXPECT_EQ(EventSystem::Current(), &second);
    journal.clear();
    Tap(kLeft);
    EXPECT_THAT(journal, ElementsAre("Image.Down", "Image.Up", "Image.Click"));
}

}  // namespace
}  // namespace engine
