/*
 * Turns paths relative to a root folder into loaded text, one file or a folder at a time. Both
 * loaders pass through Resolve before touching the disk, then through ReadFile, which converts a
 * read exception into an empty optional. A single bad file therefore never stops the rest of a
 * folder from loading.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/platform/FileBytes.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

bool IsHidden(const fs::path& file) {
    return file.filename().string().starts_with('.');
}

// The whole file, or nothing: the reason goes to `failures` when given, else to the log.
std::optional<TextAsset> ReadFile(const fs::path& file, std::vector<TextReadFailure>* failures) {
    try {
        // The asset is named by the stem, so "English.txt" gives "English"; the full path goes
        // along as the last field.
        return TextAsset{file.stem().string(), ReadFileBytes(file, Resources::MaxTextBytes),
                         file.string()};
    } catch (const FileReadError& error) {
        if (failures) {
            failures->push_back({file.string(), error.what()});
        } else {
            Debug::LogError("Resources: cannot read " + Quoted(file.string()) + ": " +
                            error.what());
        }
        return std::nullopt;
    }
}

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> Resources::Resolve(std::string_view relative) const {
    const fs::path path(relative);
    // The test is on the text of the path alone. A rooted path must be refused because joining it
    // with / would replace root_ instead of extending it. Only a whole ".." part counts: "a/../b"
    // is refused, "a..b" is accepted.
    const bool escapes =
        path.has_root_path() ||
        std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
    if (escapes) {
        Debug::LogError("Resources: " + Quoted(relative) +
                        " is refused: paths must stay inside the resource root");
        return std::nullopt;
    }
    return root_ / path;
}

std::vector<TextAsset> Resources::LoadAllText(std::string_view folder,
                                              std::vector<TextReadFailure>* failures) const {
    std::vector<TextAsset> assets;
    const std::optional<fs::path> directory = Resolve(folder);
    if (!directory) {
        return assets;
    }
    std::error_code error;
    if (!fs::is_directory(*directory, error)) {
        Debug::LogWarning("Resources: folder " + Quoted(folder) + " does not exist (" +
                          directory->string() + ")");
        return assets;
    }

    std::vector<fs::path> files;
    // The error_code forms keep the listing from throwing; an error when opening or advancing ends
    // the loop. The type check inside has its own error_code, so one odd entry does not end the
    // listing.
    for (fs::directory_iterator it(*directory, error), end; !error && it != end;
         it.increment(error)) {
        // Anything but a folder is read, so a link that leads nowhere is reported with why.
        std::error_code typeError;
        if (!it->is_directory(typeError) && !IsHidden(it->path())) {
            files.push_back(it->path());
        }
    }
    // A listing that broke off is logged, but the files found before the error are still loaded.
    if (error) {
        Debug::LogError("Resources: cannot list folder " + Quoted(directory->string()) + ": " +
                        error.message());
    }
    // Directory iteration has no specified order; sorting makes the result, and the order of
    // reported failures, repeatable.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });

    assets.reserve(files.size());
    for (const fs::path& file : files) {
        if (std::optional<TextAsset> asset = ReadFile(file, failures)) {
            assets.push_back(std::move(*asset));
        }
    }
    return assets;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) const {
    const std::optional<fs::path> file = Resolve(path);
    if (!file) {
        return std::nullopt;
    }
    std::error_code error;
    // A folder also ends here, with the same warning as a missing file.
    if (!fs::is_regular_file(*file, error)) {
        Debug::LogWarning("Resources: file " + Quoted(path) + " does not exist (" + file->string() +
                          ")");
        return std::nullopt;
    }
    // With no failure list given, a read error goes to the log.
    return ReadFile(*file, nullptr);
}

}  // namespace engine
