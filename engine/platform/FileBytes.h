#pragma once
// Reading a whole file whose size is capped before anything is read, with the reason a read
// fails in words (the system's errno text, "is a folder, not a file", the size), so that a
// loader's error can say why. Any thread; no shared state.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// Why a file was not read; what() holds the reason alone, for the caller to name the file.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's bytes. Throws FileReadError when it cannot be opened or read, is not a regular
// file (a folder, a device, a pipe: none of them is opened) or holds more than `maxBytes`.
std::string ReadFileBytes(const std::filesystem::path& file, size_t maxBytes);

}  // namespace engine
