#pragma once
// Everything a game component needs from the engine core, and the world's services reached
// without naming the world.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// First live component of type T on an active object, enabled or not; nullptr if none.
template <class T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    return World::Current().FindObjectsOfType<T>();
}

inline Input& GetInput() {
    return World::Current().GetInput();
}
inline Random& GetRandom() {
    return World::Current().GetRandom();
}
inline Prefs& GetPrefs() {
    return World::Current().GetPrefs();
}
inline const Resources& GetResources() {
    return World::Current().GetResources();
}

}  // namespace engine
