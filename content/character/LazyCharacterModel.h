#pragma once
// A character model read from its file the first time it is asked for, then kept: every
// later ask shares the same immutable model, so a character costs its read once a run and
// only when something needs it. Main thread only.

#include <filesystem>
#include <memory>
#include <utility>

struct CharacterModel;

class LazyCharacterModel {
public:
    explicit LazyCharacterModel(std::filesystem::path file) : file_(std::move(file)) {}

    // The model, read on the first call. Throws AssetError as LoadCharacterModel does; a
    // read that failed keeps nothing, so the next call reads again and reports again.
    std::shared_ptr<const CharacterModel> Get();
    bool IsLoaded() const { return model_ != nullptr; }
    // How often the file has been read, failed reads included.
    int Reads() const { return reads_; }

private:
    std::filesystem::path file_;
    std::shared_ptr<const CharacterModel> model_;
    int reads_ = 0;
};
