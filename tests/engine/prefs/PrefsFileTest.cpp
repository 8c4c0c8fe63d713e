#include "engine/prefs/PrefsFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

TEST(PrefsFileTest, WriterOutputIsTheDocumentedFormat) {
    const PrefsEntries entries{{"a=b", 1}, {"f", 0.5f}, {"s", std::string("x\ny\\z\t")}};
    EXPECT_EQ(WritePrefsFile(entries),
              "facesculpt-prefs 1\n"
              "i a\\=b=1\n"
              "f f=0.5\n"
              "s s=x\\ny\\\\z\\x09\n");
}

TEST(PrefsFileTest, AwkwardKeysAndValuesReadBackUnchanged) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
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
    const PrefsParseResult parsed = ParsePrefsFile(WritePrefsFile(entries));
    ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
    EXPECT_TRUE(SamePrefsEntries(parsed.entries, entries));
}

TEST(PrefsFileTest, ReadsEscapesTheWriterDoesNotProduce) {
    const PrefsParseResult parsed = ParsePrefsFile("facesculpt-prefs 1\ns k=\\x41\\x7E=\tb\n");
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(std::get<std::string>(parsed.entries.at("k")), "A~=\tb");
}

TEST(PrefsFileTest, EmptyStoreIsJustTheHeader) {
    const PrefsParseResult parsed = ParsePrefsFile(WritePrefsFile({}));
    ASSERT_FALSE(parsed.error);
    EXPECT_TRUE(parsed.entries.empty());
}

struct DamageCase {
    const char* name;
    std::string text;
    int line;
    std::string message;
};

class PrefsFileDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PrefsFileDamageTest, ReportsTheLineAndTheFault) {
    const DamageCase& c = GetParam();
    const PrefsParseResult parsed = ParsePrefsFile(c.text);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, c.line);
    EXPECT_NE(parsed.error->message.find(c.message), std::string::npos) << parsed.error->message;
    EXPECT_TRUE(parsed.entries.empty());
}

const std::string kHeader = "facesculpt-prefs 1\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, PrefsFileDamageTest,
    ::testing::Values(
        DamageCase{"Empty", "", 1, "empty"},
        DamageCase{"OtherFile", "hello\n", 1, "not a preferences file: first line is 'hello'"},
        DamageCase{"NewerVersion", "facesculpt-prefs 2\n", 1, "unsupported version '2'"},
        DamageCase{"CutShort", kHeader + "i a=1\ni b=2", 3, "does not end with a newline"},
        DamageCase{"UnknownType", kHeader + "x a=1\n", 2, "expected '<i|f|s> <key>=<value>'"},
        DamageCase{"BlankLine", kHeader + "\n", 2, "expected"},
        DamageCase{"NoEquals", kHeader + "i a\\=1\n", 2, "missing '=' after key 'a\\=1'"},
        DamageCase{"UnknownEscape", kHeader + "s a=\\q\n", 2, "bad escape '\\\\q'"},
        DamageCase{"ShortHexEscape", kHeader + "s a=\\x4\n", 2, "bad escape"},
        DamageCase{"NonHexEscape", kHeader + "s a=\\xg0\n", 2, "bad escape"},
        DamageCase{"TrailingBackslash", kHeader + "s a=b\\\n", 2, "backslash at end of line"},
        DamageCase{"IntTooBig", kHeader + "i a=2147483648\n", 2, "integer out of range"},
        DamageCase{"IntGarbage", kHeader + "i a=12x\n", 2, "not an integer: '12x'"},
        DamageCase{"IntEmpty", kHeader + "i a=\n", 2, "not an integer"},
        DamageCase{"FloatTooBig", kHeader + "f a=1e39\n", 2, "float out of range"},
        DamageCase{"FloatGarbage", kHeader + "f a=1.5 \n", 2, "not a float"},
        DamageCase{"DuplicateKey", kHeader + "i a=1\ns a=x\n", 3, "duplicate key 'a'"},
        DamageCase{"CarriageReturnLineEnds", kHeader + "i a=1\r\n", 2, "not an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
