/*
 * Draws a flag and a nickname at start and keeps the label's text equal to the two joined.
 */
#include "src/bots/NickSetter.h"

#include "src/bots/NickManager.h"

void NickSetter::Start() {
    engine::Ref<NickManager> manager = NickManager::Instance();
    if (!manager) {
        return;  // Instance logged the missing manager
    }
    // Assigned directly because SetNick writes the label with both parts; SetFlag would write it
    // once without the nick.
    flag_ = manager->GetRandomFlag();
    SetNick(manager->PullRandomNick());
}

void NickSetter::SetNick(std::string value) {
    nick_ = std::move(value);
    WriteLabel();
}

void NickSetter::SetFlag(std::string value) {
    flag_ = std::move(value);
    WriteLabel();
}

void NickSetter::WriteLabel() {
    if (engine::TextLabel* label = nickText_.Get()) {
        label->SetText(flag_ + nick_);
    }
}
