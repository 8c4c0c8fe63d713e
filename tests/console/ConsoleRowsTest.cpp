// The console list's rows: lines of multi-line messages, repeats, collapse and filters, kept
// up to date as entries arrive and found in any order.

#include "src/console/ConsoleRows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace console_testing {
namespace {

using engine::LogType;
using Places = std::vector<std::pair<size_t, int32_t>>;

// Tests copy this and change single fields, so whatever a case doesn't set stays at every kind
// shown, repeats expanded and the whole history listed.
constexpr ConsoleRows::Shown kAll{{true, true, true, true, true}, false, false};

Log Entry(std::string message, int32_t count = 1, LogType type = LogType::Log) {
    return Log{count, std::move(message), {}, type};
}

// Walks rows upward from 0 and turns each place into a pair, so whole lists compare with one ==.
Places AllPlaces(const ConsoleRows& rows) {
    Places places;
    for (int64_t row = 0; row < rows.Count(); ++row) {
        const ConsoleRows::Place place = rows.At(row);
        places.emplace_back(place.entry, place.line);
    }
    return places;
}

TEST(ConsoleRows, LinesOfAMessage) {
    struct Case {
        std::string_view text;
        int32_t lines;
        std::string_view second;
    };
    // A newline ends a line instead of opening another: "one\n" has 1 line and "\n\n" has 2 empty
    // ones. Empty text still has one line, so such an entry keeps a row.
    for (const Case& c :
         {Case{"", 1, ""}, Case{"one", 1, ""}, Case{"one\n", 1, ""}, Case{"one\ntwo", 2, "two"},
          Case{"\n\n", 2, ""}, Case{"a\nb\nc", 3, "b"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConsoleRows::LineCount(c.text), c.lines);
        EXPECT_EQ(ConsoleRows::Line(c.text, 1), c.second);
    }
    EXPECT_EQ(ConsoleRows::Line("a\nb", 0), "a");
    EXPECT_EQ(ConsoleRows::Line("a\nb", 5), "");
}

TEST(ConsoleRows, RepeatsTakeRowsUnlessCollapsedAndFiltersHideKinds) {
    const std::vector<Log> logs{Entry("a\nb", 2), Entry("warn", 1, LogType::Warning),
                                Entry("c", 3)};
    ConsoleRows rows;
    rows.Sync(logs, 0, kAll);
    EXPECT_EQ(AllPlaces(rows),
              (Places{{0, 0}, {0, 1}, {0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 0}, {2, 0}}));

    ConsoleRows::Shown collapsed = kAll;
    collapsed.collapsed = true;
    rows.Sync(logs, 0, collapsed);
    EXPECT_EQ(AllPlaces(rows), (Places{{0, 0}, {0, 1}, {1, 0}, {2, 0}}));

    ConsoleRows::Shown noLogs = collapsed;
    noLogs.kinds[static_cast<size_t>(LogType::Log)] = false;
    rows.Sync(logs, 0, noLogs);
    EXPECT_EQ(AllPlaces(rows), (Places{{1, 0}}));
    // Entries are indices into the log, not positions among the shown ones, so the lone warning is
    // 1.
    EXPECT_EQ(rows.Entries(), std::vector<size_t>{1});

    ConsoleRows::Shown onlyLast = kAll;
    onlyLast.onlyLast = true;
    rows.Sync(logs, 0, onlyLast);
    EXPECT_EQ(AllPlaces(rows), (Places{{2, 0}, {2, 0}, {2, 0}}));
    // With every kind off, the last entry is hidden too, and no earlier one takes its place.
    onlyLast.kinds = {};
    rows.Sync(logs, 0, onlyLast);
    EXPECT_EQ(rows.Count(), 0);
}

// Rows kept up to date as entries arrive, merge and are cut match rows built afresh.
TEST(ConsoleRows, UpdatesMatchAFreshBuild) {
    std::vector<Log> logs;
    uint64_t cuts = 0;
    // Lives through all the steps, so each Sync starts from the rows the previous one left.
    ConsoleRows kept;
    const auto expectFresh = [&](const char* step) {
        SCOPED_TRACE(step);
        kept.Sync(logs, cuts, kAll);
        ConsoleRows fresh;
        fresh.Sync(logs, cuts, kAll);
        EXPECT_EQ(AllPlaces(kept), AllPlaces(fresh));
    };
    expectFresh("empty");
    logs.push_back(Entry("x\ny"));
    expectFresh("first");
    // Changes an entry already synced in the same step that appends another: entry 0 must grow
    // from 2 rows to 6 before "z" takes row 6.
    logs.back().count = 3;
    logs.push_back(Entry("z", 1, LogType::Error));
    expectFresh("a repeat merged, then a new entry");
    logs.back().count = 2;
    expectFresh("a repeat of the new entry");
    logs.erase(logs.begin());
    // Raised with each removal; here "z" moves from index 1 to 0, so places kept from before no
    // longer hold.
    ++cuts;
    expectFresh("cut by the cap");
    logs.clear();
    ++cuts;
    expectFresh("cleared");
}

TEST(ConsoleRows, RowsAreFoundInAnyOrder) {
    std::vector<Log> logs;
    for (int i = 0; i < 50; ++i) {
        // Entries take from 1 to 6 rows (entry 14: 2 lines x 3), so a row number alone doesn't
        // give its entry.
        logs.push_back(Entry(i % 7 == 0 ? "two\nlines" : "one", i % 3 + 1));
    }
    ConsoleRows rows;
    rows.Sync(logs, 0, kAll);
    const Places inOrder = AllPlaces(rows);
    // Jumps to both ends and the middle and steps backwards, so a lookup can't rely on the one
    // before it.
    for (int64_t row : {rows.Count() - 1, int64_t{0}, rows.Count() / 2, int64_t{3}, int64_t{2},
                        rows.Count() - 2, int64_t{1}}) {
        const ConsoleRows::Place place = rows.At(row);
        EXPECT_EQ(std::make_pair(place.entry, place.line), inOrder[static_cast<size_t>(row)])
            << "row " << row;
    }
}

}  // namespace
}  // namespace console_testing
