#pragma once
// The language-file keys of the screens' fixed labels (their scene text, translated by
// LocalizeText). The widgets' own keys are "ui.level" (LevelText), "improvement.level" and
// the win titles "ui.win0", "ui.win1", ... (EndGameWinMenu).

#include <array>

namespace ScreenTextKeys {

inline constexpr char TapToStart[] = "ui.tap_to_start";  // start screen
inline constexpr char Done[] = "ui.done";                // play screen's done button
inline constexpr char Match[] = "ui.match";              // caption of the match slider
inline constexpr char Target[] = "ui.target";            // caption of the reference face
inline constexpr char Double[] = "ui.double";            // win panel: the reward button
inline constexpr char NoThanks[] = "ui.no_thanks";       // win panel: decline
inline constexpr char Continue[] = "ui.continue";        // win panel: continue
inline constexpr char Lose[] = "ui.lose";                // lose screen title
inline constexpr char Next[] = "ui.next";                // lose screen button
inline constexpr char Revive[] = "ui.revive";            // revive screen title
inline constexpr char Upgrade0[] = "ui.upgrade0";        // first improvement's name
inline constexpr char Upgrade1[] = "ui.upgrade1";        // second improvement's name
inline constexpr char Sound[] = "ui.sound";              // start screen: the sound toggle
inline constexpr char Vibration[] = "ui.vibration";      // start screen: the vibration toggle

// Every key the game asks for, the widgets' and the two win titles the screen picks from
// included: the English file, which every language falls back to, must hold each.
inline constexpr std::array<const char*, 16> UsedKeys = {
    "ui.level", "improvement.level",
    "ui.win0",  "ui.win1",
    TapToStart, Done,
    Match,      Target,
    Double,     NoThanks,
    Continue,   Lose,
    Next,       Revive,
    Upgrade0,   Upgrade1,
};

}  // namespace ScreenTextKeys
