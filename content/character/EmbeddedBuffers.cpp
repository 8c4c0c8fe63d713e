#include "content/character/EmbeddedBuffers.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

// Placeholders look like this plus a number; a text that holds it already keeps its URIs.
constexpr std::string_view kPlaceholder = "facesculpt-embedded-buffer-";
// The media types of buffers, as JSON strings start with them.
constexpr std::array<std::string_view, 2> kBufferUris = {"\"data:application/octet-stream;base64,",
                                                         "\"data:application/gltf-buffer;base64,"};

// The 6-bit value of each base64 character; -1 for the others.
constexpr std::array<int8_t, 256> kSextets = [] {
    std::array<int8_t, 256> table{};
    table.fill(-1);
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    }
    return table;
}();

// Strict base64 (length a multiple of 4, '=' only as the last one or two); nullopt otherwise.
std::optional<std::vector<unsigned char>> Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::vector<unsigned char> out(text.size() / 4 * 3 - padding);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const size_t end = text.size() - padding;
    size_t written = 0;
    uint32_t bits = 0;
    int count = 0;
    for (size_t i = 0; i < end; ++i) {
        const int sextet = kSextets[in[i]];
        if (sextet < 0) {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        if (++count == 4) {
            out[written++] = static_cast<unsigned char>(bits >> 16);
            out[written++] = static_cast<unsigned char>(bits >> 8);
            out[written++] = static_cast<unsigned char>(bits);
            bits = 0;
            count = 0;
        }
    }
    if (count == 3) {  // one '='
        out[written++] = static_cast<unsigned char>(bits >> 10);
        out[written++] = static_cast<unsigned char>(bits >> 2);
    } else if (count == 2) {  // two '='
        out[written++] = static_cast<unsigned char>(bits >> 4);
    }
    return out;
}

// The next buffer URI at or after `from`: where its string starts (the quote) and where its
// payload starts; npos when there is none.
size_t NextUri(std::string_view json, size_t from, size_t& payload) {
    size_t best = std::string_view::npos;
    for (std::string_view prefix : kBufferUris) {
        size_t at = json.find(prefix, from);
        // A quote after a backslash is inside another string.
        while (at != std::string_view::npos && at > 0 && json[at - 1] == '\\') {
            at = json.find(prefix, at + 1);
        }
        if (at < best) {
            best = at;
            payload = at + prefix.size();
        }
    }
    return best;
}

}  // namespace

const std::vector<unsigned char>* EmbeddedBuffers::Find(std::string_view path) const {
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.substr(0, kPlaceholder.size()) != kPlaceholder) {
        return nullptr;
    }
    const std::string_view digits = name.substr(kPlaceholder.size());
    size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || index >= buffers.size()) {
        return nullptr;
    }
    return &buffers[index];
}

EmbeddedBuffers TakeEmbeddedBuffers(std::string_view json) {
    EmbeddedBuffers taken;
    if (json.find(kPlaceholder) != std::string_view::npos) {
        return taken;
    }
    size_t copied = 0;  // json before this is in taken.json
    size_t payload = 0;
    for (size_t at = NextUri(json, 0, payload); at != std::string_view::npos;
         at = NextUri(json, payload, payload)) {
        const size_t close = json.find('"', payload);
        if (close == std::string_view::npos) {
            break;
        }
        std::optional<std::vector<unsigned char>> bytes =
            Decode(json.substr(payload, close - payload));
        if (!bytes) {
            continue;
        }
        taken.json.append(json.substr(copied, at - copied));
        taken.json += '"';
        taken.json += kPlaceholder;
        taken.json += std::to_string(taken.buffers.size());
        taken.json += '"';
        taken.buffers.push_back(std::move(*bytes));
        copied = close + 1;
        payload = copied;
    }
    if (!taken.buffers.empty()) {
        taken.json.append(json.substr(copied));
    }
    return taken;
}
