#include "engine/prefs/PrefsFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// A store's first word is its application's: these stores are this test's.
constexpr std::string_view kMarker = "test-prefs";
const std::string kHeader = "test-prefs 1\n";

// Each byte value once, including NUL, newline, '=' and backslash. The counter is an int because a
// char could not reach 256 to end the loop.
std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

TEST(PrefsFileTest, WriterOutputIsTheDocumentedFormat) {
    // The '=' inside the key is escaped because the first bare one ends the key. A tab has no
    // short escape in the output and is written as \x09.
    const PrefsEntries entries{{"a=b", 1}, {"f", 0.5f}, {"s", std::string("x\ny\\z\t")}};
    EXPECT_EQ(WritePrefsFile(entries, kMarker),
              "test-prefs 1\n"
              "i a\\=b=1\n"
              "f f=0.5\n"
              "s s=x\\ny\\\\z\\x09\n");
}

TEST(PrefsFileTest, AwkwardKeysAndValuesReadBackUnchanged) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The key "\\x41" is four plain characters and must not come back as "A". One UTF-8 key is
    // split into two literals because a hex escape takes in each hex digit after it, and the 'd'
    // and 'e' that follow are hex digits.
    const PrefsEntries entries{
        {"", std::string("")},
        {"line\nbreak", std::string("\r\n")},
        {"=", std::string("a=b==")},
        {"\xc3\xbcnic\xc3\xb8"
         "de \xe2\x9c\x93",
         std::string("\xf0\x9f\x98\x80")},
        {"\\x41", std::string("\\")},
        {" spaced key ", std::string(" trailing space ")},
        {AllBytes(), AllBytes()},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"tenth", 0.1f},
        {"negative zero", -0.f},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"inf", kInf},
        {"-inf", -kInf},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"-nan", -std::numeric_limits<float>::quiet_NaN()},
    };
    const PrefsParseResult parsed = ParsePrefsFile(WritePrefsFile(entries, kMarker), kMarker);
    ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
    // NaN is unequal to itself under ==, so comparing the floats that way would fail on the NaN
    // entries even after a perfect round trip.
    EXPECT_TRUE(SamePrefsEntries(parsed.entries, entries));
}

TEST(PrefsFileTest, ReadsEscapesTheWriterDoesNotProduce) {
    // \x41 becomes 'A' and \x7E becomes '~', so upper-case hex digits are accepted. Once the key
    // has ended, a bare '=' and a raw tab are ordinary characters of the value.
    const PrefsParseResult parsed = ParsePrefsFile(kHeader + "s k=\\x41\\x7E=\tb\n", kMarker);
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(std::get<std::string>(parsed.entries.at("k")), "A~=\tb");
}

TEST(PrefsFileTest, EmptyStoreIsJustTheHeader) {
    const PrefsParseResult parsed = ParsePrefsFile(WritePrefsFile({}, kMarker), kMarker);
    ASSERT_FALSE(parsed.error);
    EXPECT_TRUE(parsed.entries.empty());
}

// A save reuses one buffer: a shorter store must leave nothing of the longer one behind.
TEST(PrefsFileTest, WritingIntoAUsedBufferReplacesItsText) {
    std::string text;
    WritePrefsFile({{"long", std::string(300, 'x')}, {"n", 1}, {"r", 2.5f}}, kMarker, text);
    WritePrefsFile({{"n", -7}}, kMarker, text);
    EXPECT_EQ(text, kHeader + "i n=-7\n");
}

// `message` is a fragment that the reported text must contain, not the whole report.
struct DamageCase {
    const char* name;
    std::string text;
    int line;
    std::string message;
};

class PrefsFileNotAStoreTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PrefsFileNotAStoreTest, ReportsTheLineAndReadsNothing) {
    const DamageCase& c = GetParam();
    const PrefsParseResult parsed = ParsePrefsFile(c.text, kMarker);
    // This has to stop the test when there is no error, since the next lines dereference it.
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, c.line);
    EXPECT_NE(parsed.error->message.find(c.message), std::string::npos) << parsed.error->message;
    EXPECT_TRUE(parsed.entries.empty());
}

// The marker must match as a whole word: "test-prefsx" begins with it and is still refused. A byte
// order mark alone counts as empty, because the mark is not part of the text.
INSTANTIATE_TEST_SUITE_P(
    Headers, PrefsFileNotAStoreTest,
    ::testing::Values(
        DamageCase{"Empty", "", 1, "empty"},
        DamageCase{"OtherFile", "hello\ni a=1\n", 1,
                   "not a preferences file: first line is 'hello', not 'test-prefs 1'"},
        DamageCase{"AnotherApplicationsStore", "other-prefs 1\ni a=1\n", 1,
                   "not a preferences file"},
        DamageCase{"MarkerWithMoreAfterIt", "test-prefsx 1\ni a=1\n", 1, "not a preferences file"},
        DamageCase{"NewerVersion", "test-prefs 2\ni a=1\n", 1, "unsupported version '2'"},
        DamageCase{"HeaderCutShort", "test-pr", 1, "first line is 'test-pr'"},
        DamageCase{"OnlyAByteOrderMark", "\xef\xbb\xbf", 1, "empty"}),
    [](const auto& info) { return std::string(info.param.name); });

// A bad line between two good ones: it is dropped, named, and the others are kept.
class PrefsFileDamagedLineTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PrefsFileDamagedLineTest, DropsOnlyThatLine) {
    const DamageCase& c = GetParam();
    const PrefsParseResult parsed =
        ParsePrefsFile(kHeader + "i before=1\n" + c.text + "s after=2\n", kMarker);
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.droppedLines, 1);
    ASSERT_EQ(parsed.dropped.size(), 1u);
    EXPECT_EQ(parsed.dropped[0].line, 3);
    EXPECT_NE(parsed.dropped[0].message.find(c.message), std::string::npos)
        << parsed.dropped[0].message;
    // The value also settles the DuplicateKey case: the first line for a key wins, so `before`
    // stays the integer 1 and the later string is the one dropped.
    EXPECT_EQ(std::get<int>(parsed.entries.at("before")), 1);
    EXPECT_EQ(std::get<std::string>(parsed.entries.at("after")), "2");
    EXPECT_EQ(parsed.entries.size(), 2u);
}

// In NoEquals the backslash makes the '=' part of the key, so nothing separates a value.
// 2147483648 is one more than the largest 32-bit int, and 1e39 is above the largest float, about
// 3.4e38. In the last case only one line ends in \r\n while the header ends in \n, so the \r
// counts as part of the value.
INSTANTIATE_TEST_SUITE_P(
    Lines, PrefsFileDamagedLineTest,
    ::testing::Values(DamageCase{"UnknownType", "x a=1\n", 3, "expected '<i|f|s> <key>=<value>'"},
                      DamageCase{"BlankLine", "\n", 3, "expected"},
                      DamageCase{"NoEquals", "i a\\=1\n", 3, "missing '=' after key 'a\\=1'"},
                      DamageCase{"UnknownEscape", "s a=\\q\n", 3, "bad escape '\\\\q'"},
                      DamageCase{"ShortHexEscape", "s a=\\x4\n", 3, "bad escape"},
                      DamageCase{"NonHexEscape", "s a=\\xg0\n", 3, "bad escape"},
                      DamageCase{"TrailingBackslash", "s a=b\\\n", 3, "backslash at end of line"},
                      DamageCase{"IntPastTheRange", "i a=2147483648\n", 3, "integer out of range"},
                      DamageCase{"IntFarPastTheRange", "i a=-99999999999999999999\n", 3,
                                 "integer out of range"},
                      DamageCase{"IntGarbage", "i Level=abc\n", 3, "not an integer: 'abc'"},
                      DamageCase{"IntEmpty", "i a=\n", 3, "not an integer"},
                      DamageCase{"FloatTooBig", "f a=1e39\n", 3, "float out of range"},
                      DamageCase{"FloatGarbage", "f a=1.5 \n", 3, "not a float"},
                      DamageCase{"DuplicateKey", "s before=x\n", 3, "duplicate key 'before'"},
                      DamageCase{"CarriageReturnLineEnds", "i a=1\r\n", 3, "not an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

// What an editor makes of a written store reads as that store, line numbers included.
TEST(PrefsFileTest, EditorLineEndsAndByteOrderMarkReadAsTheWrittenStore) {
    const PrefsEntries entries{{"CurrentLevel", 7}, {"Level", 2}, {"name", std::string("a b")}};
    const std::string written = WritePrefsFile(entries, kMarker);
    std::string crlf;
    for (char c : written) {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    const std::string bom = "\xef\xbb\xbf";
    // Cutting two characters from the \r\n text removes the whole last line end; cutting one
    // leaves a lone \r, which must not become part of the value "a b".
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"crlf", crlf},
        {"byte order mark", bom + written},
        {"no final newline", written.substr(0, written.size() - 1)},
        {"all three", bom + crlf.substr(0, crlf.size() - 2)},
        {"crlf, no final newline but its \\r", crlf.substr(0, crlf.size() - 1)},
    };
    for (const auto& c : cases) {
        const PrefsParseResult parsed = ParsePrefsFile(c.text, kMarker);
        ASSERT_FALSE(parsed.Damaged()) << c.name;
        EXPECT_TRUE(SamePrefsEntries(parsed.entries, entries)) << c.name;
        EXPECT_EQ(parsed.lines, (PrefsLines{{"CurrentLevel", 2}, {"Level", 3}, {"name", 4}}))
            << c.name;
    }
    const PrefsParseResult headerOnly = ParsePrefsFile("test-prefs 1", kMarker);
    EXPECT_FALSE(headerOnly.Damaged());
    EXPECT_TRUE(headerOnly.entries.empty());
}

TEST(PrefsFileTest, ListsTheFirstDroppedLinesAndCountsAll) {
    std::string text = kHeader;
    for (int i = 0; i < 1000; ++i) {
        text += "garbage\n";
    }
    text += "i kept=7\n";
    const PrefsParseResult parsed = ParsePrefsFile(text, kMarker);
    EXPECT_EQ(parsed.droppedLines, 1000);
    ASSERT_EQ(parsed.dropped.size(), PrefsParseResult::kMaxListedDrops);
    EXPECT_EQ(parsed.dropped.back().line, 1 + static_cast<int>(PrefsParseResult::kMaxListedDrops));
    // Parsing goes on after the list is full, so a good line behind all the garbage is still read.
    EXPECT_EQ(std::get<int>(parsed.entries.at("kept")), 7);
}

}  // namespace
}  // namespace engine
