/*
 * Turns a JSON file into typed values, and any mismatch into an AssetError that says where it is.
 * JsonDocument reads the text under a size cap, scans it for depth, syntax, value count and
 * repeated keys, and only then parses it. Its root field hands out child fields, each carrying a
 * pointer into the parsed tree plus the file name and the path grown so far. The typed readers
 * check a value's kind and range before converting it, and build lists, colours and gradients from
 * one another.
 */
#include "src/data/JsonAsset.h"

#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/platform/FileBytes.h"
#include "src/data/JsonScan.h"

namespace {

constexpr size_t kShownValue = 60;

void AppendText(const std::string& text, std::string& out) {
    // The text is shortened before it is quoted, so a huge string is never escaped whole. The
    // replace handler substitutes invalid UTF-8, where the default one would throw in the middle
    // of building an error message.
    out += nlohmann::json(JsonExcerpt(text, kShownValue))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// `value` as JSON, written only until `out` is longer than kShownValue: a value may be a
// whole file. Recursion is bounded by JsonDocument::MaxDepth.
void AppendValue(const nlohmann::json& value, std::string& out) {
    const bool object = value.is_object();
    if (!object && !value.is_array()) {
        if (value.is_string()) {
            AppendText(value.get_ref<const std::string&>(), out);
        } else {
            out += value.dump();
        }
        return;
    }
    out += object ? '{' : '[';
    for (auto it = value.begin(); it != value.end(); ++it) {
        // Checked before each member, at every level of nesting, so one long value stops the
        // enclosing lists and objects too. The closing bracket is then left out, as the text is
        // already past the limit.
        if (out.size() > kShownValue) {
            return;
        }
        if (it != value.begin()) {
            out += ',';
        }
        if (object) {
            AppendText(it.key(), out);
            out += ':';
        }
        AppendValue(*it, out);
    }
    out += object ? '}' : ']';
}

// The value as the designer wrote it, shortened so an error line stays readable.
std::string Shown(const nlohmann::json& value) {
    std::string text;
    AppendValue(value, text);
    return JsonExcerpt(text, kShownValue);
}

std::string Join(const std::string& path, const std::string& name) {
    // At the top level there is no path yet, so no leading dot: "width" stays "width", while
    // "blendShapes[2]" and "width" give "blendShapes[2].width".
    return path.empty() ? name : path + "." + name;
}

}  // namespace

void JsonField::Fail(const std::string& what) const {
    std::string where = path_.empty() ? "(top level)" : path_;
    throw AssetError(file_ + ": " + where + ": " + what + ", got " + Shown(Value()));
}

JsonField JsonField::Member(const std::string& name) const {
    if (!Value().is_object()) {
        Fail("expected an object");
    }
    auto it = Value().find(name);
    if (it == Value().end()) {
        // Thrown directly because Fail would name the enclosing object and print its value, while
        // the absent member has a path but no value.
        throw AssetError(file_ + ": " + Join(path_, name) + ": missing");
    }
    return JsonField(*it, file_, Join(path_, name));
}

// Only an absent key gives nullopt. A key present with the value null still yields a field, which
// the typed readers then refuse.
std::optional<JsonField> JsonField::Optional(const std::string& name) const {
    if (!Value().is_object()) {
        Fail("expected an object");
    }
    auto it = Value().find(name);
    if (it == Value().end()) {
        return std::nullopt;
    }
    return JsonField(*it, file_, Join(path_, name));
}

void JsonField::ExpectOnly(std::initializer_list<const char*> known) const {
    if (!Value().is_object()) {
        Fail("expected an object");
    }
    for (const auto& [key, value] : Value().items()) {
        bool listed = false;
        for (const char* name : known) {
            listed |= key == name;
        }
        if (!listed) {
            // Stops at the first unknown key and gives the path of that key, not of the object
            // holding it.
            throw AssetError(file_ + ": " + Join(path_, key) + ": unknown field");
        }
    }
}

bool JsonField::Bool() const {
    if (!Value().is_boolean()) {
        Fail("expected true or false");
    }
    return Value().get<bool>();
}

float JsonField::Float() const {
    if (!Value().is_number()) {
        Fail("expected a number");
    }
    double number = Value().get<double>();
    // The range is tested on the double, because converting one beyond the float range is
    // undefined: 1e39 is refused here. Whole numbers are accepted as well.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        Fail("expected a finite number");
    }
    return static_cast<float>(number);
}

int JsonField::Int() const {
    // Goes by how the number is written: 3 passes, but 3.0 is stored as floating point and is
    // refused.
    if (!Value().is_number_integer()) {
        Fail("expected a whole number");
    }
    // Read unsigned values as such: past the signed range they would wrap to negatives.
    const bool fits =
        Value().is_number_unsigned()
            ? Value().get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
            : Value().get<int64_t>() >= std::numeric_limits<int>::min() &&
                  Value().get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        Fail("expected a 32-bit whole number");
    }
    return Value().get<int>();
}

std::string JsonField::String() const {
    if (!Value().is_string()) {
        Fail("expected a text");
    }
    return Value().get<std::string>();
}

std::vector<JsonField> JsonField::Array() const {
    if (!Value().is_array()) {
        Fail("expected a list");
    }
    std::vector<JsonField> items;
    for (size_t i = 0; i < Value().size(); ++i) {
        // Each item points into the parsed document, not at a copy, and its path gains the index,
        // so a fault in the third item reads "[2]".
        items.emplace_back(Value()[i], file_, path_ + "[" + std::to_string(i) + "]");
    }
    return items;
}

std::vector<std::string> JsonField::Strings() const {
    std::vector<std::string> texts;
    for (const JsonField& item : Array()) {
        texts.push_back(item.String());
    }
    return texts;
}

engine::Color JsonField::Color() const {
    std::vector<JsonField> channels = Array();
    if (channels.size() != 3 && channels.size() != 4) {
        Fail("expected a colour [r, g, b] or [r, g, b, a]");
    }
    // Alpha starts at 1, so a colour with three channels is opaque.
    float c[4] = {0.f, 0.f, 0.f, 1.f};
    for (size_t i = 0; i < channels.size(); ++i) {
        c[i] = channels[i].Float();
        if (c[i] < 0.f || c[i] > 1.f) {
            // Fails on the channel rather than the list, so the message carries the index and the
            // one bad number.
            channels[i].Fail("expected a colour channel from 0 to 1");
        }
    }
    return {c[0], c[1], c[2], c[3]};
}

engine::Gradient JsonField::Gradient() const {
    ExpectOnly({"mode", "colorKeys", "alphaKeys"});
    engine::GradientMode mode = engine::GradientMode::Blend;
    if (auto modeField = Optional("mode")) {
        std::string name = modeField->String();
        if (name == "Fixed") {
            mode = engine::GradientMode::Fixed;
        } else if (name != "Blend") {
            modeField->Fail("expected \"Blend\" or \"Fixed\"");
        }
    }
    std::vector<engine::GradientColorKey> colorKeys;
    if (auto keys = Optional("colorKeys")) {
        for (const JsonField& key : keys->Array()) {
            key.ExpectOnly({"color", "time"});
            colorKeys.push_back({key.Member("color").Color(), key.Member("time").Float()});
        }
    }
    std::vector<engine::GradientAlphaKey> alphaKeys;
    if (auto keys = Optional("alphaKeys")) {
        for (const JsonField& key : keys->Array()) {
            key.ExpectOnly({"alpha", "time"});
            alphaKeys.push_back({key.Member("alpha").Float(), key.Member("time").Float()});
        }
    }
    // A missing key list reaches the constructor as an empty one, and alphas and times have only
    // been checked to be finite floats. Whatever the constructor rejects with invalid_argument
    // becomes an error about the whole gradient.
    try {
        return engine::Gradient(std::move(colorKeys), std::move(alphaKeys), mode);
    } catch (const std::invalid_argument& error) {
        Fail(error.what());
    }
}

void ReportDuplicateKeys(const std::string& file, const std::vector<std::string>& paths,
                         AssetFaults* faults) {
    for (const std::string& path : paths) {
        AssetError fault(file + ": " + path +
                         ": given twice in its object; the last value is used");
        // Neither branch throws, so loading goes on after a repeated key.
        if (faults) {
            faults->push_back(std::move(fault));
        } else {
            engine::Debug::LogWarning(fault.what());
        }
    }
}

JsonDocument::JsonDocument(const std::filesystem::path& file, AssetFaults* faults)
    : file_(file.string()) {
    std::string text;
    try {
        // Failures from here to the value count are thrown even when a fault list is given, since
        // there is no document to read on from; a caller that wants them in the list has to catch
        // them.
        text = engine::ReadFileBytes(file, MaxBytes);
    } catch (const engine::FileReadError& error) {
        throw AssetError(file_ + ": cannot be read: " + error.what());
    }
    const JsonScan scan = ScanJson(text, MaxDepth);
    // Tested before the syntax error, so a file with both faults is reported as too deep. Exactly
    // MaxDepth levels still pass. This limit also bounds the recursion of AppendValue.
    if (scan.depth > MaxDepth) {
        throw AssetError(file_ + ": nested " + std::to_string(scan.depth) +
                         " levels deep; designer files are read to " + std::to_string(MaxDepth));
    }
    if (!scan.syntaxError.empty()) {
        throw AssetError(file_ + ": not valid JSON: " + scan.syntaxError);
    }
    if (scan.values > MaxValues) {
        throw AssetError(file_ + ": holds " + std::to_string(scan.values) +
                         " values; designer files are read up to " + std::to_string(MaxValues));
    }
    ReportDuplicateKeys(file_, scan.duplicateKeys, faults);
    // Parsing comes last, so the tree is built only for text within the limits, and bad syntax has
    // already been reported as an AssetError with the file name instead of the library's own
    // exception.
    json_ = nlohmann::json::parse(text);
}
