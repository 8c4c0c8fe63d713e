// The console's capture and its list of entries: merging, the cap, filters and toggles.

#include "src/console/Console.h"

#include <string>
#include <thread>
#include <vector>

#include "engine/ui/Button.h"
#include "src/console/ConsoleButtonController.h"
#include "tests/console/ConsoleFixture.h"

namespace console_testing {
namespace {

using engine::Debug;
using engine::LogType;

// The pointers refer to the console's own entries, so use them before the next step, which can add
// or drop entries.
std::vector<const Log*> Shown(const Console& console) {
    std::vector<const Log*> shown;
    console.ForEachShownEntry([&](const Log& log) { shown.push_back(&log); });
    return shown;
}

using ConsoleCapture = ConsoleFixture;

// Reads the values without a step, so they are those of a newly added console before its first
// frame.
TEST_F(ConsoleCapture, DefaultsAreTheDesignersStartingPoint) {
    EXPECT_EQ(console->ToggleKey(), engine::KeyCode::BackQuote);
    // 96 is the ASCII code of the back quote. The number is checked as well, so renumbering the
    // key codes would show up here.
    EXPECT_EQ(static_cast<int>(console->ToggleKey()), 96);
    EXPECT_TRUE(console->ShakeToOpen());
    EXPECT_FALSE(console->RestrictLogCount());
    EXPECT_EQ(console->MaxLogCount(), 1000);
    EXPECT_EQ(console->LogFontSize(), 12);
    EXPECT_FLOAT_EQ(console->ScaleFactor(), 1.f);
    EXPECT_FLOAT_EQ(console->ShakeAcceleration(), 3.f);
    EXPECT_FLOAT_EQ(console->ToggleThresholdSeconds(), 0.5f);
    EXPECT_FALSE(console->IsVisible());
    EXPECT_FALSE(console->IsCollapsed());
    EXPECT_FALSE(console->OnlyLastMessage());
    EXPECT_EQ(console->TitleBarRect(), (engine::Rect{0.f, 0.f, 10000.f, 20.f}));
    EXPECT_FLOAT_EQ(console->WindowX(), 20.f);
    EXPECT_FLOAT_EQ(console->WindowY(), 20.f);
    for (LogType kind : Console::toolbarKinds) {
        EXPECT_TRUE(console->LogTypeFilter(kind));
    }
    EXPECT_EQ(Console::windowTitle, "Console");
    EXPECT_EQ(Console::windowId, 123456);
    EXPECT_EQ(Console::margin, 20);
}

TEST_F(ConsoleCapture, ToolbarTextsAndColours) {
    EXPECT_EQ(Console::clearLabel.text, "Clear");
    EXPECT_EQ(Console::clearLabel.tooltip, "Clear the contents of the console.");
    EXPECT_EQ(Console::onlyOne.text, "Show Only Last Message");
    EXPECT_EQ(Console::onlyOne.tooltip, "Show only last messages.");
    EXPECT_EQ(Console::collapseLabel.text, "Collapse");
    EXPECT_EQ(Console::collapseLabel.tooltip, "Hide repeated messages.");
    std::vector<std::string_view> names;
    for (LogType kind : Console::toolbarKinds) {
        names.push_back(engine::LogTypeName(kind));
    }
    // Comparing whole vectors checks the order of the toolbar as well as its contents.
    EXPECT_EQ(names,
              (std::vector<std::string_view>{"Error", "Assert", "Warning", "Log", "Exception"}));
    EXPECT_EQ(Console::LogTypeColor(LogType::Error), engine::Color::Red());
    EXPECT_EQ(Console::LogTypeColor(LogType::Exception), engine::Color::Red());
    EXPECT_EQ(Console::LogTypeColor(LogType::Assert), engine::Color::White());
    EXPECT_EQ(Console::LogTypeColor(LogType::Log), engine::Color::White());
    // Checked by bounds, so any shade close to pure yellow passes.
    const engine::Color warning = Console::LogTypeColor(LogType::Warning);
    EXPECT_GT(warning.r, 0.9f);
    EXPECT_GT(warning.g, 0.9f);
    EXPECT_LT(warning.b, 0.1f);
}

TEST_F(ConsoleCapture, MessagesArriveAtTheNextDrain) {
    Debug::Log("hello");
    // Logging only queues the message; it enters the list during the world's step. Tests therefore
    // have to step before they read Logs.
    EXPECT_TRUE(console->Logs().empty());
    Step();
    ASSERT_EQ(console->Logs().size(), 1u);
    EXPECT_EQ(console->Logs()[0].message, "hello");
    EXPECT_EQ(console->Logs()[0].count, 1);
}

TEST_F(ConsoleCapture, IdenticalMessagesInARowMergeWhateverTheCollapse) {
    for (bool collapsed : {false, true}) {
        console->SetCollapsed(collapsed);
        // The text differs between the two rounds. With the same text the second round would merge
        // into the first round's entry, giving a count of 6 and a single entry.
        Debug::Log(collapsed ? "same collapsed" : "same");
        Debug::Log(collapsed ? "same collapsed" : "same");
        Debug::Log(collapsed ? "same collapsed" : "same");
        Step();
        EXPECT_EQ(console->Logs().back().count, 3) << "collapsed " << collapsed;
    }
    EXPECT_EQ(console->Logs().size(), 2u);
}

TEST_F(ConsoleCapture, KindOrStackTraceDifferingStartsANewEntry) {
    struct Case {
        const char* name;
        LogType type;
        const char* stackTrace;
        size_t entries;
    };
    const Case cases[] = {
        {"same", LogType::Log, "", 1},
        {"other kind", LogType::Warning, "", 2},
        {"other stack trace", LogType::Log, "Player", 2},
    };
    for (const Case& c : cases) {
        // A new console for each case starts with an empty list. The messages are passed straight
        // to it, which also lets the case choose the stack trace.
        Console& fresh = engine::GameObject::Create(c.name).AddComponent<Console>();
        fresh.HandleLogThreaded("text", "", LogType::Log);
        // The first message is the same in all cases, so the number of entries depends only on
        // what differs in this one.
        fresh.HandleLogThreaded("text", c.stackTrace, c.type);
        Step();
        EXPECT_EQ(fresh.Logs().size(), c.entries) << c.name;
        engine::Object::Destroy(&fresh.GetGameObject());
    }
}

TEST_F(ConsoleCapture, CapKeepsTheNewestEntries) {
    console->SetRestrictLogCount(true);
    // The texts differ, so nothing merges and 1001 entries compete for 1000 places. The oldest,
    // message 0, is the one dropped.
    for (int i = 0; i < 1001; ++i) {
        console->HandleLogThreaded("message " + std::to_string(i), "", LogType::Log);
    }
    Step();
    ASSERT_EQ(console->Logs().size(), 1000u);
    EXPECT_EQ(console->Logs().front().message, "message 1");
    EXPECT_EQ(console->Logs().back().message, "message 1000");

    console->SetRestrictLogCount(false);
    console->HandleLogThreaded("one more", "", LogType::Log);
    Step();
    // Lifting the cap does not bring back the dropped entry: the 1000 kept ones plus this one make
    // 1001.
    EXPECT_EQ(console->Logs().size(), 1001u);
}

TEST_F(ConsoleCapture, CapOfZeroKeepsNothingAndANegativeCapIsRefused) {
    console->SetRestrictLogCount(true);
    // Zero is a valid cap, unlike the negative one below, and leaves the list empty after the
    // step.
    console->SetMaxLogCount(0);
    Debug::Log("gone");
    Step();
    EXPECT_TRUE(console->Logs().empty());
    EXPECT_THROW(console->SetMaxLogCount(-1), std::invalid_argument);
    EXPECT_THROW(console->SetScaleFactor(0.f), std::invalid_argument);
}

// Takes the character as a string, because one character may be several bytes in UTF-8 and
// std::string's fill constructor repeats a single char.
std::string Repeated(std::string_view character, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) {
        text += character;
    }
    return text;
}

// The cut counts characters, not bytes: a message of at most 16382 characters is shown whole
// whatever its script, and a cut never splits a character.
TEST(LogEntry, LongMessagesAreCutWhenShown) {
    struct Case {
        const char* name;
        std::string message;
        std::string shown;
    };
    const std::string ascii(16382, 'm');
    // This makes 32764 bytes for 16382 characters, so a limit counted in bytes would cut it in
    // half.
    const std::string accented = Repeated("\u00e9", 16382);  // two bytes each
    // In the last case 16381 letters and the euro sign make exactly 16382 characters but 16384
    // bytes. The sign has to stay whole, and just the final letter is cut.
    const Case cases[] = {
        {"empty", "", ""},
        {"exactly the limit", ascii, ascii},
        {"one more", ascii + "m", ascii},
        {"20000", std::string(20000, 'm'), ascii},
        {"two-byte characters at the limit", accented, accented},
        {"two-byte characters past it", accented + "\u00e9\u00e9", accented},
        {"three-byte character on the limit", ascii.substr(1) + "\u20ac" + "m",
         ascii.substr(1) + "\u20ac"},
    };
    for (const Case& c : cases) {
        Log log{1, c.message, "", LogType::Log};
        // A view does not own its text, so the entry is kept in a variable that lives through the
        // comparison.
        const std::string_view shown = log.GetTruncatedMessage();
        // Compared inside EXPECT_TRUE so that a failure prints the two sizes instead of thousands
        // of characters.
        EXPECT_TRUE(shown == c.shown)
            << c.name << ": " << shown.size() << " bytes shown, not " << c.shown.size();
    }
    // Equality leaves out the count: 1 and 7 still compare equal when text, stack trace and kind
    // agree.
    EXPECT_TRUE((Log{1, "a", "b", LogType::Error}.Equals(Log{7, "a", "b", LogType::Error})));
}

TEST_F(ConsoleCapture, FiltersAndOnlyLastChooseTheShownEntries) {
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    Step();
    // The filter is set after the messages were captured, so it acts on what is shown and not on
    // what is stored.
    console->SetLogTypeFilter(LogType::Warning, false);
    auto shown = Shown(*console);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->message, "plain");
    EXPECT_EQ(shown[1]->message, "broken");

    console->SetOnlyLastMessage(true);
    // The last message is chosen after filtering. With warnings and errors hidden, the oldest of
    // the three entries is the last one left.
    console->SetLogTypeFilter(LogType::Error, false);
    shown = Shown(*console);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->message, "plain");

    for (LogType kind : Console::toolbarKinds) {
        console->SetLogTypeFilter(kind, false);
    }
    // When no kind passes, showing only the last message gives nothing and does not fall back to a
    // hidden entry.
    EXPECT_TRUE(Shown(*console).empty());
}

TEST_F(ConsoleCapture, WhileDisabledNothingIsCaptured) {
    // Takes effect at once: with no step between the calls, the first message is lost and the
    // second is kept. Messages missed while disabled are not made up for later.
    console->SetEnabled(false);
    Debug::Log("unheard");
    console->SetEnabled(true);
    Debug::Log("heard");
    Step();
    ASSERT_EQ(console->Logs().size(), 1u);
    EXPECT_EQ(console->Logs()[0].message, "heard");
}

TEST_F(ConsoleCapture, WorkerThreadMessagesShowInTheirOrder) {
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) {
            Debug::Log("worker " + std::to_string(i));
        }
    });
    // Joined before the step, so all 100 messages are queued when the console takes them in and
    // the count is exact.
    worker.join();
    Step();
    ASSERT_EQ(console->Logs().size(), 100u);
    for (int i = 0; i < 100; ++i) {
        // The numbered texts keep neighbours from merging and make a change of order visible.
        EXPECT_EQ(console->Logs()[i].message, "worker " + std::to_string(i));
    }
}

TEST_F(ConsoleCapture, ExceptionsOfComponentsCarryTheComponentAsStackTrace) {
    Debug::LogException(std::runtime_error("boom"), nullptr, "Player");
    Step();
    ASSERT_EQ(console->Logs().size(), 1u);
    EXPECT_EQ(console->Logs()[0].type, LogType::Exception);
    // The name passed as the last argument of LogException arrives as the entry's stack trace.
    EXPECT_EQ(console->Logs()[0].stackTrace, "Player");
}

using ConsoleToggle = ConsoleFixture;

TEST_F(ConsoleToggle, BackQuoteKeyToggles) {
    // One frame first, so the console has started before the key goes down.
    Step();
    world.GetInput().KeyDown(engine::KeyCode::BackQuote);
    Step();
    EXPECT_TRUE(console->IsVisible());
    Step();  // held: no new edge
    EXPECT_TRUE(console->IsVisible());
    // Released and pressed again between two steps, which still counts as a new press and closes
    // the console.
    world.GetInput().KeyUp(engine::KeyCode::BackQuote);
    world.GetInput().KeyDown(engine::KeyCode::BackQuote);
    Step();
    EXPECT_FALSE(console->IsVisible());
    EXPECT_FLOAT_EQ(console->LastToggleTime(), 0.f);  // only shakes keep the time
}

TEST_F(ConsoleToggle, TwoShakesWithinHalfASecondToggleOnce) {
    // The last toggle time starts at 0, so a shake in the first half second would count as too
    // soon.
    StepUntil(1.f);
    world.GetInput().SetAcceleration({2.f, 0.f, 0.f});  // squared length 4 > 3
    Step();
    EXPECT_TRUE(console->IsVisible());
    const float first = console->LastToggleTime();
    StepUntil(first + 0.3f);  // still shaking: too soon
    EXPECT_TRUE(console->IsVisible());
    // The acceleration has not been changed, so the shake acts again once the half second has
    // passed. This second toggle closes the console.
    StepUntil(first + 0.5f);
    EXPECT_FALSE(console->IsVisible());
    world.GetInput().SetAcceleration({1.7f, 0.f, 0.f});  // 2.89: below the threshold
    // The remaining 1.5 seconds would leave room for several more toggles if this weaker shake
    // counted.
    StepUntil(first + 2.f);
    EXPECT_FALSE(console->IsVisible());
}

TEST_F(ConsoleToggle, ShakeCanRequireMoreThanTwoFingers) {
    console->SetShakeRequiresTouch(true);
    StepUntil(1.f);
    engine::Input& input = world.GetInput();
    // Along y this time; the squared length is again 4, so the shake itself is strong enough and
    // the touches decide.
    input.SetAcceleration({0.f, 2.f, 0.f});
    input.TouchEvent(0, engine::TouchPhase::Began, {10.f, 10.f});
    input.TouchEvent(1, engine::TouchPhase::Began, {20.f, 10.f});
    Step();
    // Two fingers are not enough, as the rule asks for more than two. The third one below opens
    // the console with the same shake.
    EXPECT_FALSE(console->IsVisible());
    input.TouchEvent(2, engine::TouchPhase::Began, {30.f, 10.f});
    Step();
    EXPECT_TRUE(console->IsVisible());
}

TEST_F(ConsoleToggle, OpenOnStartAndTheButton) {
    engine::Button& button = engine::GameObject::Create("Button").AddComponent<engine::Button>();
    Console& other = engine::GameObject::Create("Other").AddComponent<Console>();
    // Set before the first step, since it is applied when the console starts.
    other.SetOpenOnStart(true);
    other.SetUiButton(&button);
    Step();
    EXPECT_TRUE(other.IsVisible());
    // The click toggles the console at once, without a step.
    button.OnClick().Invoke();
    EXPECT_FALSE(other.IsVisible());
    engine::Object::Destroy(&other.GetGameObject());
    // Gives the destruction a frame to take effect before the button is clicked again.
    Step();
    button.OnClick().Invoke();  // the destroyed console's listener does nothing
}

TEST_F(ConsoleToggle, ButtonControllerSwitchesTheConsoleOnInDebugMode) {
    for (bool debugMode : {false, true}) {
        engine::GameObject& consoleObject = engine::GameObject::Create("Console");
        Console& target = consoleObject.AddComponent<Console>();
        // Both the component and its object are switched off, so the controller has to turn on
        // each of them for the console to work.
        target.SetEnabled(false);
        consoleObject.SetActive(false);
        auto& controller =
            engine::GameObject::Create("Controller").AddComponent<ConsoleButtonController>();
        controller.SetConsole(&target);
        // Captured by value, because the controller stays in the world after this round's loop
        // variable is gone.
        controller.SetDebugMode([debugMode] { return debugMode; });
        Step();
        // Without debug mode both stay off, so the controller leaves a disabled console as it was.
        EXPECT_EQ(consoleObject.ActiveSelf(), debugMode);
        EXPECT_EQ(target.Enabled(), debugMode);
    }
}

}  // namespace
}  // namespace console_testing
