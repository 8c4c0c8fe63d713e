/*
 * Refreshes the win screen's texts from the game status whenever the component is enabled.
 */
#include "src/ui/screens/EndGameWinMenu.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "src/game/GameManager.h"
#include "src/localization/LocalizationExtensions.h"
#include "src/sculpting/AnswerPrecent.h"

void EndGameWinMenu::OnEnable() {
    answerPrecent_->SetPrecent(GameManager::Instance()->Status().percent);
    if (randomize_) {
        // The upper bound is exclusive: with textCount_ at 3, n is 0 or 1.
        const int n = engine::GetRandom().Range(0, textCount_ - 1);
        randomizeText_->SetText(Extensions::Localize("ui.win" + std::to_string(n)));
    }
}
