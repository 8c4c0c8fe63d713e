/*
 * Serves tinygltf's file callbacks from the embedded buffers first and from disk second.
 * UriRefusal judges a uri by its text alone. Expand applies it to paths below the base folder,
 * remembers the first refusal and turns a refused path into an empty one, which Exists then
 * reports as missing. Each callback gets its object back through the self pointer.
 */
#include "content/character/GltfFileAccess.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/platform/FileBytes.h"

std::string UriRefusal(std::string_view uri) {
    // A scheme is letters, digits, "+", "-" and "." before a ":", starting with a letter.
    const size_t colon = uri.find(':');
    // Without a colon this is the whole uri, a case hasScheme rules out first.
    const std::string_view scheme = uri.substr(0, colon);
    const bool hasScheme =
        colon != std::string_view::npos && !scheme.empty() &&
        std::isalpha(static_cast<unsigned char>(scheme[0])) &&
        std::all_of(scheme.begin(), scheme.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        });
    // A drive letter counts as a scheme, so "C:/x.bin" is refused here.
    if (hasScheme) {
        return scheme == "data" ? "" : "names a scheme; only data: uris and files are read";
    }
    if (uri.empty() || uri[0] == '/' || uri[0] == '\\') {
        return "is not a relative path inside the character's folder";
    }
    // Tests whole segments between either kind of slash: "a/../b" is refused, "a..b" is not.
    for (size_t start = 0; start <= uri.size();) {
        const size_t end = std::min(uri.find_first_of("/\\", start), uri.size());
        if (uri.substr(start, end - start) == "..") {
            return "leaves the character's folder";
        }
        start = end + 1;
    }
    return "";
}

GltfFileAccess::GltfFileAccess(const EmbeddedBuffers& embedded,
                               std::optional<std::filesystem::path> folder)
    : embedded_(embedded), folder_(folder.has_value()) {
    if (folder) {
        // An empty folder becomes "./", because "/" alone would mean the root.
        baseDir_ = folder->empty() ? "./" : folder->string() + "/";
    }
}

tinygltf::FsCallbacks GltfFileAccess::Callbacks() {
    return {Exists, Expand, Read, Write, this};
}

bool GltfFileAccess::Exists(const std::string& path, void* self) {
    const auto& files = *static_cast<const GltfFileAccess*>(self);
    // The error_code overload keeps a failed lookup from throwing.
    std::error_code error;
    return files.embedded_.Find(path) ||
           (files.folder_ && !path.empty() && std::filesystem::is_regular_file(path, error));
}

// tinygltf joins each uri to the base folder and to "."; only the first is a file of the
// character's, and no shell expansion is applied to either.
std::string GltfFileAccess::Expand(const std::string& path, void* self) {
    auto& files = *static_cast<GltfFileAccess*>(self);
    // These pass unchanged; Exists and Read decide about them.
    if (files.embedded_.Find(path) || !files.folder_) {
        return path;
    }
    if (!path.starts_with(files.baseDir_)) {
        return "";
    }
    const std::string uri = path.substr(files.baseDir_.size());
    if (const std::string why = UriRefusal(uri); !why.empty()) {
        if (files.refused_.empty()) {
            files.refused_ = "uri '" + uri + "' " + why;
        }
        return "";
    }
    return path;
}

bool GltfFileAccess::Read(std::vector<unsigned char>* out, std::string* err,
                          const std::string& path, void* self) {
    const auto& files = *static_cast<const GltfFileAccess*>(self);
    if (const std::vector<unsigned char>* bytes = files.embedded_.Find(path)) {
        *out = *bytes;
        return true;
    }
    if (!files.folder_) {
        *err += "'" + path + "' is not read: the buffers must be embedded\n";
        return false;
    }
    // A failed read becomes error text and false, so that FileReadError does not pass through
    // tinygltf.
    try {
        const std::string bytes = engine::ReadFileBytes(path, MaxFileBytes);
        out->assign(bytes.begin(), bytes.end());
        return true;
    } catch (const engine::FileReadError& error) {
        *err += std::string(error.what()) + "\n";
        return false;
    }
}

// Reports failure for every write, so nothing is saved through these callbacks.
bool GltfFileAccess::Write(std::string*, const std::string&, const std::vector<unsigned char>&,
                           void*) {
    return false;
}
