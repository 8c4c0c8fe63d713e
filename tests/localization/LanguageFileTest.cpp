/*
 * Checks how the text of a language file becomes a header, key-value entries and an error message,
 * mostly through tables of cases run by one test body each. ParseLanguageFile has three grades of
 * trouble: a line that is no entry is skipped and its number kept, bytes that are not UTF-8 are
 * replaced and their line noted, and an empty file or a repeated key sets the error. RepairUtf8
 * and ParseHeaderInteger are also tested alone. Header fields stay plain strings in the parse
 * result; turning one into a number is a separate call.
 */
#include "src/localization/LanguageFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>
#include "tests/support/CaseName.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Entries = std::map<std::string, std::string>;

// Copies into an ordered map, so a comparison does not depend on the dictionary's iteration order
// and a failure prints sorted.
Entries Sorted(const LanguageDictionary& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

// Expected result for one readable text. The numbers in skippedLines start at 1 with the file's
// first line.
struct FormatCase {
    const char* name;
    std::string text;
    std::vector<std::string> header;
    Entries entries;
    std::vector<int> skippedLines;
};

class LanguageFileFormat : public ::testing::TestWithParam<FormatCase> {};

// Skipped lines must not set the error: a file with bad entry lines still counts as read.
TEST_P(LanguageFileFormat, ReadsHeaderEntriesAndSkippedLines) {
    const FormatCase& c = GetParam();
    const LanguageFileParse parse = ParseLanguageFile(c.text);
    EXPECT_EQ(parse.error, "");
    EXPECT_EQ(parse.header, c.header);
    EXPECT_EQ(Sorted(parse.entries), c.entries);
    EXPECT_EQ(parse.skippedLines, c.skippedLines);
}

const std::vector<std::string> kHeader = {"English", "en", "10", "0"};

// Lines are cut at each separator and empty pieces dropped; an entry then takes the first two
// pieces. So "key==text" gives key and text, "k=a=b" gives k and a, and "key=" has one piece left
// and is skipped. The header follows the same rule with semicolons. Spaces inside a piece are
// kept, which is why " #k" is a key and not a comment.
INSTANTIATE_TEST_SUITE_P(
    Rules, LanguageFileFormat,
    ::testing::Values(
        FormatCase{
            "LfLineEnds", "English;en;10;0\na=1\nb=2\n", kHeader, {{"a", "1"}, {"b", "2"}}, {}},
        // Comments, blank lines and every kind of line end read the same as the plain file.
        FormatCase{"CrLfCommentsBlanks",
                   "# made by hand\r\nEnglish;en;10;0\r\n\r\n   \t\r\n# a=0\r\na=1\rb=2\r\n",
                   kHeader,
                   {{"a", "1"}, {"b", "2"}},
                   {}},
        FormatCase{
            "UnicodeBlankLine", "English;en;10;0\n\u00a0\u3000\na=1", kHeader, {{"a", "1"}}, {}},
        FormatCase{
            "SpacesStay", "English;en;10;0\nkey = value \n", kHeader, {{"key ", " value "}}, {}},
        FormatCase{"DoubleEquals", "English;en;10;0\nkey==text\n", kHeader, {{"key", "text"}}, {}},
        FormatCase{"ExtraPiecesIgnored", "English;en;10;0\nk=a=b\n", kHeader, {{"k", "a"}}, {}},
        // Line numbers count the file's lines, comments and blank lines included.
        FormatCase{"EntriesWithoutBothSidesSkipped",
                   "English;en;10;0\n=text\n\nkey=\nplain\n==\nok=1\n",
                   kHeader,
                   {{"ok", "1"}},
                   {2, 4, 5, 6}},
        FormatCase{
            "CommentOnlyAtFirstCharacter", "English;en;10;0\n #k=v\n", kHeader, {{" #k", "v"}}, {}},
        FormatCase{"EmptyHeaderFieldsDropped",
                   ";English;;en; 10 ;0;",
                   {"English", "en", " 10 ", "0"},
                   {},
                   {}},
        FormatCase{"ByteOrderMarkStaysInName",
                   "\xEF\xBB\xBF"
                   "English;en;10;0\na=1",
                   {"\xEF\xBB\xBF"
                    "English",
                    "en", "10", "0"},
                   {{"a", "1"}},
                   {}},
        FormatCase{"HeaderOnlyWithName", "Deutsch\nk=v", {"Deutsch"}, {{"k", "v"}}, {}},
        FormatCase{"KeysAreCaseSensitive",
                   "English;en;10;0\nKey=1\nkey=2",
                   kHeader,
                   {{"Key", "1"}, {"key", "2"}},
                   {}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Only part of the message is compared, so a case fixes the wording it cares about, such as the
// line number.
struct DamageCase {
    const char* name;
    std::string text;
    const char* error;  // part of the message
};

class DamagedLanguageFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedLanguageFile, IsReportedNotRead) {
    const LanguageFileParse parse = ParseLanguageFile(GetParam().text);
    EXPECT_THAT(parse.error, HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedLanguageFile,
    ::testing::Values(DamageCase{"Empty", "", "no line left"},
                      DamageCase{"OnlyCommentsAndBlanks", "# x\r\n \n\n", "no line left"},
                      DamageCase{"RepeatedKey", "English;en;10;0\na=1\nb=2\na=3\n",
                                 "line 4: key \"a\" repeated"},
                      DamageCase{"RepeatedKeyWithOtherValueSpacing", "E;e;1;0\na=1\na==2\n",
                                 "key \"a\" repeated"},
                      DamageCase{"RepeatedKeyAfterRepair", "E;e;1;0\n\xFF=1\n\xFE=2\n",
                                 "line 3: key \"\xEF\xBF\xBD\" repeated"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Bytes that are not UTF-8 read as U+FFFD, one for each longest start of a well-formed
// sequence; the file still counts, and the lines are reported.
struct RepairCase {
    const char* name;
    std::string text;
    std::string value;  // of the key "a"
    std::vector<int> lines;
};

class RepairedLanguageFile : public ::testing::TestWithParam<RepairCase> {};

// Repairs do not set the error. Reading with at() makes a missing key "a" fail the test instead of
// yielding an empty value.
TEST_P(RepairedLanguageFile, ReadsAsReplacementCharacters) {
    const LanguageFileParse parse = ParseLanguageFile(GetParam().text);
    EXPECT_EQ(parse.error, "");
    EXPECT_EQ(parse.entries.at("a"), GetParam().value);
    EXPECT_EQ(parse.repairedLines, GetParam().lines);
}

// The UTF-8 form of U+FFFD. It is a char array, so the expected values wrap the first operand in
// std::string; two arrays cannot be joined with +.
constexpr char kFffd[] = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    NotUtf8, RepairedLanguageFile,
    ::testing::Values(
        RepairCase{"StrayByte", "E;e;1;0\na=x\xFFy\nb=2", std::string("x") + kFffd + "y", {2}},
        RepairCase{"LeadWithoutContinuation", "E;e;1;0\na=\xC3(\n", std::string(kFffd) + "(", {2}},
        RepairCase{"OverlongSlash", "E;e;1;0\na=\xC0\xAF", std::string(kFffd) + kFffd, {2}},
        RepairCase{"Surrogate", "E;e;1;0\na=\xED\xA0\x80", std::string(kFffd) + kFffd + kFffd, {2}},
        RepairCase{"TruncatedSequence", "E;e;1;0\r\n\r\na=\xE2\x82", kFffd, {3}},
        RepairCase{"PastTheLastCodePoint",
                   "E;e;1;0\na=\xF4\x90\x80\x80z",
                   std::string(kFffd) + kFffd + kFffd + kFffd + "z",
                   {2}},
        RepairCase{"InTheHeaderAndAnEntry",
                   "\xFF;e;1;0\na=\xE2\x82\xACok",
                   "\xE2\x82\xAC"
                   "ok",
                   {1}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(LanguageFileText, RepairingLeavesValidTextAlone) {
    // Holds characters of two, three and four bytes and a byte order mark in the middle. The
    // literal is split before "bom" because b is a hex digit and would be taken into the \xBF
    // escape.
    const std::string valid =
        "Русский €𝄞 \xEF\xBB\xBF"
        "bom";
    bool replaced = false;
    EXPECT_EQ(RepairUtf8(valid, &replaced), valid);
    EXPECT_FALSE(replaced);
    // Becomes three replacement characters: one for C3, one for FF and one for the cut-off F0 9F
    // 98. Those are valid text themselves, so a second repair changes nothing and leaves the flag
    // false.
    const std::string repaired = RepairUtf8("\xC3\xFF\xF0\x9F\x98");
    EXPECT_EQ(RepairUtf8(repaired, &replaced), repaired);
    EXPECT_FALSE(replaced);
}

TEST(LanguageFileText, NonLatinTextIsKeptByteForByte) {
    const LanguageFileParse parse = ParseLanguageFile("Русский;ru;30;0\nui.level=Уровень\n");
    EXPECT_THAT(parse.header, ElementsAre("Русский", "ru", "30", "0"));
    EXPECT_EQ(Sorted(parse.entries), (Entries{{"ui.level", "Уровень"}}));
}

struct IntegerCase {
    const char* text;
    std::optional<int> value;
};

class HeaderInteger : public ::testing::TestWithParam<IntegerCase> {};

// One sign and surrounding white space are accepted, and the rest must be decimal digits within
// the range of int. Anything else gives no value, not a partial one: "1.5" is not read as 1.
TEST_P(HeaderInteger, ParsesDecimalWithSpaceAndSign) {
    EXPECT_EQ(ParseHeaderInteger(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

// The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
// Leading zeros do not mean octal, so "007" is 7. The texts hold signs and spaces, which test
// names may not, so Spelled turns them into names.
INSTANTIATE_TEST_SUITE_P(
    Numbers, HeaderInteger,
    ::testing::Values(IntegerCase{"10", 10}, IntegerCase{" \t15 \r", 15}, IntegerCase{"+3", 3},
                      IntegerCase{"-2", -2}, IntegerCase{"007", 7},
                      IntegerCase{"2147483647", 2147483647},
                      IntegerCase{"-2147483648", -2147483647 - 1},
                      IntegerCase{"2147483648", std::nullopt}, IntegerCase{"", std::nullopt},
                      IntegerCase{"  ", std::nullopt}, IntegerCase{"+", std::nullopt},
                      IntegerCase{"--1", std::nullopt}, IntegerCase{"+-1", std::nullopt},
                      IntegerCase{"1 0", std::nullopt}, IntegerCase{"0x1A", std::nullopt},
                      IntegerCase{"1.5", std::nullopt}, IntegerCase{"ten", std::nullopt},
                      IntegerCase{"99999999999999999999999", std::nullopt}),
    [](const auto& paramInfo) { return CaseName::Spelled(paramInfo.param.text); });

}  // namespace
