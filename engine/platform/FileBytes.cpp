/*
 * Reads a whole regular file into a string under a size cap, reporting file system failures as a
 * FileReadError that holds only the reason. The path is first judged by its stat result, then
 * opened and read until read() returns 0. The stat size is thus only a first guess for the buffer;
 * the returned length is what actually arrived.
 */
#include "engine/platform/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Call it right after the failing call: the message is built before the throw unwinds the stack,
// where closing a descriptor may change errno.
[[noreturn]] void FailWithErrno() {
    throw FileReadError(std::strerror(errno));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { ::close(fd_); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

std::string TooLarge(unsigned long long size, size_t maxBytes) {
    return "it holds " + std::to_string(size) + " bytes, more than the " +
           std::to_string(maxBytes) + " read for this kind of file";
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& file, size_t maxBytes) {
    // Checked before opening: opening a pipe would wait for a writer.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        FailWithErrno();
    }
    if (S_ISDIR(status.st_mode)) {
        throw FileReadError("it is a folder, not a file");
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileReadError("it is not a regular file");
    }
    if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
        throw FileReadError(TooLarge(static_cast<unsigned long long>(status.st_size), maxBytes));
    }
    const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) {
        FailWithErrno();
    }
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    // Up to one byte past the cap is read, so a file that grew since stat is caught too.
    const size_t readCap = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    for (;;) {
        // Room is made before reading, since a request for 0 bytes would return 0 and pass for the
        // end of the file, as with a stat size of 0.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) {
                throw FileReadError(TooLarge(bytes.size(), maxBytes));
            }
            // With a cap of 100 and a 100-byte file, the buffer grows to 101: the next read gives
            // 0 and the result is trimmed to 100, or gives 1 and the check above throws.
            bytes.resize(std::min(readCap, std::max<size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t count = ::read(in.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            FailWithErrno();
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace engine
