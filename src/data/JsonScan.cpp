/*
 * Feeds a JSON text through a streaming parser and fills a JsonScan without building the document.
 * The value callbacks reduce to Scalar, Open and Close, which count values and depth and keep a
 * stack of frames. Each frame holds its object's keys or its list's position, so a repeated key
 * can be reported with its path. The handler writes straight into the result, so what was gathered
 * before a syntax error is kept.
 */
#include "src/data/JsonScan.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include <nlohmann/json.hpp>

namespace {

constexpr size_t kShownKey = 60;
constexpr size_t kShownError = 160;

// One open object or list down to the tracked depth.
struct Frame {
    bool list = false;
    size_t index = 0;  // of the list's next item
    std::string key;   // the object's current key
    std::unordered_set<std::string> keys;
};

class ScanHandler : public nlohmann::json_sax<nlohmann::json> {
public:
    ScanHandler(JsonScan& scan, int maxDepth) : scan_(scan), maxDepth_(maxDepth) {}

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool string(string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        if (Tracked()) {
            Frame& frame = frames_.back();
            // The insert copies the name and PathTo reads it, so both must come before the move
            // below.
            if (!frame.keys.insert(name).second) {
                scan_.duplicateKeys.push_back(PathTo(name));
            }
            frame.key = std::move(name);
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::json::exception& error) override {
        scan_.syntaxError = JsonExcerpt(error.what(), kShownError);
        // False stops the parser at the first error.
        return false;
    }

private:
    // True when the innermost open container is one whose keys are tracked.
    bool Tracked() const { return depth_ > 0 && static_cast<size_t>(depth_) == frames_.size(); }

    // A value ends (a scalar, or a container closing).
    bool Value() {
        if (Tracked() && frames_.back().list) {
            ++frames_.back().index;
        }
        return true;
    }

    bool Scalar() {
        ++scan_.values;
        return Value();
    }

    bool Open(bool list) {
        ++scan_.values;
        // A frame is added only while every enclosing level has one. With maxDepth 2, a third
        // level makes depth_ 3 over 2 frames, so it goes untracked until it closes.
        if (static_cast<size_t>(depth_) == frames_.size() && depth_ < maxDepth_) {
            frames_.push_back({list, 0, {}, {}});
        }
        ++depth_;
        scan_.depth = std::max(scan_.depth, depth_);
        return true;
    }

    bool Close() {
        if (Tracked()) {
            frames_.pop_back();
        }
        --depth_;
        // Runs after the pop and the decrement, so the closed container advances its parent list's
        // index, not its own.
        return Value();
    }

    // The path of `name` in the innermost object: each enclosing level's list index or key.
    std::string PathTo(const std::string& name) const {
        std::string path;
        // The innermost frame is left out because `name` stands for it. In
        // {"a":[{},{"b":1,"b":2}]} the frames give "a", then "[1]", and the result is "a[1].b".
        for (size_t i = 0; i + 1 < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            if (frame.list) {
                path += "[" + std::to_string(frame.index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + JsonExcerpt(frame.key, kShownKey);
            }
        }
        return path + (path.empty() ? "" : ".") + JsonExcerpt(name, kShownKey);
    }

    JsonScan& scan_;
    const int maxDepth_;
    int depth_ = 0;
    std::vector<Frame> frames_;
};

}  // namespace

JsonScan ScanJson(std::string_view text, int maxDepth) {
    JsonScan scan;
    ScanHandler handler(scan, maxDepth);
    nlohmann::json::sax_parse(text, &handler);
    return scan;
}

std::string JsonExcerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    // The text is longer than maxBytes here, so text[end] exists. The dots come on top of the
    // limit: a result can reach maxBytes + 3 bytes.
    size_t end = maxBytes;
    // Back to the start of a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}
