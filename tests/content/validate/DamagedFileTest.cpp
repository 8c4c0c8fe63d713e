// Damaged designer files, each through the loader play uses and through validate: play refuses
// the file with an error naming it and why (or, for keys given twice, reads it and warns), and
// validate reports the same fault at the file and field. Big and deep files are made here at
// run time; the big ones are sparse, so they take no disk space.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/character/CharacterModel.h"
#include "content/validate/AssetValidation.h"
#include "engine/platform/Resources.h"
#include "engine/render/Png.h"
#include "engine/ui/gl/PngTexture.h"
#include "engine/ui/gl/UiFontLibrary.h"
#include "src/config/ConfigLoader.h"
#include "tests/content/validate/AssetsCopy.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::AssetsCopy;
using engine::testing::FaultLines;
using engine::testing::ReadBytes;
using engine::testing::WriteBytes;

// An array nested `depth` times around `inner`: Nested(2, "0") gives "[[0]]". An object wrapped
// around the result adds one more level, which is why some cases expect a depth one higher than
// the number they pass.
std::string Nested(int depth, const std::string& inner = "") {
    return std::string(static_cast<size_t>(depth), '[') + inner +
           std::string(static_cast<size_t>(depth), ']');
}

// Replaces `file` with one of `size` bytes that reads as zeros. resize_file only works on a file
// that exists, so the empty write has to come first.
void Sparse(const fs::path& file, uintmax_t size) {
    WriteBytes(file.string(), "");
    fs::resize_file(file, size);
}

// `members` put first into the top-level object of a JSON or glTF file.
void PrependMembers(const fs::path& file, const std::string& members) {
    std::string text = ReadBytes(file.string());
    // The first brace opens the top-level object, so the new members land ahead of the existing
    // ones. The added comma needs at least one member after it; an empty object would become
    // invalid JSON.
    text.insert(text.find('{') + 1, members + ",");
    WriteBytes(file.string(), text);
}

// A level of eight parts at 0 whose part 3 gives its width twice, the first one out of range.
void WriteLevelWithWidthTwice(const fs::path& file) {
    std::string parts;
    for (int i = 0; i < 8; ++i) {
        parts += i == 0 ? "" : ", ";
        // Part 3 gives 50 and then 0, so a reader that keeps the last value sees eight equal
        // parts, and the repeated key is the only thing left to report.
        parts +=
            i == 3 ? R"({"width": 50, "width": 0, "height": 0})" : R"({"width": 0, "height": 0})";
    }
    WriteBytes(file.string(), R"({"character": "Character", "blendShapes": [)" + parts + "]}");
}

// The built-in character with its first buffer read from a file outside its folder.
void PointBufferOutside(const AssetsCopy& copy) {
    const fs::path file = copy.Root() / "characters" / "Character.gltf";
    std::string text = ReadBytes(file.string());
    // The search text starts with the opening quote of the uri, so `start` is the position of that
    // quote.
    const std::string data = "\"data:application/octet-stream;base64,";
    const size_t start = text.find(data);
    // Searching from start + 1 skips the opening quote and finds the closing one. The replaced
    // length covers both: with quotes at 100 and 150 it is 150 + 1 - 100 = 51 characters. The new
    // text therefore brings its own quotes.
    text.replace(start, text.find('"', start + 1) + 1 - start, "\"../outside/Character.bin\"");
    WriteBytes(file.string(), text);
    // The target really exists, so a refusal can't be put down to a missing file. Seen from
    // characters/, "../outside" is this folder, still inside the temporary copy.
    fs::create_directories(copy.Root() / "outside");
    WriteBytes((copy.Root() / "outside" / "Character.bin").string(), std::string(64, '\0'));
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table: the register starts as
// all ones, takes in each byte from its lowest bit up, and is inverted at the end.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    // Reading each byte as unsigned matters: a negative char would be sign-extended and flip the
    // upper 24 bits of the register in the XOR below.
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
    }
    return ~crc;
}

// A 1 x 1 PNG whose header says 16384 x 16384 (its checksum made to match): decoding it as the
// header says would take 1 GB.
std::string PngClaiming16384Square() {
    const std::vector<uint8_t> encoded = engine::EncodePng(1, 1, std::vector<uint8_t>(4));
    std::string png(encoded.begin(), encoded.end());
    // A PNG has 8 signature bytes, a 4-byte chunk length and the 4 letters "IHDR", so width starts
    // at 16 and height at 20, both big-endian: 00 00 40 00 is 16384. The explicit length 8 is
    // needed because the literal contains zero bytes, and the first one would otherwise end the
    // string.
    png.replace(16, 8, std::string("\0\0\x40\0\0\0\x40\0", 8));        // width, height
    // The checksum covers the 4 letters of the chunk type and its 13 data bytes, 17 from offset
    // 12, but not the chunk length. It has to be taken after the new size is written.
    const uint32_t crc = Crc32(std::string_view(png).substr(12, 17));  // "IHDR" and its data
    for (int i = 0; i < 4; ++i) {
        // The checksum follows the header data at 12 + 17 = 29, highest byte first: i = 0 shifts
        // by 24 and i = 3 by 0.
        png[static_cast<size_t>(29 + i)] = static_cast<char>(crc >> (24 - 8 * i));
    }
    return png;
}

// Gives the same path on every call and makes the folder if needed, so a case can call it once to
// write the font and again to return it.
fs::path FontFile(const AssetsCopy& copy) {
    fs::create_directories(copy.Root() / "Resources" / "Fonts");
    return copy.Root() / "Resources" / "Fonts" / "DejaVuSans.ttf";
}

// Errors and log lines share one text, so the test searches it the same way whether play refused
// the file or only warned.
struct Outcome {
    bool threw = false;
    std::string text;  // the error thrown, then every line logged
};

// One row of the table. `damage` runs first on a fresh copy, and the path it returns is handed to
// `play`. The says-texts are matched as parts of a message, while `field` must match exactly.
struct FileCase {
    const char* name;
    std::function<fs::path(const AssetsCopy&)> damage;  // returns the damaged file
    // What play does with that file; none where play has nothing to say.
    std::function<void(const AssetsCopy&, const fs::path&)> play;
    // Not looked at when `play` is empty, and neither is `playSays`.
    bool playThrows;
    const char* playSays;
    const char* field;  // where validate puts the fault
    const char* validateSays;
    const char* blamed = nullptr;  // the file validate blames, under the assets; none: the damaged
};

// The table is built once, on the first call, and lives until the program ends. The shared lambdas
// capture nothing and are copied into the rows, so no row refers to a local of this function.
const std::vector<FileCase>& FileCases() {
    const auto level = [](const AssetsCopy&, const fs::path& file) { LoadLevel(file); };
    const auto character = [](const AssetsCopy&, const fs::path& file) {
        LoadCharacterModel(file);
    };
    const auto sprite = [](const AssetsCopy&, const fs::path& file) {
        engine::LoadPngTexture(file, "sprite");
    };
    static const std::vector<FileCase> cases = {
        {"JsonValueNested100000Deep",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "installers" / "DataInstaller.json";
             // The object around the arrays counts as a level too: 1 + 100000 = 100001.
             WriteBytes(file.string(), "{\"Nicknames\": " + Nested(100000) + "}");
             return file;
         },
         [](const AssetsCopy&, const fs::path& file) { LoadDataInstaller(file); }, true,
         "nested 100001 levels deep", "(file)", "nested 100001 levels deep"},
        {"LevelNested100000DeepAtItsTop",
         [](const AssetsCopy& copy) {
             // No object surrounds the arrays here, so the expected depth is exactly 100000.
             WriteBytes(copy.Level(0).string(), Nested(100000));
             return copy.Level(0);
         },
         level, true, "nested 100000 levels deep", "(file)", "nested 100000 levels deep"},
        {"GltfExtrasNested20000Deep",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "characters" / "Character.gltf";
             PrependMembers(file, "\"extras\": " + Nested(20000));
             return file;
         },
         character, true, "nested 20001 levels deep", "(file)", "nested 20001 levels deep"},
        {"GltfBufferUriOutsideItsFolder",
         [](const AssetsCopy& copy) {
             PointBufferOutside(copy);
             return copy.Root() / "characters" / "Character.gltf";
         },
         character, true, "uri '../outside/Character.bin' leaves the character's folder", "(file)",
         "uri '../outside/Character.bin' leaves the character's folder"},
        {"PngHeaderClaiming16384Square",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "Resources" / "Sprites" / "ui_coin.png";
             WriteBytes(file.string(), PngClaiming16384Square());
             return file;
         },
         sprite, true, "a PNG of 16384 x 16384 pixels", "(file)", "a PNG of 16384 x 16384 pixels"},
        // A valid image past the limit, as a decompression bomb is: refused from its header.
        {"ValidPngWiderThanTheLimit",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "Resources" / "Sprites" / "emoji_happy.png";
             // Four bytes per pixel make only 16388 bytes of image, so it is the width that is
             // refused and not the total size.
             const std::vector<uint8_t> png =
                 engine::EncodePng(4097, 1, std::vector<uint8_t>(4097 * 4, 255));
             WriteBytes(file.string(), std::string(png.begin(), png.end()));
             return file;
         },
         sprite, true, "a PNG of 4097 x 1 pixels", "(file)", "a PNG of 4097 x 1 pixels"},
        {"PngCutShort",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "Resources" / "Sprites" / "ui_coin.png";
             const std::string png = ReadBytes(file.string());
             // The first half still has the signature and the header, so the reader gets past the
             // size check and fails in the image data.
             WriteBytes(file.string(), png.substr(0, png.size() / 2));
             return file;
         },
         sprite, true, "the file ends before its image does", "(file)",
         "the PNG does not decode: the file ends before its image does"},
        {"DesignerJsonOf100MB",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "levels" / "levels.json";
             // 100 << 20 is 104857600. The list of levels is no longer JSON after this, so Level()
             // and LevelNames() can't be used on this copy any more.
             Sparse(file, uintmax_t{100} << 20);
             return file;
         },
         [](const AssetsCopy&, const fs::path& file) { LoadLevelList(file); }, true,
         "holds 104857600 bytes, more than the 16777216", "(file)",
         "cannot be read: it holds 104857600 bytes, more than the 16777216"},
        {"GltfOf65MB",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "characters" / "Ada.gltf";
             // 65 << 20 is 68157440, just over the glTF limit of 67108864, which is 64 << 20.
             Sparse(file, uintmax_t{65} << 20);
             return file;
         },
         character, true, "holds 68157440 bytes, more than the 67108864", "(file)",
         "cannot be read: it holds 68157440 bytes"},
        // Small enough, but what a parser would build of it is not.
        {"JsonOf300000Values",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "installers" / "DataInstaller.json";
             std::string list = "0";
             // The list already holds one zero, so counting from 1 gives 300000 of them. With the
             // array and the object that makes the 300002 values expected; the key isn't counted.
             // The text is only about 600 KB, far below the byte limit for designer files.
             for (int i = 1; i < 300000; ++i) {
                 list += ",0";
             }
             WriteBytes(file.string(), "{\"Nicknames\": [" + list + "]}");
             return file;
         },
         [](const AssetsCopy&, const fs::path& file) { LoadDataInstaller(file); }, true,
         "holds 300002 values; designer files are read up to 262144", "(file)",
         "holds 300002 values"},
        {"GltfWith17MBOfJsonBesidesItsBuffers",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "characters" / "Ada.gltf";
             // 17 << 20 is 17825792, so this string alone passes the 16777216 bytes allowed
             // besides the buffers. The expected text leaves out the exact count, which also
             // depends on the rest of the shipped file.
             PrependMembers(file, "\"extras\": \"" + std::string(size_t{17} << 20, 'x') + "\"");
             return file;
         },
         character, true, "bytes besides its buffers; glTF files are read up to 16777216", "(file)",
         "bytes besides its buffers"},
        {"LanguageFileOf5MB",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "Resources" / "Lang" / "Zulu.txt";
             Sparse(file, uintmax_t{5} << 20);
             return file;
         },
         [](const AssetsCopy& copy, const fs::path&) {
             // Play reads the whole language folder here, not one file, so an oversized file is
             // reported in the log and doesn't throw.
             engine::Resources(copy.Root() / "Resources").LoadAllText("Lang");
         },
         false, "holds 5242880 bytes, more than the 4194304", "(file)",
         "cannot be read: it holds 5242880 bytes"},
        // Play keeps the last value, as stored content may rely on it, and says so.
        {"LevelKeyGivenTwice",
         [](const AssetsCopy& copy) {
             // The level is replaced as a whole, but levels.json stays intact, so Level(0) still
             // finds the same file afterwards. Its index 3 is the 3 in the expected field, both
             // counted from zero.
             WriteLevelWithWidthTwice(copy.Level(0));
             return copy.Level(0);
         },
         level, false, "blendShapes[3].width: given twice in its object; the last value is used",
         "blendShapes[3].width", "given twice in its object"},
        {"GltfKeyGivenTwice",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "characters" / "Character.gltf";
             PrependMembers(file, R"("extras": {"a": 1, "a": 2})");
             return file;
         },
         character, false, "extras.a: given twice in its object", "extras.a",
         "given twice in its object"},
        {"EnglishCutShortToTwoKeys",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "Resources" / "Lang" / "English.txt";
             // The header line and two keys remain. `ui.done` is one key that is now absent; other
             // missing keys may be reported beside it, since the test looks for one matching
             // fault.
             WriteBytes(file.string(), "English;en;10;0\nui.level=Level\nui.win0=Perfect!\n");
             return file;
         },
         nullptr, false, "", "ui.done", "missing; the game shows this text"},
        {"DamagedFontFile",
         [](const AssetsCopy& copy) {
             // The damage is in the font file, but validate reports it at the entry that lists the
             // font, so this row sets `blamed`.
             WriteBytes(FontFile(copy).string(), "not a font at all");
             return FontFile(copy);
         },
         [](const AssetsCopy& copy, const fs::path&) {
             engine::UiFontLibrary(copy.Root() / "Resources")
                 .Face(engine::MakeFont("DejaVuSans", "Fonts/DejaVuSans.ttf").get());
         },
         false, "does not load; the default font stands in", "LanguageFonts[0]",
         "does not load as a font: unknown file format", "installers/ArtInstaller.json"},
        // Loads and draws (1-bit glyphs expanded), but lacks most letters the texts use.
        {"BitmapFontSavedAsTtf",
         [](const AssetsCopy& copy) {
             // copy_file without options fails if the target exists, so this relies on the copied
             // assets having no font at that path. The expected U+0045 and U+006E are the letters
             // E and n.
             fs::copy_file(FACESCULPT_SOURCE_DIR "/tests/fixtures/fonts/OneBit.bdf",
                           FontFile(copy));
             return FontFile(copy);
         },
         nullptr, false, "", "(texts)", "characters: U+0045 U+006E", "Resources/Lang/English.txt"},
        {"SymlinkLoop",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "installers" / "OverridesInstaller.json";
             fs::remove(file);
             // The link's target is its own bare name, resolved in the link's folder, so it leads
             // back to itself. The old file must be removed first, as a link can't be created over
             // it. The expected wording is the system's own text for this error.
             fs::create_symlink(file.filename(), file);
             return file;
         },
         [](const AssetsCopy&, const fs::path& file) { LoadOverridesInstaller(file); }, true,
         "cannot be read: Too many levels of symbolic links", "(file)",
         "cannot be read: Too many levels of symbolic links"},
        {"FolderInPlaceOfJson",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "installers" / "OverridesInstaller.json";
             // A folder can't be created while a file has that name.
             fs::remove(file);
             fs::create_directory(file);
             return file;
         },
         [](const AssetsCopy&, const fs::path& file) { LoadOverridesInstaller(file); }, true,
         "cannot be read: it is a folder, not a file", "(file)",
         "cannot be read: it is a folder, not a file"},
    };
    return cases;
}

// Runs the play side of a case and turns a throw into data. `c.play` must not be empty: calling it
// would throw std::bad_function_call, which the catch below would count as a refusal.
Outcome Play(const FileCase& c, const AssetsCopy& copy, const fs::path& file) {
    Outcome outcome;
    // Capturing starts before play runs and lasts past the catch, so lines logged ahead of a throw
    // are kept as well.
    engine::testing::LogCapture log;
    try {
        c.play(copy, file);
    } catch (const std::exception& error) {
        outcome.threw = true;
        outcome.text = std::string(error.what()) + "\n";
    }
    for (const engine::testing::CapturedLog& line : log.entries) {
        outcome.text += line.message + "\n";
    }
    return outcome;
}

class DamagedFile : public testing::TestWithParam<FileCase> {};

TEST_P(DamagedFile, PlayRefusesOrWarnsAndValidateNamesTheFault) {
    const FileCase& c = GetParam();
    // Each case damages its own copy, so no damage reaches another case. The copy has to outlive
    // both play and validate, which read from its folder.
    AssetsCopy copy;
    const fs::path file = c.damage(copy);
    if (c.play) {
        const Outcome outcome = Play(c, copy, file);
        EXPECT_EQ(outcome.threw, c.playThrows) << outcome.text;
        EXPECT_NE(outcome.text.find(c.playSays), std::string::npos) << outcome.text;
        // The message must name the damaged file itself, even in the rows where validate blames
        // another one.
        EXPECT_NE(outcome.text.find(file.filename().string()), std::string::npos) << outcome.text;
    }
    const fs::path blamed = c.blamed ? copy.Root() / c.blamed : file;
    const std::vector<AssetFault> faults = ValidateAssets(copy.Root());
    // One fault has to match path, field and message together; further faults don't fail the case.
    // Paths are compared as strings, so validate must report them under the same root it was
    // given.
    const bool named = std::any_of(faults.begin(), faults.end(), [&](const AssetFault& fault) {
        return fault.path == blamed.string() && fault.field == c.field &&
               fault.message.find(c.validateSays) != std::string::npos;
    });
    EXPECT_TRUE(named) << blamed.string() << ":" << c.field << ": ..." << c.validateSays << "\n"
                       << FaultLines(faults);
}

// The row names become part of the test names, so GoogleTest needs them to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(DesignerFiles, DamagedFile, testing::ValuesIn(FileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
