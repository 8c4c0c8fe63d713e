/*
 * Checks which registered events a component disposes when it is destroyed, and what an example
 * component logs. EventHolder registers four events, puts a listener on each that writes a label
 * to a journal, and raises all four from its destroy hook. A label missing from the journal
 * therefore means that the event had lost its listener before the hook ran.
 */
#include "src/framework/EventableComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/framework/GlobalEvent.h"
#include "src/framework/PriorityEventExample.h"
#include "tests/framework/SceneWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// Args cannot be deduced from the parameters: Note(...) makes a listener without arguments,
// Note<int>(...) one that takes an int. Journal and label are both kept as pointers, so they must
// outlive the listener; a string literal does.
template <class... Args>
typename PriorityEvent<Args...>::Callback Note(Journal& journal, const char* label) {
    return [journal = &journal, label](Args...) { journal->push_back(label); };
}

// Registers events of every kind; at its destruction raises them all, after the base has
// disposed what qualifies.
class EventHolder : public EventableComponent {
public:
    explicit EventHolder(Journal& journal) : journal_(journal) {
        // The events are declared further down, but as members they are already constructed when
        // this body runs.
        RegisterEvents(plain, typed, global, typedGlobal);
        plain.Subscribe(Note(journal, "plain"));
        typed.Subscribe(Note<int>(journal, "typed"));
        global.Subscribe(Note(journal, "global"));
        typedGlobal.Subscribe(Note<int>(journal, "typedGlobal"));
    }

    PriorityEvent<> plain;
    PriorityEvent<int> typed;
    GlobalEvent<> global;
    GlobalEvent<int> typedGlobal;

protected:
    void AwakeEventable() override { journal_.push_back("AwakeEventable"); }
    void OnDestroyEventable() override {
        journal_.push_back("OnDestroyEventable");
        // These two are already disposed, so raising them is harmless and writes nothing; the two
        // global events below still reach their listeners.
        plain.Invoke();
        typed.Invoke(1);
        global.Invoke();
        typedGlobal.Invoke(1);
    }

private:
    Journal& journal_;
};

TEST(EventableComponent, DestructionDisposesExactPriorityEventsButNotGlobalEvents) {
    // Declared before the scene and so destroyed after it, because the holder writes here up to
    // its own end.
    Journal journal;
    framework_testing::SceneWorld scene;
    Ref<EventHolder> holder;
    scene.Load([&] { holder = &GameObject::Create("Holder").AddComponent<EventHolder>(journal); });
    EXPECT_THAT(journal, ElementsAre("AwakeEventable"));
    engine::Object::Destroy(holder.Get());
    // Destroy takes effect during the next step, so the journal is checked after it.
    scene.Step();
    EXPECT_THAT(journal,
                ElementsAre("AwakeEventable", "OnDestroyEventable", "global", "typedGlobal"));
}

TEST(PriorityEventExample, RaisesByPriorityAndItsLateRaiseReachesNobody) {
    engine::testing::LogCapture log;
    framework_testing::SceneWorld scene;
    Ref<PriorityEventExample> example;
    scene.Load(
        [&] { example = &GameObject::Create("Example").AddComponent<PriorityEventExample>(); });
    scene.Step();  // Start
    engine::Object::Destroy(example.Get());
    scene.Step(90);  // past the one-second timer started at destruction

    std::vector<std::string> messages;
    for (const auto& entry : log.entries) {
        messages.push_back(entry.message);
    }
    // The listener with priority 1 comes before the one with priority 0. The list is exact, so a
    // message from the timer's late raise would fail the test.
    EXPECT_THAT(messages, ElementsAre("event1, priority 1: 321 Some string",
                                      "event1, priority 0: 321 Some string", "event3"));
}

}  // namespace
