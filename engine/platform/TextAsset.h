#pragma once
// A text file from the resources folder.

#include <string>

namespace engine {

struct TextAsset {
    std::string name;  // file name without its last extension ("English" for "English.txt")
    std::string text;  // the file's bytes, unchanged (no decoding, a byte-order mark stays)
    std::string path;  // where it was read from, for messages about it
};

}  // namespace engine
