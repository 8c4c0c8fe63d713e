// Localization: labels whose scene text is a language-file key (or a text with [key]s in it),
// kept translated by LocalizeText, and buttons that switch the language at run time.
//
// LanguageManager reads every file of Resources/Lang when it wakes; ArtInstaller's
// LanguageFonts gives each language its font (none: the default font, with one warning).

#include <string>

#include "content/uikit/UiFactory.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/localization/LanguageManager.h"

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// On a language button: makes the language of `code` current.
class LanguageSwitch : public engine::Component {
public:
    std::string code;

    void Select() {
        LanguageManager::Instance()->SetLanguage(
            [this](const LanguageManager::Language& language) { return language.Code == code; });
    }
};

void Translated(engine::Transform& canvas, const char* name, float y, const char* text,
                float size) {
    UiFactory::AddLocalizedLabel(
        UiFactory::Element(name, canvas, kCentre, kCentre, {0.f, y}, {640.f, size * 1.5f}), text,
        UiPalette::DefaultFont(), size, UiPalette::Text);
}

void Build() {
    engine::GameObject& managers = engine::GameObject::Create("Managers");
    auto& languages = managers.AddComponent<LanguageManager>();
    OverridesInstaller overrides;
    overrides.LanguageCode = "en";  // "system": the device's language
    languages.SetOverridesInstaller(overrides);
    ArtInstaller art;
    art.LanguageFonts = {"DejaVuSans"};  // index 0, the font every file's header names
    languages.SetArtInstaller(art);

    engine::Transform& canvas = examples::MakeBackdropCanvas();
    Translated(canvas, "Title", 400.f, "hello.title", UiPalette::TitleSize);
    Translated(canvas, "Line", 250.f, "hello.line", UiPalette::BodySize);
    Translated(canvas, "Score", 150.f, "[hello.score]: 42", UiPalette::BodySize);

    struct Choice {
        const char* name;
        const char* caption;
        const char* code;
    };
    float y = -50.f;
    for (const Choice& choice :
         {Choice{"English", "English", "en"}, Choice{"French", "Français", "fr"},
          Choice{"Russian", "Русский", "ru"}}) {
        engine::Button& button =
            examples::Button(canvas, choice.name, {0.f, y}, choice.caption, UiPalette::Accent);
        auto& language = button.GetGameObject().AddComponent<LanguageSwitch>();
        language.code = choice.code;
        button.OnClick() += engine::Delegate<void()>::Bind<&LanguageSwitch::Select>(&language);
        y -= 130.f;
    }
}

}  // namespace

FACESCULPT_EXAMPLE(LocalizationExample, "localization", Build);
