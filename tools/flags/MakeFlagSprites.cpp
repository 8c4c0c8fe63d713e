// make_flag_sprites OUTPUT_FOLDER: draws the 20 flag icons of the bots' name labels
// (flag_00.png ... flag_19.png, the sprites <sprite=0> ... <sprite=19>) from plain shapes:
// stripes, crosses, discs and diagonals in made-up colour sets. The output is deterministic;
// assets/Resources/Sprites/Flags is made with it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "tools/ui_sprites/SpriteCanvas.h"

namespace {

using engine::Color;
using tools::SpriteCanvas;

constexpr int kSize = 64;
// The flag's rectangle inside the square icon: 3:2, centred.
constexpr float kLeft = 2.f, kRight = 62.f, kBottom = 12.f, kTop = 52.f;
// The flag is 60 by 40 pixels, centred on (32, 32), with y growing upwards.
constexpr float kWidth = kRight - kLeft, kHeight = kTop - kBottom;

// Each layout is a case in Draw. Vertical3 and Horizontal3 read three colours, the others only the
// first two.
enum class Layout { Vertical3, Horizontal3, Horizontal2, Disc, NordicCross, CentreCross, Diagonal };

struct FlagDesign {
    Layout layout;
    std::array<Color, 3> colors;  // field first; unused entries are ignored
};

constexpr Color kRed{0.80f, 0.12f, 0.16f, 1.f}, kWhite{0.97f, 0.97f, 0.97f, 1.f},
    kBlue{0.10f, 0.25f, 0.62f, 1.f}, kGreen{0.05f, 0.55f, 0.30f, 1.f},
    kYellow{0.98f, 0.80f, 0.10f, 1.f}, kBlack{0.08f, 0.08f, 0.08f, 1.f},
    kOrange{0.96f, 0.52f, 0.12f, 1.f}, kSky{0.40f, 0.70f, 0.92f, 1.f},
    kPurple{0.45f, 0.20f, 0.60f, 1.f}, kTeal{0.05f, 0.55f, 0.60f, 1.f};

// The position in this table is the number in the file name, so moving an entry changes which icon
// a sprite number shows. The length has to match the loop in main.
const FlagDesign kFlags[20] = {
    {Layout::Vertical3, {kBlue, kWhite, kRed}},
    {Layout::Vertical3, {kGreen, kWhite, kOrange}},
    {Layout::Vertical3, {kBlack, kYellow, kRed}},
    {Layout::Horizontal3, {kBlack, kRed, kYellow}},
    {Layout::Horizontal3, {kWhite, kBlue, kRed}},
    {Layout::Horizontal3, {kRed, kWhite, kGreen}},
    {Layout::Horizontal2, {kWhite, kRed}},
    {Layout::Horizontal2, {kBlue, kYellow}},
    {Layout::Disc, {kWhite, kRed}},
    {Layout::Disc, {kGreen, kRed}},
    {Layout::NordicCross, {kBlue, kYellow}},
    {Layout::NordicCross, {kRed, kWhite}},
    {Layout::CentreCross, {kRed, kWhite}},
    {Layout::Horizontal3, {kRed, kWhite, kRed}},
    {Layout::Horizontal3, {kSky, kWhite, kSky}},
    {Layout::Vertical3, {kGreen, kWhite, kGreen}},
    {Layout::Diagonal, {kYellow, kGreen}},
    {Layout::Horizontal3, {kOrange, kWhite, kGreen}},
    {Layout::Vertical3, {kPurple, kYellow, kTeal}},
    {Layout::Diagonal, {kBlue, kRed}},
};

// A box from (x0, y0) to (x1, y1) in icon pixels.
void FillBox(SpriteCanvas& canvas, float x0, float y0, float x1, float y1, Color color) {
    // RoundedBoxDistance takes a centre and half sizes, so the corners are converted; the last
    // argument of 0 keeps the corners square.
    const float cx = (x0 + x1) / 2.f, cy = (y0 + y1) / 2.f;
    const float hw = (x1 - x0) / 2.f, hh = (y1 - y0) / 2.f;
    canvas.Fill(
        [=](float x, float y) { return tools::RoundedBoxDistance(x, y, cx, cy, hw, hh, 0.f); },
        color);
}

SpriteCanvas Draw(const FlagDesign& flag) {
    SpriteCanvas canvas(kSize);
    const auto& c = flag.colors;
    // The first colour covers the whole flag, and each case paints only what differs from it. This
    // has to come first, as later fills go over earlier ones.
    FillBox(canvas, kLeft, kBottom, kRight, kTop, c[0]);
    switch (flag.layout) {
        case Layout::Vertical3:
            // A third of the width is 20 pixels, so the second stripe runs from x = 22 to 42 and
            // the third from 42 to 62. The first stripe is the field left showing.
            FillBox(canvas, kLeft + kWidth / 3.f, kBottom, kLeft + 2.f * kWidth / 3.f, kTop, c[1]);
            FillBox(canvas, kLeft + 2.f * kWidth / 3.f, kBottom, kRight, kTop, c[2]);
            break;
        case Layout::Horizontal3:  // c[0] on top
            // A third of the height is about 13.3 pixels: the middle stripe lies between y = 25.3
            // and 38.7, the bottom one below it, and the field remains above.
            FillBox(canvas, kLeft, kBottom + kHeight / 3.f, kRight, kBottom + 2.f * kHeight / 3.f,
                    c[1]);
            FillBox(canvas, kLeft, kBottom, kRight, kBottom + kHeight / 3.f, c[2]);
            break;
        case Layout::Horizontal2:
            // Covers the lower half, up to y = 32, leaving the first colour on top.
            FillBox(canvas, kLeft, kBottom, kRight, kBottom + kHeight / 2.f, c[1]);
            break;
        case Layout::Disc:
            canvas.Fill(
                [](float x, float y) {
                    return tools::CircleDistance(x, y, (kLeft + kRight) / 2.f,
                                                 (kBottom + kTop) / 2.f, 11.f);
                },
                c[1]);
            break;
        case Layout::NordicCross:
            // The upright spans x = 18 to 26, left of the centre at 32, while the crossbar spans y
            // = 28 to 36, centred in height.
            FillBox(canvas, kLeft + 16.f, kBottom, kLeft + 24.f, kTop, c[1]);
            FillBox(canvas, kLeft, kBottom + 16.f, kRight, kBottom + 24.f, c[1]);
            break;
        case Layout::CentreCross:
            // Both arms are 24 pixels long and 8 wide and meet at (32, 32), so the cross stops
            // short of the flag's edges.
            FillBox(canvas, 28.f, kBottom + 8.f, 36.f, kTop - 8.f, c[1]);
            FillBox(canvas, 20.f, kBottom + 16.f, 44.f, kBottom + 24.f, c[1]);
            break;
        case Layout::Diagonal:  // the lower right triangle
            canvas.Fill(
                [](float x, float y) {
                    // Negative only within the flag's rectangle: each term is how far the point
                    // lies beyond one of the four sides.
                    const float inside = std::max({kLeft - x, x - kRight, kBottom - y, y - kTop});
                    // Below the diagonal from the bottom left to the top right corner.
                    const float diagonal = ((y - kBottom) * kWidth - (x - kLeft) * kHeight) /
                                           std::sqrt(kWidth * kWidth + kHeight * kHeight);
                    // The larger of two distances is the intersection of their shapes, so only the
                    // half of the rectangle below the diagonal is filled. The bottom right corner
                    // (62, 12) gives -2400 / 72.1, about -33, on the diagonal and is in; the top
                    // left corner gives +33 and is out.
                    return std::max(inside, diagonal);
                },
                c[1]);
            break;
    }
    return canvas;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_flag_sprites OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Also creates missing parent folders, and accepts a folder that already exists. It has to run
    // before the files are opened, since a file stream does not create folders.
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 20; ++i) {
        // A name such as flag_07.png takes 11 characters and the terminator, so it fits.
        char name[16];
        std::snprintf(name, sizeof name, "flag_%02d.png", i);
        const std::vector<uint8_t> png = Draw(kFlags[i]).EncodePng();
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement. Binary mode keeps newline bytes in the PNG data from being translated on
        // Windows.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }
    return 0;
}
