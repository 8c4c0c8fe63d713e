#pragma once
// When a MaterialSetter applies the selected pattern by itself.

#include <cstdint>

namespace MatEditor {

enum class InitializeMode : int32_t {
    WhenCreated = 0,       // in its Awake
    BeforeFirstFrame = 1,  // in its Start
    Script = 2,            // never: only when the selector or a script applies it
};

}  // namespace MatEditor
