#pragma once
// The screen directions as vectors (y up). The diagonals are deliberately not normalised
// (length √2): SwipeInput's direction test relies on it.

#include "engine/math/Vector.h"

class CardinalDirection {
public:
    static constexpr engine::Vector2 Up{0.f, 1.f};
    static constexpr engine::Vector2 Down{0.f, -1.f};
    static constexpr engine::Vector2 Right{1.f, 0.f};
    static constexpr engine::Vector2 Left{-1.f, 0.f};
    static constexpr engine::Vector2 UpRight{1.f, 1.f};
    static constexpr engine::Vector2 UpLeft{-1.f, 1.f};
    static constexpr engine::Vector2 DownRight{1.f, -1.f};
    static constexpr engine::Vector2 DownLeft{-1.f, -1.f};
};
