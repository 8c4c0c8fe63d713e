#include "tools/sounds/GameSounds.h"

namespace sounds {
namespace {

// Shortest fades that keep the ends silent without softening the attack.
constexpr double kFadeIn = 0.003;
constexpr double kFadeOut = 0.02;

Samples OneShot(Samples sound, double peak) {
    Fade(sound, kFadeIn, kFadeOut);
    Normalise(sound, peak);
    return sound;
}

// A touch zone pressed: a short wooden knock that falls in pitch.
Samples Tap() {
    return OneShot(Tone(0.08, {{740, 1.0, 0.018, 0.7}, {1480, 0.3, 0.01, 0.7}}), 0.6);
}

// The loop under a drag: a soft low chord breathing four times a second. Every partial and
// the breathing fit the half second a whole number of times, so the loop has no seam; the
// game sets its pitch from the part's match.
Samples Drag() {
    Samples sound = Tone(0.5, {{196, 0.5}, {294, 0.35}, {392, 0.15}});
    const Samples breath = Tone(0.5, {{4, 0.3}});
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] *= 1.f - breath[i] * breath[i];  // 1 at the seam, dips twice per cycle
    }
    Normalise(sound, 0.35);
    return sound;
}

// A part finished: a bright bell.
Samples Chime() {
    return OneShot(
        Tone(0.9,
             {{1318.5, 1.0, 0.28}, {2637, 0.45, 0.16}, {3955, 0.2, 0.08}, {1975.5, 0.3, 0.22}}),
        0.8);
}

// The done button: two quick rising notes.
Samples Done() {
    Samples sound;
    Place(sound, OneShot(Tone(0.12, {{659.3, 1.0, 0.06}, {1318.5, 0.25, 0.04}}), 1.0), 0.0);
    Place(sound, OneShot(Tone(0.2, {{987.8, 1.0, 0.08}, {1975.5, 0.25, 0.05}}), 1.0), 0.09);
    return OneShot(sound, 0.75);
}

// The win: a rising arpeggio to a held chord.
Samples Fanfare() {
    const double notes[] = {523.25, 659.25, 783.99};
    Samples sound;
    for (int i = 0; i < 3; ++i) {
        const double f = notes[i];
        Place(sound,
              OneShot(Tone(0.22, {{f, 1.0, 0.12}, {2 * f, 0.3, 0.08}, {3 * f, 0.12, 0.05}}), 0.8),
              0.14 * i);
    }
    Samples chord = Tone(
        0.85, {{1046.5, 0.6, 0.45}, {1318.5, 0.4, 0.4}, {1568, 0.35, 0.38}, {2093, 0.15, 0.25}});
    Place(sound, OneShot(std::move(chord), 0.9), 0.42);
    return OneShot(sound, 0.85);
}

// One coin arriving: a short metallic clink (the game raises its pitch coin by coin).
Samples Clink() {
    return OneShot(Tone(0.14, {{2093, 1.0, 0.035}, {3136, 0.6, 0.025}, {5274, 0.3, 0.015}}), 0.6);
}

// A button: a tiny blip.
Samples Click() {
    return OneShot(Tone(0.04, {{1760, 1.0, 0.01}, {3520, 0.2, 0.006}}), 0.5);
}

// A purchase: two clinks and a bright rising note.
Samples Purchase() {
    Samples sound;
    const Samples clink = Clink();
    Place(sound, clink, 0.0);
    Place(sound, clink, 0.07);
    Place(sound, OneShot(Tone(0.3, {{1046.5, 1.0, 0.12, 1.5}, {2093, 0.3, 0.08, 1.5}}), 0.7), 0.13);
    return OneShot(sound, 0.8);
}

}  // namespace

std::vector<GameSound> MakeGameSounds() {
    return {
        {"tap.wav", Tap(), false},         {"drag.wav", Drag(), true},
        {"chime.wav", Chime(), false},     {"done.wav", Done(), false},
        {"fanfare.wav", Fanfare(), false}, {"clink.wav", Clink(), false},
        {"click.wav", Click(), false},     {"purchase.wav", Purchase(), false},
    };
}

}  // namespace sounds
