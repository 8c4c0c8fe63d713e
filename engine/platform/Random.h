#pragma once
// Seedable random numbers that give the same sequence on every platform and standard library:
// a PCG32 generator (O'Neill, pcg-random.org) with its own conversions to ranges, using only
// IEEE-exact float operations. The engine's context owns the instance the game draws from.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    // Restarts the sequence; the same seed always gives the same draws.
    void Seed(uint64_t seed);

    uint32_t NextUInt();  // 32 uniform bits
    // Uniform in [min, max). The empty range max == min gives min without a draw (the
    // sequence goes on as if no call was made); max < min throws std::invalid_argument.
    int Range(int min, int max);
    float Range(float min, float max);  // uniform between min and max, both ends included
    float Value();                      // uniform in [0, 1], both ends included
    glm::vec2 InsideUnitCircle();       // uniform in the disk of radius 1
    glm::vec3 InsideUnitSphere();       // uniform in the ball of radius 1
    glm::vec3 OnUnitSphere();           // uniform on the sphere of radius 1

private:
    glm::vec3 InsideUnitCube();  // uniform in [-1, 1]^3

    uint64_t state_ = 0;
};

}  // namespace engine
