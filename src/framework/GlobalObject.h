#pragma once
// Marks the persistent root: the first live GlobalObject keeps its scene object across scene
// loads; a later one destroys its own scene object, with its children, silently.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GlobalObject : public engine::Component {
public:
    static inline engine::Ref<GlobalObject> instance;  // the first live GlobalObject

protected:
    void Awake() override;
};
