/*
 * Deals out nicknames by drawing from a working copy of the installer's list and erasing each one
 * drawn. Once the copy is empty, numbered names built from the full list take over.
 */
#include "src/bots/NickManager.h"

#include "src/framework/CollectionExtensions.h"

void NickManager::AwakeSingletone() {
    if (!dataInstaller_) {
        engine::Debug::LogError("NickManager has no DataInstaller: no nicknames to hand out", this);
        return;
    }
    // A copy, because pulls erase from it while OverflowNick still needs the whole list.
    freeNicks_ = dataInstaller_->Nicknames;
}

std::string NickManager::PullRandomNick() {
    if (freeNicks_.empty()) {
        return OverflowNick();
    }
    auto [index, nick] = Extensions::GetRandom(freeNicks_);
    freeNicks_.erase(freeNicks_.begin() + index);
    return nick;
}

std::string NickManager::OverflowNick() {
    ++overflowCount_;
    const bool haveNames = dataInstaller_ && !dataInstaller_->Nicknames.empty();
    // Without an installer, or with an empty list, the first pull gives "Bot 2".
    const std::string base =
        haveNames ? Extensions::GetRandomValue(dataInstaller_->Nicknames) : std::string("Bot");
    // Suffix 2 on the first extra pull: every label stays distinct from the original names.
    std::string nick = base + " " + std::to_string(overflowCount_ + 1);
    engine::Debug::LogWarning(
        "NickManager: more name labels than nicknames in this scene, using \"" + nick + "\"", this);
    return nick;
}

std::string NickManager::GetRandomFlag() const {
    return "<sprite=" + std::to_string(engine::GetRandom().Range(0, kFlagCount)) + ">";
}
