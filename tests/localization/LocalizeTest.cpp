/*
 * Checks how texts holding translation keys become what a label shows, first as plain strings and
 * then on labels in a running scene. The string half runs one table of cases twice, with a small
 * test language current and with none. Two of the label tests switch language through the manager
 * and look at the label with no frame stepped in between, so the change has to arrive within the
 * SetLanguage call. Language files have to be written before Load, which builds the manager that
 * reads them.
 */
#include "src/localization/LocalizationExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextLabel.h"
#include "src/localization/LocalizeFontOnly.h"
#include "src/localization/LocalizeText.h"
#include "tests/localization/LanguageScene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::TextLabel;
using localization_testing::kEnglish;
using localization_testing::kGerman;
using localization_testing::LanguageScene;

// Translations chosen so that a rescan or an off-by-one in the splice would show.
constexpr char kTestLanguage[] =
    "Test;en;10;0\n"
    "ui.level=Level\n"
    "a=x\n"
    "b=a much longer translation\n"
    "nested=[a]\n"
    "a[b=inner\n"
    "Hello world=Hallo Welt\n";

// One row of the table below. The name ends up in the generated test's name, so it must be unique
// and hold only letters, digits or underscores.
struct LocalizeCase {
    const char* name;
    const char* source;
    const char* withLanguage;
    const char* withoutLanguage;
};

class Localize : public LanguageScene, public ::testing::WithParamInterface<LocalizeCase> {};

TEST_P(Localize, TranslatesKeysAndKeepsTheRest) {
    WriteLang("Test.txt", kTestLanguage);
    // The test header asks for font 0 and Load passes two fonts by default, so this language is
    // accepted and becomes current.
    Load("en");
    EXPECT_EQ(Extensions::Localize(GetParam().source), GetParam().withLanguage);
}

// With no current language every key stands for itself, brackets removed.
TEST_P(Localize, WithoutALanguageKeysComeBack) {
    WriteLang("Test.txt", "Test;en;10;7\n");  // font index outside the list: a loading error
    Load("en");
    EXPECT_EQ(Extensions::Localize(GetParam().source), GetParam().withoutLanguage);
}

// A key runs from the first open bracket to the next close bracket: "[a[b]" looks up "a[b" and
// gives "inner". Text put in is not searched again, so "[nested]!" stops at "[a]!" and does not go
// on to "x!". Without any bracketed key the whole text is tried as one key, as with "Hello world".
INSTANTIATE_TEST_SUITE_P(
    Texts, Localize,
    ::testing::Values(
        LocalizeCase{"WholeTextIsOneKey", "ui.level", "Level", "ui.level"},
        LocalizeCase{"WholeTextWithSpaces", "Hello world", "Hallo Welt", "Hello world"},
        LocalizeCase{"NoKeyComesBackUnchanged", "Match 87%", "Match 87%", "Match 87%"},
        LocalizeCase{"BracketedKeyAndNumber", "[ui.level] 7", "Level 7", "ui.level 7"},
        LocalizeCase{"TwoKeysOfDifferentLengths", "<[a]|[b]>", "<x|a much longer translation>",
                     "<a|b>"},
        LocalizeCase{"AdjacentKeys", "[b][a][a]", "a much longer translationxx", "baa"},
        LocalizeCase{"MissingKeyLosesItsBrackets", "[no.such] 3", "no.such 3", "no.such 3"},
        LocalizeCase{"TranslationIsNotScannedAgain", "[nested]!", "[a]!", "nested!"},
        LocalizeCase{"OpenBracketInsideKeyIsPartOfIt", "[a[b]", "inner", "a[b"},
        LocalizeCase{"UnclosedBracketStays", "[a] and [b", "x and [b", "a and [b"},
        LocalizeCase{"CloseBracketOutsideKeyStays", "a] [a]", "a] x", "a] a"},
        LocalizeCase{"EmptyKey", "[]x", "x", "x"}, LocalizeCase{"EmptyText", "", "", ""}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The helpers are static so that the capture-free scene builders handed to Load can call them too.
class LocalizedLabels : public LanguageScene {
protected:
    // A label with the scene text `text` and, optionally, a font of its own.
    static TextLabel& MakeLabel(const std::string& text, engine::FontRef font = nullptr) {
        TextLabel& label = engine::GameObject::Create("Label").AddComponent<TextLabel>();
        label.SetText(text);
        label.SetFont(std::move(font));
        return label;
    }
    // English asks for font 0 and German for font 1, so with Load's default fonts a switch shows
    // in the font as well as in the text.
    void WriteEnglishAndGerman() {
        WriteLang("English.txt", kEnglish);
        WriteLang("German.txt", kGerman);
    }
    static void SetCode(LanguageManager& manager, const char* code) {
        manager.SetLanguage([code](const auto& l) { return l.Code == code; });
    }
};

TEST_F(LocalizedLabels, SetLocalizedTextSetsTextAndTheLanguagesFont) {
    WriteEnglishAndGerman();
    LanguageManager& manager = Load("de");
    // The label starts with a font that neither language uses, so the font checks pass only if the
    // call replaced it.
    TextLabel& label = MakeLabel("", engine::MakeFont("Other", "Fonts/Other.ttf"));
    Extensions::SetLocalizedText(label, "[ui.level] 3");
    EXPECT_EQ(label.Text(), "Stufe 3");
    EXPECT_EQ(label.Font(), manager.CurrentLanguage.Value()->Font);
    EXPECT_EQ(label.Font()->name, "DejaVuSerif");
}

TEST_F(LocalizedLabels, WithoutALanguageLabelsShowKeysAndKeepTheirFont) {
    WriteLang("German.txt", kGerman);  // no "en" to fall back on
    Load("fr");
    const engine::FontRef own = engine::MakeFont("Own", "Fonts/Own.ttf");
    // The text is a key that the German file does translate, so picking German in place of the
    // unavailable "fr" would show "Stufe".
    TextLabel& label = MakeLabel("ui.level", own);
    label.GetGameObject().AddComponent<LocalizeText>();
    TextLabel& fontOnly = MakeLabel("keep", own);
    fontOnly.GetGameObject().AddComponent<LocalizeFontOnly>();
    // These components were added after Load had done its stepping, so they need a frame of their
    // own before the checks mean anything.
    Step();
    EXPECT_EQ(label.Text(), "ui.level");
    EXPECT_EQ(label.Font(), own);
    EXPECT_EQ(fontOnly.Font(), own);
}

// Once shown, "Hello, Level 1" has no keys left in it, so a second switch can only work from the
// kept scene text. Going to German and back proves that text survives.
TEST_F(LocalizedLabels, LocalizeTextRetranslatesFromTheSceneText) {
    WriteEnglishAndGerman();
    LanguageManager& manager = Load("en", {"DejaVuSans", "DejaVuSerif"}, [] {
        MakeLabel("[greeting], [ui.level] 1").GetGameObject().AddComponent<LocalizeText>();
    });
    TextLabel& label = *engine::FindObjectOfType<TextLabel>();
    EXPECT_EQ(label.Text(), "Hello, Level 1");
    SetCode(manager, "de");
    EXPECT_EQ(label.Text(), "Hallo, Stufe 1");
    EXPECT_EQ(label.Font()->name, "DejaVuSerif");
    SetCode(manager, "en");
    EXPECT_EQ(label.Text(), "Hello, Level 1");
    EXPECT_EQ(label.GetGameObject().GetComponent<LocalizeText>()->OriginalText(),
              "[greeting], [ui.level] 1");
}

TEST_F(LocalizedLabels, LocalizeFontOnlyFollowsTheLanguageAndLeavesTheText) {
    WriteEnglishAndGerman();
    LanguageManager& manager = Load("en", {"DejaVuSans", "DejaVuSerif"}, [] {
        // The label's text is a real key in brackets, so any translation of it would show as
        // "Hello" or "Hallo".
        MakeLabel("[greeting]").GetGameObject().AddComponent<LocalizeFontOnly>();
    });
    TextLabel& label = *engine::FindObjectOfType<TextLabel>();
    EXPECT_EQ(label.Font()->name, "DejaVuSans");
    SetCode(manager, "de");
    EXPECT_EQ(label.Font()->name, "DejaVuSerif");
    EXPECT_EQ(label.Text(), "[greeting]");
}

TEST_F(LocalizedLabels, WithoutAManagerLabelsShowKeysAndTheMissingManagerIsLogged) {
    // Load is never called here, so the scene has no manager. The capture is created before the
    // label so that it also catches an error logged as early as AddComponent.
    engine::testing::LogCapture log;
    TextLabel& label = MakeLabel("[ui.level] 2");
    label.GetGameObject().AddComponent<LocalizeText>();
    Step();
    EXPECT_EQ(label.Text(), "ui.level 2");
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Singleton of type LanguageManager not contains in scene"));
}

}  // namespace
