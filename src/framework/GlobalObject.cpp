/*
 * Keeps one persistent object: a duplicate returns early, so it never replaces `instance`.
 */
#include "src/framework/GlobalObject.h"

#include "engine/core/GameObject.h"

void GlobalObject::Awake() {
    if (instance) {
        Destroy(&GetGameObject());
        return;
    }
    instance = this;
    GetGameObject().DontDestroyOnLoad();
}
