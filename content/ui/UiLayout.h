#pragma once
// Where the level's screens put things. The canvas always measures at least the reference
// resolution, 720 x 1280 units (see ScreenFit), and the cameras keep a vertical field of view,
// so the character's face takes the same share of the screen's height on every screen shape
// and sits in its middle horizontally:
//
//   seated (start and win screens)  its top below 0.44 of the height from the top, its bottom
//                                   above 0.425 from the bottom, its half-width under 0.069
//                                   of the height from the centre line
//   lying (play screen)             its top below 0.29 of the height from the top, its
//                                   bottom above 0.37 from the bottom
//
// In canvas units on the shortest canvas (1280 units high) that leaves free of the face: on the
// start and win screens 540 units from the top and 520 from the bottom, on the play screen 350
// from the top and 460 from the bottom. Elements anchored to the top or the bottom edge within
// those bands stay clear of the face on every screen. The framing itself is the staging's
// (content/level/LevelScene.cpp).

#include "engine/math/Vector.h"

namespace UiLayout {

inline constexpr float Margin = 24.f;  // from the screen's edges

// Beside the seated face, on its right: an anchor at the face's height and the distance from
// the centre line that clears the face on the tallest phones (9:21).
inline constexpr engine::Vector2 BesideSeatedFace{0.5f, 0.493f};
inline constexpr float BesideSeatedFaceOffset = 130.f;

// The first row: the level label at the top left, the balance at the top right.
inline constexpr float TopRowHeight = 72.f;
// The second row, below the first: the match slider at the left, the reference face at the
// right.
inline constexpr float SecondRowTop = 112.f;
inline constexpr float ReferenceFaceSize = 180.f;
inline constexpr float CaptionHeight = 40.f;

inline constexpr engine::Vector2 Top{0.5f, 1.f};
inline constexpr engine::Vector2 Bottom{0.5f, 0.f};
inline constexpr engine::Vector2 Centre{0.5f, 0.5f};
inline constexpr engine::Vector2 TopLeft{0.f, 1.f};
inline constexpr engine::Vector2 TopRight{1.f, 1.f};
inline constexpr engine::Vector2 Left{0.f, 0.5f};

}  // namespace UiLayout
