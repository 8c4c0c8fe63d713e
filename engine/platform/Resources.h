#pragma once
// Read-only access to the text files under the resource root (the host passes
// <assets>/Resources). Paths are relative to the root, with "/" between folders; a path that is
// absolute or contains ".." is refused, so nothing outside the root is ever read.
//
// Failures never throw: they are logged, naming the path, and the result leaves the file out.
// Call from the main thread (or any one thread at a time): the log is the only shared state.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/TextAsset.h"

namespace engine {

// A file that could not be read, and why (the system's reason, or its size).
struct TextReadFailure {
    std::string path;
    std::string reason;
};

class Resources {
public:
    // A text resource larger than this is refused unread (language files are a few kB).
    static constexpr size_t MaxTextBytes = size_t{4} << 20;

    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Every regular file directly in `folder` (not in its subfolders), sorted by file name,
    // byte-wise ascending. Hidden files (names starting with ".") are skipped. A missing folder
    // gives an empty list and a warning; an unreadable file is skipped with an error, or, with
    // `failures`, listed there instead; a refused path gives an empty list and an error. An
    // empty `folder` is the root itself.
    std::vector<TextAsset> LoadAllText(std::string_view folder,
                                       std::vector<TextReadFailure>* failures = nullptr) const;

    // One file, named with its extension ("Lang/English.txt"). Nothing, with a warning, when it
    // does not exist; nothing, with an error, when it cannot be read or the path is refused.
    std::optional<TextAsset> LoadText(std::string_view path) const;

private:
    // The full path of `relative`, or nothing (logged) when it would leave the root.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

    std::filesystem::path root_;
};

}  // namespace engine
