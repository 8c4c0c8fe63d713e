#pragma once
// Reading designer data from JSON with errors that name the file, the field and the value:
//   "assets/levels/Level3.json: blendShapes[2].width: expected a number, got "wide"".
// Every object is read strictly: a field the reader does not know is an error too, so a
// misspelt key never passes silently.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "src/data/AssetError.h"

// Keys an object gives twice, as found by ScanJson in `file`: kept in `faults` when given,
// else logged as warnings ("file: path: given twice in its object; the last value is used").
void ReportDuplicateKeys(const std::string& file, const std::vector<std::string>& paths,
                         AssetFaults* faults);

class JsonField {
public:
    JsonField(const nlohmann::json& value, std::string file, std::string path)
        : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

    // A member of an object; Member throws when it is missing, Optional returns nullopt.
    JsonField Member(const std::string& name) const;
    std::optional<JsonField> Optional(const std::string& name) const;
    // Throws when the object has a member outside `known`.
    void ExpectOnly(std::initializer_list<const char*> known) const;

    bool IsNull() const { return value_->is_null(); }
    bool Bool() const;
    float Float() const;
    int Int() const;
    std::string String() const;
    std::vector<JsonField> Array() const;
    std::vector<std::string> Strings() const;
    engine::Color Color() const;        // [r, g, b] or [r, g, b, a], each 0..1
    engine::Gradient Gradient() const;  // {"mode", "colorKeys": [{color, time}], "alphaKeys"}

    // An error about this field, naming the file, the field and its value.
    [[noreturn]] void Fail(const std::string& what) const;
    const std::string& File() const { return file_; }

private:
    const nlohmann::json& Value() const { return *value_; }

    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

// Parses a whole file; the document must stay alive while fields of it are read. A file
// larger than MaxBytes, nested deeper than MaxDepth or holding more than MaxValues values is
// refused before it is parsed: what a loader builds of it stays far below 300 MB. A key given
// twice in one object keeps its last value, as play always has; each is a fault in `faults`
// when given, else a logged warning.
class JsonDocument {
public:
    static constexpr size_t MaxBytes = size_t{16} << 20;
    static constexpr int MaxDepth = 256;
    static constexpr size_t MaxValues = size_t{1} << 18;

    // Throws AssetError naming the file and why it cannot be read.
    explicit JsonDocument(const std::filesystem::path& file, AssetFaults* faults = nullptr);
    JsonField Root() const { return JsonField(json_, file_, ""); }

private:
    std::string file_;
    nlohmann::json json_;
};
