/*
 * Checks a value that is kept in memory and backed by the preferences store under a key. The store
 * is read at the first Value(), which also notifies observers, while SetValue() notifies and
 * writes at once. Tests look at both sides: the value as its owner sees it, and the raw key
 * through prefs. Ranges, the stored form of each type and arrays of keys are covered after the
 * loading rules.
 */
#include "src/framework/PrefsValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/support/LogCapture.h"

namespace {

// Counts notifications and, when it reads, what the value was during each one.
template <class T>
struct Watcher {
    PrefsValue<T>* value = nullptr;
    // Turned off where a read inside the notification would itself trigger the first load and
    // change what the test counts.
    bool reads = true;
    int calls = 0;
    T lastSeen{};
    void OnChange() {
        ++calls;
        if (reads) {
            lastSeen = value->Value();  // a read during the first load must not load again
        }
    }
    void Watch(PrefsValue<T>& watched) {
        value = &watched;
        // The subscription keeps this watcher's address, so a watcher must not be moved or
        // destroyed while the value can still notify.
        watched.GetObservable().Subscribe(engine::Delegate<void()>::Bind<&Watcher::OnChange>(this));
    }
};

class PrefsValueTest : public ::testing::Test {
protected:
    // Declared before prefs, which refers into it: members are initialised in the order they are
    // declared. The values under test are given no store, only a key, so a world has to exist
    // before they are used.
    engine::World world;  // an in-memory store
    engine::Prefs& prefs = world.GetPrefs();
};

TEST_F(PrefsValueTest, FirstReadOfAnEmptyStoreGivesTheDefaultAndNotifiesOnce) {
    PrefsValue<int> level("Level", 0);
    Watcher<int> watcher;
    watcher.Watch(level);
    EXPECT_EQ(level.Value(), 0);
    EXPECT_EQ(level.Value(), 0);
    // Only the first of the two reads loads and notifies. The default is handed out without being
    // written, so the key stays absent.
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_FALSE(prefs.HasKey("Level"));
}

TEST_F(PrefsValueTest, FirstReadLoadsTheStoredValue) {
    prefs.SetInt("CoinsCount", 40);
    PrefsValue<int> coins("CoinsCount", 0);
    EXPECT_EQ(coins.Value(), 40);
}

TEST_F(PrefsValueTest, AssignmentBeforeTheFirstReadLeavesItToLoadAndNotifyAgain) {
    PrefsValue<int> level("Level", 0);
    Watcher<int> watcher;
    watcher.reads = false;  // a read here would load before the write reaches the store
    watcher.Watch(level);
    level.SetValue(5);
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_EQ(prefs.GetInt("Level"), 5);
    EXPECT_EQ(level.Value(), 5);
    // SetValue() does not count as the load: the first Value() after it still goes to the store,
    // finds 5 there and notifies a second time.
    EXPECT_EQ(watcher.calls, 2);
}

TEST_F(PrefsValueTest, ObserverReadingDuringTheFirstLoadDoesNotLoadAgain) {
    prefs.SetInt("Level", 4);
    PrefsValue<int> level("Level", 0);
    Watcher<int> watcher;
    watcher.Watch(level);
    EXPECT_EQ(level.Value(), 4);
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_EQ(watcher.lastSeen, 4);
}

TEST_F(PrefsValueTest, EveryAssignmentNotifiesAndWrites) {
    PrefsValue<int> level("Level", 0);
    Watcher<int> watcher;
    watcher.Watch(level);
    // This read makes the load happen now, so its one notification is counted apart from those of
    // the two assignments: 1 + 2 = 3.
    level.Value();
    level.SetValue(3);
    // Changes the store behind the value's back. Memory still holds 3, so assigning 3 again shows
    // that an equal value is not skipped: it notifies and overwrites the 9.
    prefs.SetInt("Level", 9);
    level.SetValue(3);
    EXPECT_EQ(watcher.calls, 3);
    EXPECT_EQ(prefs.GetInt("Level"), 3);
}

struct RangeCase {
    const char* name;
    int stored;
    int expected;
    // Whether loading the stored number must log a warning.
    bool warned;
};

class PrefsRanged : public PrefsValueTest, public ::testing::WithParamInterface<RangeCase> {};

// The owner's range: a stored value outside it is a warning and reads as the default; the
// value is written back only when the owner assigns one.
TEST_P(PrefsRanged, LoadsOnlyValuesInsideTheRange) {
    prefs.SetInt("Count", GetParam().stored);
    // Capture starts before the value is made, so a warning is caught whether it comes from the
    // constructor or from the read.
    engine::testing::LogCapture log;
    PrefsValue<int> count("Count", 2, PrefsRange{0, 100});
    EXPECT_EQ(count.Value(), GetParam().expected);
    EXPECT_EQ(log.Contains(engine::LogType::Warning, "'Count' holds"), GetParam().warned);
    // Reading the default in place of a rejected number leaves that number in the store; with -3
    // stored, Value() gives 2 and the key still holds -3.
    EXPECT_EQ(prefs.GetInt("Count"), GetParam().stored);
}

// Both ends of 0 to 100 belong to the range. The default, 2, differs from every stored number
// here, so a result of 2 can only mean that the stored one was turned down.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsRanged,
                         ::testing::Values(RangeCase{"Lowest", 0, 0, false},
                                           RangeCase{"Highest", 100, 100, false},
                                           RangeCase{"Below", -3, 2, true},
                                           RangeCase{"Above", 101, 2, true},
                                           RangeCase{"LowestInt", INT_MIN, 2, true},
                                           RangeCase{"LargestInt", INT_MAX, 2, true}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PrefsValueTest, AnUnrangedIntLoadsAnyValueAndReservingShowsNothing) {
    prefs.SetInt("Count", -3);
    EXPECT_EQ(PrefsValue<int>("Count", 0).Value(), -3);
    PrefsValue<int> fresh("Fresh", 5, PrefsRange::NonNegative());
    // Reserving the key neither writes it nor changes what the first read gives; the key appears
    // in the store with the first assignment.
    fresh.ReserveKey();
    EXPECT_FALSE(prefs.HasKey("Fresh"));
    EXPECT_EQ(fresh.Value(), 5);
    fresh.SetValue(6);
    EXPECT_EQ(prefs.GetInt("Fresh"), 6);
}

struct BoolCase {
    const char* name;
    bool stored;  // whether the key holds storedInt
    int storedInt;
    bool defaultValue;
    bool expected;
};

class PrefsBool : public PrefsValueTest, public ::testing::WithParamInterface<BoolCase> {};

// Any stored number other than 1 reads as false. "Two" and "Zero" have a default of true, which
// shows that a stored number also beats the default; the default counts only when the key is
// absent.
TEST_P(PrefsBool, ReadsTrueOnlyForExactlyOne) {
    if (GetParam().stored) {
        prefs.SetInt("Flag", GetParam().storedInt);
    }
    PrefsValue<bool> flag("Flag", GetParam().defaultValue);
    EXPECT_EQ(flag.Value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsBool,
                         ::testing::Values(BoolCase{"One", true, 1, false, true},
                                           BoolCase{"Zero", true, 0, true, false},
                                           BoolCase{"Two", true, 2, true, false},
                                           BoolCase{"AbsentTrue", false, 0, true, true},
                                           BoolCase{"AbsentFalse", false, 0, false, false}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PrefsValueTest, StorageFollowsTheType) {
    PrefsValue<bool> flag("Flag", false);
    flag.SetValue(true);
    EXPECT_EQ(prefs.GetInt("Flag"), 1);
    flag.SetValue(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs.GetInt("Flag", -1), 0);

    PrefsValue<float> volume("Volume", 1.f);
    volume.SetValue(0.25f);
    // A second value on the same key has its own memory, so 0.25 rather than its default of 1 can
    // only have come through the store.
    EXPECT_FLOAT_EQ(PrefsValue<float>("Volume", 1.f).Value(), 0.25f);

    PrefsValue<std::string> name("Name", "none");
    EXPECT_EQ(name.Value(), "none");
    name.SetValue("Ann");
    EXPECT_EQ(PrefsValue<std::string>("Name", "none").Value(), "Ann");
}

// An enum stands for the types that have no stored form.
enum class Mode { Calm, Busy };

TEST_F(PrefsValueTest, OtherTypesStayInMemory) {
    PrefsValue<Mode> mode("Mode", Mode::Calm);
    mode.SetValue(Mode::Busy);
    EXPECT_EQ(mode.Value(), Mode::Busy);  // the load keeps what memory holds
    EXPECT_FALSE(prefs.HasKey("Mode"));
}

TEST_F(PrefsValueTest, CreateArrayKeysEachValueByIndex) {
    auto values = PrefsValue<int>::CreateArray("N", 0, 3);
    ASSERT_EQ(values.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        values[i].SetValue(10 + i);
    }
    EXPECT_EQ(prefs.GetInt("N_0"), 10);
    EXPECT_EQ(prefs.GetInt("N_1"), 11);
    EXPECT_EQ(prefs.GetInt("N_2"), 12);
    EXPECT_TRUE(PrefsValue<int>::CreateArray("N", 0, 0).empty());
    // A count of zero or less gives an empty array instead of an error.
    EXPECT_TRUE(PrefsValue<int>::CreateArray("N", 0, -2).empty());
}

}  // namespace
