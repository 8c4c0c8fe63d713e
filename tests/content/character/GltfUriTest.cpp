// Which buffer and image uris a character may name: data: uris and relative paths inside its
// folder; everything else is refused before any file is opened.

#include <gtest/gtest.h>

#include "content/character/GltfFileAccess.h"

namespace {

TEST(GltfUri, OnlyDataUrisAndPathsInsideTheFolderAreRead) {
    const struct {
        const char* uri;
        const char* refusal;  // empty: read
    } cases[] = {
        {"Character.bin", ""},
        {"buffers/Character.bin", ""},
        {"a..b/c.bin", ""},
        {"data:application/octet-stream;base64,AAAA", ""},
        {"../../../outside/Character.bin", "leaves the character's folder"},
        {"buffers/../../Character.bin", "leaves the character's folder"},
        {"buffers\\..\\..\\Character.bin", "leaves the character's folder"},
        {"..", "leaves the character's folder"},
        {"/etc/passwd", "is not a relative path inside the character's folder"},
        {"\\\\server\\share\\x.bin", "is not a relative path inside the character's folder"},
        {"", "is not a relative path inside the character's folder"},
        {"file:///etc/passwd", "names a scheme; only data: uris and files are read"},
        {"https://example.com/x.bin", "names a scheme; only data: uris and files are read"},
        {"C:\\x.bin", "names a scheme; only data: uris and files are read"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UriRefusal(c.uri), c.refusal) << c.uri;
    }
}

}  // namespace
