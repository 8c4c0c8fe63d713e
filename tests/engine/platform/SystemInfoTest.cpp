/*
 * Checks how the device language is found: the fixed numbers of the language enumeration, the
 * mapping from locale names to it, and the environment variables that supply such a name. The
 * mapping is tested as a pure function from a table. The environment tests go through a fixture
 * that clears the variables first, because they belong to the whole process and the machine's own
 * settings would otherwise decide the result.
 */
#include "engine/platform/SystemInfo.h"

#include <cstdlib>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "tests/support/CaseName.h"

namespace engine {
namespace {

// Samples the numbers from the first to the last: an enumerator added, dropped or moved in between
// would shift those after it and fail here.
TEST(SystemLanguage, KeepsThePlatformNumbers) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Norwegian), 26);
    EXPECT_EQ(static_cast<int>(SystemLanguage::SerboCroatian), 31);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Vietnamese), 39);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}

struct LocaleCase {
    const char* locale;
    SystemLanguage expected;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << '"' << c.locale << '"';
}

class LocaleMapping : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleMapping, GivesTheLanguage) {
    EXPECT_EQ(SystemLanguageFromLocale(GetParam().locale), GetParam().expected)
        << GetParam().locale;
}

// Letter case and the separator, "_" or "-", make no difference, and what follows "." or "@" does
// not change the language. For Chinese a script beats the region: "zh-Hant-CN" is traditional
// although "zh_CN" is simplified. The language part must match as a whole, so "fil" is not taken
// for "fi", nor "english" for "en".
INSTANTIATE_TEST_SUITE_P(
    SystemLanguage, LocaleMapping,
    ::testing::Values(
        LocaleCase{"en_US.UTF-8", SystemLanguage::English},
        LocaleCase{"de", SystemLanguage::German}, LocaleCase{"pt-BR", SystemLanguage::Portuguese},
        LocaleCase{"FR_ca", SystemLanguage::French},
        LocaleCase{"ru_RU.KOI8-R", SystemLanguage::Russian},
        LocaleCase{"zh", SystemLanguage::Chinese},
        LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_TW", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh-HK", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh-Hans-TW", SystemLanguage::ChineseSimplified},
        LocaleCase{"sh", SystemLanguage::SerboCroatian},
        LocaleCase{"hr_HR", SystemLanguage::SerboCroatian},
        LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian},
        LocaleCase{"bs", SystemLanguage::SerboCroatian},
        LocaleCase{"nb_NO", SystemLanguage::Norwegian}, LocaleCase{"nn", SystemLanguage::Norwegian},
        LocaleCase{"no", SystemLanguage::Norwegian}, LocaleCase{"iw_IL", SystemLanguage::Hebrew},
        LocaleCase{"in", SystemLanguage::Indonesian}, LocaleCase{"C", SystemLanguage::Unknown},
        LocaleCase{"C.UTF-8", SystemLanguage::Unknown},
        LocaleCase{"POSIX", SystemLanguage::Unknown}, LocaleCase{"", SystemLanguage::Unknown},
        LocaleCase{"fil_PH", SystemLanguage::Unknown}, LocaleCase{"e", SystemLanguage::Unknown},
        LocaleCase{"english", SystemLanguage::Unknown}),
    [](const auto& paramInfo) { return CaseName::Spelled(paramInfo.param.locale); });

// Sets the locale variables for one test and puts the old values back afterwards.
class DeviceLanguage : public ::testing::Test {
protected:
    // The place in this list ties a name to its entry in saved_, so SetUp and TearDown must both
    // go by this order.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copied into a string because the pointer from getenv may stop being valid once the
            // environment changes, as it does on the next line. nullopt keeps "was not set" apart
            // from "was set to nothing".
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                // The last argument allows overwriting; with 0 a value set by the test would stay
                // in place.
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                // Needed even though SetUp cleared the variable, since the test may have set it in
                // the meantime.
                unsetenv(kNames[i]);
            }
        }
    }

    std::vector<std::optional<std::string>> saved_;
};

// Goes from the weakest variable to the strongest and leaves the earlier ones set, so each new
// result proves that the added variable wins over those below it. In the reverse order LC_ALL
// would hide the others from the start.
TEST_F(DeviceLanguage, ReadsLcAllThenLcMessagesThenLang) {
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Unknown);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::German);
    setenv("LC_MESSAGES", "fr_FR", 1);
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::French);
    setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::French);
    setenv("LC_ALL", "ja_JP", 1);
    EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Japanese);
}

#ifndef __ANDROID__
// Built for platforms other than Android, where the call has no version to give and must throw
// instead of returning a made-up number.
TEST(OperatingSystem, AndroidVersionFailsClearlyElsewhere) {
    try {
        (void)OperatingSystem::AndroidVersion();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("only available on Android"));
    }
}
#endif

}  // namespace
}  // namespace engine
