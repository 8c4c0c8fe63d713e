#pragma once
// The win screen: each time it is shown it writes the final match of the stored level result
// and, with randomize on, a random translated title: the key "ui.win" followed by n, with
// 0 <= n < textCount - 1.

#include "engine/core/Ref.h"
#include "src/ui/menus/UIMenu.h"

namespace engine {
class TextLabel;
}
class AnswerPrecent;

class EndGameWinMenu : public Menus::UIMenu {
public:
    void SetRandomizeText(engine::Ref<engine::TextLabel> label) { randomizeText_ = label; }
    void SetAnswerPrecent(engine::Ref<AnswerPrecent> answer) { answerPrecent_ = answer; }
    int TextCount() const { return textCount_; }
    void SetTextCount(int count) { textCount_ = count; }
    bool Randomize() const { return randomize_; }
    void SetRandomize(bool randomize) { randomize_ = randomize; }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::TextLabel> randomizeText_;
    engine::Ref<AnswerPrecent> answerPrecent_;
    int textCount_ = 3;
    bool randomize_ = true;
};
