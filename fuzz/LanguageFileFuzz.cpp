// Any bytes either are reported as a damaged language file or read into a header and entries
// that keep the format's promises: no empty piece, no separator or line end inside one,
// entries only from lines that had both a key and a value, and only valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "src/localization/LanguageFile.h"

namespace {

void Fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

bool HasLineEnd(std::string_view piece) {
    return piece.find_first_of("\r\n") != std::string_view::npos;
}

bool IsUtf8(std::string_view piece) {
    bool replaced = false;
    RepairUtf8(piece, &replaced);
    return !replaced;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LanguageFileParse parse = ParseLanguageFile(text);
    if (!parse.error.empty()) {
        return 0;
    }
    for (const std::string& field : parse.header) {
        if (field.empty() || field.find(';') != std::string::npos || HasLineEnd(field) ||
            !IsUtf8(field)) {
            Fail("a header field is empty or holds a separator");
        }
        ParseHeaderInteger(field);
    }
    for (const auto& [key, value] : parse.entries) {
        if (key.empty() || value.empty() || key.find('=') != std::string::npos ||
            value.find('=') != std::string::npos || HasLineEnd(key) || HasLineEnd(value) ||
            !IsUtf8(key) || !IsUtf8(value)) {
            Fail("an entry is empty or holds a separator");
        }
    }
    return 0;
}
