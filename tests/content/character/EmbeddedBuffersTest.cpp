// Base64 buffers taken out of a glTF text before it is parsed: what is taken, what stays for
// tinygltf, and the bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/character/EmbeddedBuffers.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The same helper builds the input and the expected text, so a comparison shows that only the uri
// changed; byteLength stays 3 whatever the payload holds.
std::string Buffer(const std::string& uri) {
    return R"({"buffers":[{"byteLength":3,"uri":")" + uri + R"("}]})";
}

TEST(EmbeddedBuffersTest, DecodesEachPaddingAndServesTheBytesUnderThePlaceholder) {
    // Four characters carry three bytes and each '=' takes one off: AAECAw== has 8 characters, so
    // 6 - 2 = 4 bytes. The payload /+7d covers the two symbols that are neither letters nor
    // digits.
    const struct Case {
        const char* payload;
        Bytes bytes;
    } cases[] = {
        {"AAEC", {0, 1, 2}},
        {"/+7d", {0xff, 0xee, 0xdd}},
        {"AAECAw==", {0, 1, 2, 3}},
        {"AAECAwQ=", {0, 1, 2, 3, 4}},
        {"", {}},
    };
    for (const Case& c : cases) {
        for (const char* type : {"octet-stream", "gltf-buffer"}) {
            const EmbeddedBuffers taken = TakeEmbeddedBuffers(
                Buffer(std::string("data:application/") + type + ";base64," + c.payload));
            ASSERT_EQ(taken.buffers.size(), 1u) << c.payload;
            EXPECT_EQ(taken.buffers[0], c.bytes) << c.payload;
            EXPECT_EQ(taken.json, Buffer("facesculpt-embedded-buffer-0"));
            // Find ignores a folder before the name and points into the taken buffers, not at a
            // copy. The number must belong to a taken buffer and end the name, so the two lookups
            // below give null.
            EXPECT_EQ(taken.Find("some/folder/facesculpt-embedded-buffer-0"), &taken.buffers[0]);
            EXPECT_EQ(taken.Find("facesculpt-embedded-buffer-1"), nullptr);
            EXPECT_EQ(taken.Find("facesculpt-embedded-buffer-0x"), nullptr);
        }
    }
}

TEST(EmbeddedBuffersTest, LeavesWhatIsNotPlainBase64ForTheParser) {
    for (const char* uri : {
             "data:application/octet-stream;base64,AAE",       // length
             "data:application/octet-stream;base64,AA=C",      // '=' inside
             "data:application/octet-stream;base64,AA\\/C",    // an escaped '/'
             "data:application/octet-stream;base64,AA C",      // a space
             "data:image/png;base64,AAEC",                     // an image, not a buffer
             "Character.bin",                                  // a file
             "data:application/octet-stream;base64,AAEC\\\"",  // the string goes on
         }) {
        const EmbeddedBuffers taken = TakeEmbeddedBuffers(Buffer(uri));
        // A refusal leaves both results empty: with nothing taken, json is empty too and not a
        // copy of the input.
        EXPECT_TRUE(taken.buffers.empty()) << uri;
        EXPECT_TRUE(taken.json.empty()) << uri;
    }
    // A text that already holds the placeholder's name is left alone.
    const std::string named = R"({"buffers":[{"uri":"data:application/octet-stream;base64,AAEC"},)"
                              R"({"uri":"facesculpt-embedded-buffer-0"}]})";
    // Taking the first buffer would name it facesculpt-embedded-buffer-0 as well, and Find could
    // not tell the two uris apart.
    EXPECT_TRUE(TakeEmbeddedBuffers(named).buffers.empty());
}

TEST(EmbeddedBuffersTest, TakesEveryBufferInOrderAndKeepsTheRest) {
    const std::string json =
        R"({"a":"x","buffers":[{"uri":"data:application/octet-stream;base64,AAEC"},)"
        R"({"uri":"data:application/octet-stream;base64,AA"},)"
        R"({"uri":"data:application/gltf-buffer;base64,BAUG"}],"b":1})";
    const EmbeddedBuffers taken = TakeEmbeddedBuffers(json);
    // The middle uri has only two characters of payload and stays. Placeholders count the taken
    // buffers, not the positions in the array, so the third entry becomes number 1.
    ASSERT_EQ(taken.buffers.size(), 2u);
    EXPECT_EQ(taken.buffers[0], (Bytes{0, 1, 2}));
    EXPECT_EQ(taken.buffers[1], (Bytes{4, 5, 6}));
    EXPECT_EQ(taken.json, R"({"a":"x","buffers":[{"uri":"facesculpt-embedded-buffer-0"},)"
                          R"({"uri":"data:application/octet-stream;base64,AA"},)"
                          R"({"uri":"facesculpt-embedded-buffer-1"}],"b":1})");
}

}  // namespace
