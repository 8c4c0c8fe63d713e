#pragma once
// The shipped designer files copied into a temporary folder for one test to change while a
// game reads them; the characters (megabytes of glTF that no such test changes) are linked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "content/level/LevelScene.h"
#include "tests/support/TempDir.h"

namespace engine::testing {

class DesignerFilesCopy {
public:
    DesignerFilesCopy() {
        namespace fs = std::filesystem;
        fs::create_directory(Root());
        for (const fs::directory_entry& entry :
             fs::directory_iterator(LevelScene::DefaultAssetsRoot())) {
            const fs::path copy = Root() / entry.path().filename();
            if (entry.path().filename() == "characters") {
                fs::create_directory_symlink(entry.path(), copy);
            } else {
                fs::copy(entry.path(), copy, fs::copy_options::recursive);
            }
        }
    }

    std::filesystem::path Root() const { return dir_.Path() / "assets"; }
    std::filesystem::path File(const std::string& relative) const { return Root() / relative; }

    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(File(relative), std::ios::binary) << text;
    }
    // Replaces the matches of `pattern` in the file (the first only, unless `all`); the test
    // fails when there is none. A watcher sees an edit that keeps the size only once the file
    // system's clock has moved on (a few milliseconds): tests change the size.
    void Edit(const std::string& relative, const std::string& pattern,
              const std::string& replacement, bool all = false) const {
        const std::string text = ReadBytes(File(relative).string());
        const std::string edited = std::regex_replace(
            text, std::regex(pattern), replacement,
            all ? std::regex_constants::format_default : std::regex_constants::format_first_only);
        ASSERT_NE(edited, text) << pattern << " is not in " << relative;
        Write(relative, edited);
    }

private:
    TempDir dir_;
};

}  // namespace engine::testing
