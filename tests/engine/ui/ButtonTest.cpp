/*
 * Taps a button through the event system and counts the calls that reach a bound listener. The
 * fixture wires an event system, a button image on a canvas and a counter on a separate object, so
 * the listener can be destroyed while the button lives on.
 */
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing::Layout;

// Counts clicks through a bound member function, as game code subscribes.
class ClickCounter : public Component {
public:
    void Count() { ++clicks; }
    int clicks = 0;
};

class ButtonClicks : public testing::UiFixture {
protected:
    ButtonClicks() {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        Image& image = MakeImage("Buy", MakeCanvas(), {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0}});
        button = &image.GetGameObject().AddComponent<Button>();
        counter = &GameObject::Create("Shop").AddComponent<ClickCounter>();
        button->OnClick() += Delegate<void()>::Bind<&ClickCounter::Count>(counter);
    }
    Button* button;
    ClickCounter* counter;
    // The centre of the button, which covers (0, 0) to (100, 50).
    const Vector2 inside{50, 25};
};

TEST_F(ButtonClicks, ClickCallsTheListenersOnce) {
    Tap(inside);
    EXPECT_EQ(counter->clicks, 1);
    Tap({150, 25});  // outside the button
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ButtonClicks, DisabledOrNonInteractableButtonIgnoresClicks) {
    button->SetEnabled(false);
    Tap(inside);
    // Enabled again before interactable is cleared, so each setting is tested alone.
    button->SetEnabled(true);
    button->SetInteractable(false);
    Tap(inside);
    EXPECT_EQ(counter->clicks, 0);
    button->SetInteractable(true);
    Tap(inside);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ButtonClicks, ListenerOfADestroyedObjectIsSkipped) {
    Object::Destroy(&counter->GetGameObject());
    Step();
    Tap(inside);  // nothing to call, nothing breaks
    // The entry stays in the list after its object is gone; it is passed over when the event
    // fires.
    EXPECT_EQ(button->OnClick().Count(), 1u);
}

}  // namespace
}  // namespace engine
