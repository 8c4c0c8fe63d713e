#pragma once
// The complete list of keys the game keeps in the preference store. The values belong to
// the components named beside them.

struct PrefsKeys {
    static constexpr char CurrentLevel[] = "CurrentLevel";  // int, 0: LevelManager, level to play
    static constexpr char Level[] = "Level";                // int, 0: LevelManager, levels finished
    static constexpr char CoinsCount[] = "CoinsCount";      // int, 0: CoinsManager, the coins
    static constexpr char Improvement0Level[] = "Improvement0Level";  // int, 0: PurchasesManager
    static constexpr char Improvement1Level[] = "Improvement1Level";  // int, 0: PurchasesManager
    static constexpr char SoundOn[] = "SoundOn";  // bool (1/0), 1: the sound toggle, start screen
    static constexpr char VibrationOn[] = "VibrationOn";  // bool (1/0), 1: the vibration toggle
    static constexpr char LowRes[] = "LowRes";  // 1 once measured slow; only its presence is read
};
