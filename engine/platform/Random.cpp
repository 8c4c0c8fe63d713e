#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
// PCG32's stream selector, fixed: a seed alone picks the sequence.
constexpr uint64_t kIncrement = (54ull << 1u) | 1u;
constexpr uint32_t kValueSteps = (1u << 24) - 1;  // 24 bits: exactly representable in a float

// Each product gets its own statement so no compiler may fuse it into a multiply-add, whose
// different rounding would change which candidates are rejected.
float SquaredLength(glm::vec2 v) {
    const float xx = v.x * v.x;
    const float yy = v.y * v.y;
    return xx + yy;
}

float SquaredLength(glm::vec3 v) {
    const float xx = v.x * v.x;
    const float yy = v.y * v.y;
    const float zz = v.z * v.z;
    const float xy = xx + yy;
    return xy + zz;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

int Random::Range(int min, int max) {
    if (max < min) {
        throw std::invalid_argument("Random::Range: max " + std::to_string(max) + " is below min " +
                                    std::to_string(min));
    }
    if (max == min) {
        return min;  // nothing to choose: no draw, so the sequence stays as it was
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Reject the low values that would make some results one draw more likely than others.
    const uint32_t threshold = (0u - span) % span;
    uint32_t draw = NextUInt();
    while (draw < threshold) {
        draw = NextUInt();
    }
    return static_cast<int>(static_cast<int64_t>(min) + draw % span);
}

float Random::Range(float min, float max) {
    const float span = max - min;
    const float offset = span * Value();
    // Rounding of the sum may step just outside the ends; keep the promise of both included.
    return std::clamp(min + offset, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> 8u) / static_cast<float>(kValueSteps);
}

glm::vec2 Random::InsideUnitCircle() {
    // Rejection from the square: uniform, and free of sin/cos, which differ between libraries.
    while (true) {
        const float x = Range(-1.0f, 1.0f);  // one draw per statement: a fixed order
        const float y = Range(-1.0f, 1.0f);
        const glm::vec2 candidate(x, y);
        if (SquaredLength(candidate) <= 1.0f) {
            return candidate;
        }
    }
}

glm::vec3 Random::InsideUnitSphere() {
    while (true) {
        const glm::vec3 candidate = InsideUnitCube();
        if (SquaredLength(candidate) <= 1.0f) {
            return candidate;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    // Points near the centre are rejected too: their direction is too coarse to normalise.
    constexpr float kMinSquaredLength = 1e-4f;
    while (true) {
        const glm::vec3 candidate = InsideUnitCube();
        const float squaredLength = SquaredLength(candidate);
        if (squaredLength <= 1.0f && squaredLength >= kMinSquaredLength) {
            return candidate / std::sqrt(squaredLength);
        }
    }
}

glm::vec3 Random::InsideUnitCube() {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    return {x, y, z};
}

}  // namespace engine
