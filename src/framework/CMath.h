#pragma once
// Shared constants: the number strings "0" to "100", for widgets that show small numbers
// without building strings, and unit vectors.

#include <string>

#include "engine/math/Vector.h"

class CMath {
public:
    // Digits[i] is the decimal text of i; an index outside 0..100 throws std::out_of_range.
    class DigitTable {
    public:
        static constexpr int kCount = 101;
        const std::string& operator[](int index) const;
        constexpr int size() const { return kCount; }
    };

    static constexpr DigitTable Digits{};

    static constexpr engine::Vector2 Up2{0.f, 1.f};
    static constexpr engine::Vector2 Down2{0.f, -1.f};
    static constexpr engine::Vector2 Left2{-1.f, 0.f};
    static constexpr engine::Vector2 Right2{1.f, 0.f};
    static constexpr engine::Vector2 Zero2{0.f, 0.f};
    static constexpr engine::Vector2 One2{1.f, 1.f};

    static constexpr engine::Vector3 Up{0.f, 1.f, 0.f};
    static constexpr engine::Vector3 Down{0.f, -1.f, 0.f};
    static constexpr engine::Vector3 Left{-1.f, 0.f, 0.f};
    static constexpr engine::Vector3 Right{1.f, 0.f, 0.f};
    static constexpr engine::Vector3 Forward{0.f, 0.f, 1.f};
    static constexpr engine::Vector3 Back{0.f, 0.f, -1.f};
    static constexpr engine::Vector3 Zero{0.f, 0.f, 0.f};
    static constexpr engine::Vector3 One{1.f, 1.f, 1.f};
};
