#pragma once
// The files tinygltf may read for a character: the buffers taken out of its text
// (EmbeddedBuffers), then, for a file read from disk, the files inside the character's folder
// that its buffer uris name. A uri that leaves the folder ("..", an absolute path) or names a
// scheme other than data: is refused before anything is opened, and kept for the loader's error.
// tinygltf's own fallback to the working folder is refused too.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/character/EmbeddedBuffers.h"
#include "content/character/TinyGltf.h"

// Why a buffer's or an image's uri is not read; empty when it is a data: uri or a relative path
// inside the character's folder.
std::string UriRefusal(std::string_view uri);

class GltfFileAccess {
public:
    static constexpr size_t MaxFileBytes = size_t{64} << 20;  // the glTF and each buffer file

    // `folder`: where buffer files are read from; none to refuse every file.
    GltfFileAccess(const EmbeddedBuffers& embedded, std::optional<std::filesystem::path> folder);

    // For tinygltf; they point at this object, which must outlive the load.
    tinygltf::FsCallbacks Callbacks();
    // The base folder to give tinygltf.
    std::string BaseDir() const { return baseDir_; }
    // The first uri refused, with why: "uri '../x.bin' ...", or empty.
    const std::string& Refused() const { return refused_; }

private:
    static bool Exists(const std::string& path, void* self);
    static std::string Expand(const std::string& path, void* self);
    static bool Read(std::vector<unsigned char>* out, std::string* err, const std::string& path,
                     void* self);
    static bool Write(std::string*, const std::string&, const std::vector<unsigned char>&, void*);

    const EmbeddedBuffers& embedded_;
    bool folder_;
    std::string baseDir_;  // "" without a folder, else ending in "/"
    std::string refused_;
};
