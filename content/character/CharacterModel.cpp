#include "content/character/CharacterModel.h"

#include <algorithm>
#include <optional>

#include "content/character/CharacterModelReader.h"
#include "content/character/EmbeddedBuffers.h"
#include "content/character/GltfFile.h"
#include "content/character/GltfFileAccess.h"
#include "content/character/TinyGltf.h"
#include "engine/platform/FileBytes.h"
#include "src/data/JsonAsset.h"
#include "src/data/JsonScan.h"

namespace {

constexpr size_t kMaxFileBytes = GltfFileAccess::MaxFileBytes;
// tinygltf reads extras and extensions recursively.
constexpr int kMaxDepth = 256;
// tinygltf holds the JSON twice while it parses (its parser's tree, then the model), each value
// at some 200 bytes; a character's JSON, its buffers taken out, is some 100 kB of a few
// thousand values.
constexpr size_t kMaxJsonBytes = JsonDocument::MaxBytes;
constexpr size_t kMaxValues = size_t{1} << 20;

// Images are not part of a character's look (TinyGltf.h): skip their data.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                 const unsigned char*, int, void*) {
    // True reports the image as loaded, so the parse goes on without its pixels.
    return true;
}

// tinygltf's reason, short: its parser may quote a whole embedded buffer.
std::string Reason(const std::string& error) {
    constexpr size_t Longest = 160;
    const std::string line = JsonExcerpt(error.substr(0, error.find('\n')), Longest);
    return line.empty() ? "it is not glTF" : line;
}

// The JSON chunk of a binary glTF (a 12-byte header, then chunks of length, type, data); empty
// when the file is too damaged to have one, for tinygltf to report.
std::string_view GlbJson(std::string_view bytes) {
    constexpr size_t kHeader = 12;
    constexpr size_t kChunkHeader = 8;
    if (bytes.size() < kHeader + kChunkHeader || bytes.substr(16, 4) != "JSON") {
        return {};
    }
    const auto* length = reinterpret_cast<const unsigned char*>(bytes.data() + kHeader);
    const size_t size = length[0] | length[1] << 8 | length[2] << 16 | size_t{length[3]} << 24;
    return bytes.substr(kHeader + kChunkHeader, size);
}

// Refuses a text tinygltf would recurse too deep into or build too much of; keys given twice
// are reported.
void CheckJson(std::string_view json, const std::string& name, AssetFaults* faults) {
    if (json.size() > kMaxJsonBytes) {
        throw AssetError(name + ": its JSON holds " + std::to_string(json.size()) +
                         " bytes besides its buffers; glTF files are read up to " +
                         std::to_string(kMaxJsonBytes));
    }
    const JsonScan scan = ScanJson(json, kMaxDepth);
    if (scan.depth > kMaxDepth) {
        throw AssetError(name + ": nested " + std::to_string(scan.depth) +
                         " levels deep; glTF files are read to " + std::to_string(kMaxDepth));
    }
    if (scan.values > kMaxValues) {
        throw AssetError(name + ": holds " + std::to_string(scan.values) +
                         " JSON values; glTF files are read up to " + std::to_string(kMaxValues));
    }
    ReportDuplicateKeys(name, scan.duplicateKeys, faults);
}

void CheckImageUris(const tinygltf::Model& model, const std::string& name) {
    for (const tinygltf::Image& image : model.images) {
        if (const std::string why = UriRefusal(image.uri); !image.uri.empty() && !why.empty()) {
            throw AssetError(name + ": uri '" + image.uri + "' " + why);
        }
    }
}

// `folder`: where buffers named by a relative uri are read from; none to refuse them.
CharacterModel Parse(std::string_view bytes, const std::string& name,
                     std::optional<std::filesystem::path> folder, AssetFaults* faults) {
    if (bytes.size() > kMaxFileBytes) {
        throw AssetError(name + ": " + std::to_string(bytes.size()) + " bytes, more than the " +
                         std::to_string(kMaxFileBytes) + " read for a character");
    }
    const bool binary = bytes.substr(0, 4) == "glTF";
    const EmbeddedBuffers embedded = binary ? EmbeddedBuffers() : TakeEmbeddedBuffers(bytes);
    const std::string_view text = embedded.json.empty() ? bytes : std::string_view(embedded.json);
    CheckJson(binary ? GlbJson(bytes) : text, name, faults);
    GltfFileAccess files(embedded, std::move(folder));
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(IgnoreImage, nullptr);
    loader.SetFsCallbacks(files.Callbacks());
    tinygltf::Model model;
    std::string error;
    std::string warning;
    bool parsed =
        binary
            ? loader.LoadBinaryFromMemory(&model, &error, &warning,
                                          reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<unsigned int>(bytes.size()), files.BaseDir())
            : loader.LoadASCIIFromString(&model, &error, &warning, text.data(),
                                         static_cast<unsigned int>(text.size()), files.BaseDir());
    if (!files.Refused().empty()) {
        throw AssetError(name + ": " + files.Refused());
    }
    if (!parsed) {
        throw AssetError(name + ": not a readable glTF file: " + Reason(error));
    }
    CheckImageUris(model, name);
    if (model.asset.version.substr(0, 2) != "2.") {
        throw AssetError(name + ": glTF version '" + JsonExcerpt(model.asset.version, 20) +
                         "' is not 2.x");
    }
    return CharacterModelReader(GltfFile(model, name)).Read();
}

}  // namespace

std::shared_ptr<engine::Material> CharacterModel::FindMaterial(std::string_view name) const {
    // When several materials share a name, the first in file order is returned.
    auto found = std::find_if(materials.begin(), materials.end(),
                              [&](const auto& material) { return material->Name() == name; });
    return found == materials.end() ? nullptr : *found;
}

CharacterModel LoadCharacterModel(const std::filesystem::path& file, AssetFaults* faults) {
    std::string bytes;
    try {
        bytes = engine::ReadFileBytes(file, kMaxFileBytes);
    } catch (const engine::FileReadError& error) {
        throw AssetError(file.string() + ": cannot be read: " + error.what());
    }
    return Parse(bytes, file.string(), file.parent_path(), faults);
}

CharacterModel ParseCharacterModel(std::string_view bytes, const std::string& name) {
    return Parse(bytes, name, std::nullopt, nullptr);
}
