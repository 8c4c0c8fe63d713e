/*
 * Writes the label at start and again on each language change, both times through Show, which
 * reads the level counter anew.
 */
#include "src/ui/widgets/LevelText.h"

#include <string>

#include "engine/ui/TextLabel.h"
#include "src/data/GameDataSource.h"
#include "src/framework/NumberExtensions.h"
#include "src/localization/LanguageManager.h"
#include "src/localization/LocalizationExtensions.h"

void LevelText::Start() {
    // Must come before Show, which writes through it.
    text_ = GetComponent<engine::TextLabel>();
    Show();
    LanguageManager::Instance()->CurrentLanguage.Subscribe(
        engine::Delegate<void()>::Bind<&LevelText::Show>(this));
}

void LevelText::Show() {
    // Four finished levels show as level 5; the saturating sum keeps the largest int from
    // overflowing.
    Extensions::SetLocalizedText(*text_, "[ui.level] " + std::to_string(Extensions::SaturatingAdd(
                                                             GameData::LevelsFinished(), 1)));
}
