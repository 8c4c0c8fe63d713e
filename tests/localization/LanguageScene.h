#pragma once
// A world whose resource root is a fresh temporary folder with a "Lang" folder, and a scene
// holding a LanguageManager set up from the files written there.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "src/localization/LanguageManager.h"

namespace localization_testing {

inline constexpr char kEnglish[] = "English;en;10;0\nui.level=Level\ngreeting=Hello\n";
inline constexpr char kGerman[] = "Deutsch;de;15;1\nui.level=Stufe\ngreeting=Hallo\n";
inline constexpr char kSpanish[] = "Español;es;34;1\nui.level=Nivel\ngreeting=Hola\n";

// Sets the device's language (LC_ALL) for the scope, restoring the old value after.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* locale) {
        if (const char* old = ::getenv("LC_ALL")) {
            old_ = old;
        }
        ::setenv("LC_ALL", locale, 1);
    }
    ~ScopedLocale() {
        if (old_) {
            ::setenv("LC_ALL", old_->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::optional<std::string> old_;
};

class LanguageScene : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    LanguageScene() : root_(MakeRoot()), world_(Options(root_)) {
        std::filesystem::create_directories(root_ / "Lang");
        world_.RegisterScene(0, "Localization", [this] { build_(); });
    }
    ~LanguageScene() override { std::filesystem::remove_all(root_); }

    // A store in memory, resources read from `root`.
    static engine::WorldOptions Options(const std::filesystem::path& root) {
        engine::WorldOptions options;
        options.resourcesRoot = root.string();
        return options;
    }

    // Files are read in file-name order.
    void WriteLang(const std::string& fileName, const std::string& text) {
        std::ofstream(root_ / "Lang" / fileName, std::ios::binary) << text;
    }

    // Builds the scene (the manager with these designer values, then `more`) and steps until
    // every component is awake and started.
    LanguageManager& Load(const std::string& languageCode = "en",
                          std::vector<std::string> fonts = {"DejaVuSans", "DejaVuSerif"},
                          std::function<void()> more = {}) {
        build_ = [=]() {
            auto& manager =
                engine::GameObject::Create("LanguageManager").AddComponent<LanguageManager>();
            OverridesInstaller overrides;
            overrides.LanguageCode = languageCode;
            manager.SetOverridesInstaller(overrides);
            ArtInstaller art;
            art.LanguageFonts = fonts;
            manager.SetArtInstaller(art);
            if (more) {
                more();
            }
        };
        world_.LoadScene(0);
        Step(2);  // the scene is built at the end of the first frame, started in the second
        return *engine::FindObjectOfType<LanguageManager>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_.Step(kStep);
        }
    }

    // The name of the current language, or "none".
    static std::string CurrentName(const LanguageManager& manager) {
        const LanguageManager::LanguageRef& current = manager.CurrentLanguage.Value();
        return current ? current->Name : "none";
    }

private:
    static std::filesystem::path MakeRoot() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "facesculpt-lang-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed for " + pattern);
        }
        return pattern;
    }

    std::filesystem::path root_;
    engine::World world_;
    std::function<void()> build_;  // what scene 0 builds: the last Load's
};

}  // namespace localization_testing
