// make_ui_sprites OUTPUT_FOLDER: draws the sprites of the game's UI (level circles, the coin,
// the inactive button and the emoji) as PNG files. The output is deterministic; the files in
// assets/Resources/Sprites are made with it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/ui_sprites/SpriteCanvas.h"

namespace {

using engine::Color;
using tools::SpriteCanvas;

constexpr int kSize = 128;
// The shapes below use pixel coordinates, so this is 64 on both axes. Changing kSize alone would
// move the centre but not resize the shapes, whose radii and eye heights are fixed numbers.
constexpr float kCentre = kSize / 2.f;

const Color kWhite = {1.f, 1.f, 1.f, 1.f};
const Color kInk = {0.22f, 0.16f, 0.12f, 1.f};

void Write(const std::filesystem::path& folder, const std::string& name,
           const SpriteCanvas& canvas) {
    // The folder must exist by now; main creates it before the first call. The extension is added
    // here, so callers pass the bare sprite name.
    std::vector<uint8_t> png = canvas.EncodePng();
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

SpriteCanvas CircleOn() {
    SpriteCanvas canvas(kSize);
    // A radius of 60 around 64 leaves 4 pixels of transparent margin on each side.
    canvas.Fill([](float x, float y) { return tools::CircleDistance(x, y, kCentre, kCentre, 60); },
                kWhite);
    return canvas;
}

SpriteCanvas CircleOff() {
    SpriteCanvas canvas(kSize);
    canvas.Fill([](float x, float y) { return tools::RingDistance(x, y, kCentre, kCentre, 54, 7); },
                kWhite);
    return canvas;
}

SpriteCanvas Coin() {
    SpriteCanvas canvas(kSize);
    // The layers go from back to front: the full disc first, then a smaller face that leaves a 12
    // pixel rim showing, then a bar in the rim's colour, 16 by 56 pixels.
    canvas.Fill([](float x, float y) { return tools::CircleDistance(x, y, kCentre, kCentre, 60); },
                {0.85f, 0.6f, 0.1f, 1.f});
    canvas.Fill([](float x, float y) { return tools::CircleDistance(x, y, kCentre, kCentre, 48); },
                {1.f, 0.82f, 0.25f, 1.f});
    canvas.Fill([](float x,
                   float y) { return tools::RoundedBoxDistance(x, y, kCentre, kCentre, 8, 28, 6); },
                {0.85f, 0.6f, 0.1f, 1.f});
    return canvas;
}

// Fills the whole square: a button stretches it over its rectangle, so the button's labels
// stay on it.
SpriteCanvas ButtonOff() {
    SpriteCanvas canvas(kSize);
    canvas.Fill(
        [](float x, float y) {
            // Half sizes of 62 make the box run from 2 to 126 on both axes.
            return tools::RoundedBoxDistance(x, y, kCentre, kCentre, 62, 62, 18);
        },
        {0.55f, 0.55f, 0.58f, 1.f});
    return canvas;
}

// A round face in `skin` with two eyes and a mouth arc (smiling when `from` < 180).
SpriteCanvas Emoji(Color skin, float mouthFrom, float mouthTo, float mouthY, bool hearts) {
    SpriteCanvas canvas(kSize);
    // The skin goes first, because the eyes and the mouth are painted over it.
    canvas.Fill([](float x, float y) { return tools::CircleDistance(x, y, kCentre, kCentre, 60); },
                skin);
    // The eyes are centred at x = 44 and x = 84.
    for (float eyeX : {kCentre - 20.f, kCentre + 20.f}) {
        if (hearts) {
            canvas.Fill(
                [eyeX](float x, float y) {
                    // The heart is a union, made by taking the smallest distance: two circles side
                    // by side form the top, and a rounded box centred 8 pixels lower forms the
                    // body.
                    float lobes = std::min(tools::CircleDistance(x, y, eyeX - 6, 84, 8),
                                           tools::CircleDistance(x, y, eyeX + 6, 84, 8));
                    float tip = tools::RoundedBoxDistance(x, y, eyeX, 76, 9, 9, 2);
                    return std::min(lobes, tip);
                },
                {0.9f, 0.15f, 0.25f, 1.f});
        } else {
            canvas.Fill(
                [eyeX](float x, float y) { return tools::CircleDistance(x, y, eyeX, 80, 8); },
                kInk);
        }
    }
    canvas.Fill(
        [=](float x, float y) {
            // The mouth is part of a circle of radius 30 around (64, mouthY), with angles in
            // degrees. From 200 to 340 it is the lower part, whose ends turn up; with mouthY = 62
            // it reaches down to y = 32. From 30 to 150 it is the upper part, whose ends turn
            // down; with mouthY = 28 it peaks at y = 58.
            return tools::ArcDistance(x, y, kCentre, mouthY, 30, mouthFrom, mouthTo, 4.5f);
        },
        kInk);
    return canvas;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_ui_sprites OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Needed before any Write, as opening a file does not create its folder.
    std::filesystem::create_directories(folder);
    const Color happy = {1.f, 0.83f, 0.25f, 1.f};
    const Color angry = {0.95f, 0.45f, 0.3f, 1.f};
    Write(folder, "ui_circle_on", CircleOn());
    Write(folder, "ui_circle_off", CircleOff());
    Write(folder, "ui_coin", Coin());
    Write(folder, "ui_button_off", ButtonOff());
    Write(folder, "emoji_happy", Emoji(happy, 200, 340, 62, false));
    // The same face as emoji_happy; only the last argument differs, swapping the round eyes for
    // hearts.
    Write(folder, "emoji_love", Emoji(happy, 200, 340, 62, true));
    // The arc spans 160 degrees against 140 for emoji_happy, which makes a wider smile.
    Write(folder, "emoji_star", Emoji({1.f, 0.9f, 0.4f, 1.f}, 190, 350, 66, false));
    // A mouth below the face needs a low centre: the visible arc lies above mouthY here, not under
    // it as in the smiling faces.
    Write(folder, "emoji_sad", Emoji(happy, 30, 150, 28, false));
    Write(folder, "emoji_angry", Emoji(angry, 40, 140, 26, false));
    return 0;
}
