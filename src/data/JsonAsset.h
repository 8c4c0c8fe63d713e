#pragma once
// Reading designer data from JSON with errors that name the file, the field and the value:
//   "assets/levels/Level3.json: blendShapes[2].width: expected a number, got "wide"".
// Every object is read strictly: a field the reader does not know is an error too, so a
// misspelt key never passes silently.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Faults a loader met; a loader given such a list keeps each fault there and reads on with the
// next field (a designer's check sees them all), while without one the first fault throws.
using AssetFaults = std::vector<AssetError>;

// Runs `read`; true when it threw no AssetError. With `faults` the error is kept there, else
// it propagates.
template <class Read>
bool ReadChecked(AssetFaults* faults, Read&& read) {
    if (!faults) {
        read();
        return true;
    }
    try {
        read();
        return true;
    } catch (const AssetError& fault) {
        faults->push_back(fault);
        return false;
    }
}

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

// Parses a whole file; the document must stay alive while fields of it are read.
class JsonDocument {
public:
    explicit JsonDocument(const std::filesystem::path& file);  // throws AssetError
    JsonField Root() const { return JsonField(json_, file_, ""); }

private:
    std::string file_;
    nlohmann::json json_;
};
