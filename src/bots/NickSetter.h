#pragma once
// A bot's name label: a flag icon followed by a nickname, both drawn from the NickManager
// when the bot starts. Setting either one rewrites the label.

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"

class NickSetter : public engine::Component {
public:
    void SetNickText(engine::TextLabel* label) { nickText_ = label; }

    const std::string& Nick() const { return nick_; }
    void SetNick(std::string value);
    const std::string& Flag() const { return flag_; }
    void SetFlag(std::string value);

protected:
    void Start() override;

private:
    void WriteLabel();

    engine::Ref<engine::TextLabel> nickText_;
    std::string nick_;
    std::string flag_;
};
