/*
 * Filters destroy requests and passes the rest to the object's own world, which marks the object
 * at once and frees it later.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

void Object::Destroy(Object* object) {
    if (!object || object->destroying_) {
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("A Transform cannot be destroyed: destroy its GameObject instead", object);
        return;
    }
    object->world_->QueueDestroy(*object);
}

}  // namespace engine
