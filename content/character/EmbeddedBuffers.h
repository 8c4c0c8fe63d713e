#pragma once
// Buffers embedded in a glTF text as base64 data URIs, decoded before tinygltf parses the
// text: its own decoder looks every character up in a string and copies the payload twice,
// which made up most of the built-in character's load time. Each URI decoded here is swapped
// for a placeholder name that the loader's file callbacks serve from memory (Find), so the
// JSON parser does not scan the payload either. A URI that is not plain base64 is left as it
// is, for tinygltf to decode or report as before.

#include <string>
#include <string_view>
#include <vector>

struct EmbeddedBuffers {
    std::string json;  // the text with placeholders; empty when nothing was taken out
    std::vector<std::vector<unsigned char>> buffers;  // by placeholder number

    // The buffer whose placeholder `path` names (after any folder), or nullptr.
    const std::vector<unsigned char>* Find(std::string_view path) const;
};

EmbeddedBuffers TakeEmbeddedBuffers(std::string_view json);
