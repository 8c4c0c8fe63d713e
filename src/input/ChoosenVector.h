#pragma once
// Which components of a projected point feed an object's x, y and z, in that order.

#include <cstdint>

enum class ChoosenVector : int32_t { XYZ = 0, XZY = 1, YXZ = 2, YZX = 3, ZYX = 4, ZXY = 5 };
