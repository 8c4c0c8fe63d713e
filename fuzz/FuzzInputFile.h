#pragma once
// The file the loaders of a fuzz target read each input from. It is unlinked as soon as it is
// made and reached through /proc/self/fd, so nothing is left in the temp folder however the run
// ends (time limit, finding, crash or kill). Linux only, as the fuzz build is.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::string& InputFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/facesculpt-fuzz-XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0 || ::unlink(pattern) != 0) {
            std::perror("fuzz input file");
            std::abort();
        }
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

// Replaces the file's content with the input.
inline void WriteInput(const uint8_t* data, size_t size) {
    std::ofstream(InputFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
