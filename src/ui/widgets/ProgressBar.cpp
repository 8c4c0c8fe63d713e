/*
 * Writes both level numbers once, at start, and leaves the fill to callers of SetFill.
 */
#include "src/ui/widgets/ProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "src/data/GameDataSource.h"
#include "src/framework/NumberExtensions.h"

void ProgressBar::Start() {
    const int level = GameData::LevelsFinished();
    NumberBuffer buffer;
    currentLevelText_->SetText(NumberText(level, buffer));
    // With 4 finished levels the labels read 4 and 5.
    nextLevelText_->SetText(NumberText(Extensions::SaturatingAdd(level, 1), buffer));
}

void ProgressBar::SetFill(float value) {
    fillImage_->SetFillAmount(value);
}
