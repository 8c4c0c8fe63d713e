/*
 * Turns glTF bytes, from a file or from memory, into a CharacterModel. Both public loaders end in
 * Parse, which swaps embedded buffers out of a text file, lets tinygltf parse the rest, checks the
 * version and hands the result to CharacterModelReader. tinygltf reaches buffers through the
 * callbacks below, which share one Files value and look in the embedded buffers before the disk. A
 * failure to open, read or parse is thrown as an AssetError that starts with the file's name.
 */
#include "content/character/CharacterModel.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>

#include "content/character/CharacterModelReader.h"
#include "content/character/EmbeddedBuffers.h"
#include "content/character/GltfFile.h"
#include "content/character/TinyGltf.h"
#include "src/data/JsonAsset.h"

namespace {

// Images are not part of a character's look (TinyGltf.h): skip their data.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                 const unsigned char*, int, void*) {
    // True reports the image as loaded, so the parse goes on without its pixels.
    return true;
}

// Files as tinygltf sees them: the buffers taken out of the text, then the files of the
// character's folder (none for a file given as bytes: it has no folder to read buffers from).
struct Files {
    // Refers to a local of Parse, so a Files value must not outlive that call.
    const EmbeddedBuffers& embedded;
    bool folder;
};

bool FileExists(const std::string& path, void* files) {
    const auto& f = *static_cast<const Files*>(files);
    return f.embedded.Find(path) || (f.folder && tinygltf::FileExists(path, nullptr));
}
std::string ExpandFilePath(const std::string& path, void* files) {
    const auto& f = *static_cast<const Files*>(files);
    // A placeholder is passed on unchanged, so that ReadFile can still find it by name.
    return f.folder && !f.embedded.Find(path) ? tinygltf::ExpandFilePath(path, nullptr) : path;
}
bool ReadFile(std::vector<unsigned char>* out, std::string* err, const std::string& path,
              void* files) {
    const auto& f = *static_cast<const Files*>(files);
    if (const std::vector<unsigned char>* bytes = f.embedded.Find(path)) {
        *out = *bytes;
        return true;
    }
    if (f.folder) {
        return tinygltf::ReadWholeFile(out, err, path, nullptr);
    }
    *err += "'" + path + "' is not read: the buffers must be embedded\n";
    return false;
}
bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

// tinygltf's reason, short: its parser may quote a whole embedded buffer.
std::string Reason(const std::string& error) {
    constexpr size_t Longest = 160;
    // Without a line break find gives npos, and substr then keeps the whole text.
    std::string line = error.substr(0, error.find('\n'));
    if (line.size() > Longest) {
        line = line.substr(0, Longest) + "...";
    }
    return line.empty() ? "it is not glTF" : line;
}

// `folder`: where buffers named by a relative uri are read from; none to refuse them.
CharacterModel Parse(std::string_view bytes, const std::string& name,
                     std::optional<std::filesystem::path> folder) {
    // tinygltf takes the length as an unsigned int; a larger size would be cut by the casts below,
    // 4294967296 bytes becoming 0.
    if (bytes.size() > UINT_MAX) {
        throw AssetError(name + ": too large to be a character");
    }
    // The first four bytes decide between .glb and text, not the file's extension. Input shorter
    // than that counts as text and is left for the parser to refuse.
    const bool binary = bytes.substr(0, 4) == "glTF";
    const EmbeddedBuffers embedded = binary ? EmbeddedBuffers() : TakeEmbeddedBuffers(bytes);
    Files files{embedded, folder.has_value()};
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(IgnoreImage, nullptr);
    loader.SetFsCallbacks({FileExists, ExpandFilePath, ReadFile, RefuseWrite, &files});
    // The swapped text is empty when no buffer was taken out; the original bytes are parsed then.
    const std::string_view text = embedded.json.empty() ? bytes : std::string_view(embedded.json);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const std::string baseDir = folder ? folder->string() : "";
    bool parsed =
        binary ? loader.LoadBinaryFromMemory(&model, &error, &warning,
                                             reinterpret_cast<const unsigned char*>(bytes.data()),
                                             static_cast<unsigned int>(bytes.size()), baseDir)
               : loader.LoadASCIIFromString(&model, &error, &warning, text.data(),
                                            static_cast<unsigned int>(text.size()), baseDir);
    if (!parsed) {
        throw AssetError(name + ": not a readable glTF file: " + Reason(error));
    }
    // Compares the first two characters, so "2.0" and "2.1" pass while "1.0" and an empty version
    // fail.
    if (model.asset.version.substr(0, 2) != "2.") {
        throw AssetError(name + ": glTF version '" + model.asset.version + "' is not 2.x");
    }
    // The reader keeps only a reference to this temporary GltfFile, which lives to the end of the
    // statement; Read must therefore be called within it.
    return CharacterModelReader(GltfFile(model, name)).Read();
}

}  // namespace

std::shared_ptr<engine::Material> CharacterModel::FindMaterial(std::string_view name) const {
    // When several materials share a name, the first in file order is returned.
    auto found = std::find_if(materials.begin(), materials.end(),
                              [&](const auto& material) { return material->Name() == name; });
    return found == materials.end() ? nullptr : *found;
}

CharacterModel LoadCharacterModel(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw AssetError(file.string() + ": cannot be opened");
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw AssetError(file.string() + ": cannot be read");
    }
    return Parse(bytes, file.string(), file.parent_path());
}

CharacterModel ParseCharacterModel(std::string_view bytes, const std::string& name) {
    // Without a folder the callbacks serve embedded buffers only.
    return Parse(bytes, name, std::nullopt);
}
