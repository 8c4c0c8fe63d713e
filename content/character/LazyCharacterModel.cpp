/*
 * Loads the model on first use and hands out the same shared object afterwards.
 */
#include "content/character/LazyCharacterModel.h"

#include "content/character/CharacterModel.h"

std::shared_ptr<const CharacterModel> LazyCharacterModel::Get() {
    if (!model_) {
        // Counted before loading, so a load that throws still counts and leaves model_ null.
        ++reads_;
        model_ = std::make_shared<const CharacterModel>(LoadCharacterModel(file_));
    }
    return model_;
}
