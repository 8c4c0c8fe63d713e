#pragma once
// Access to the one live instance of a scene manager:
//
//   class GameManager : public Singleton<GameManager> { ... };
//   GameManager::Instance()->...
//
// The instance registers in its Awake, or earlier, on the first Instance() that finds it in
// the scene; either way its AwakeSingletone() runs once. A destroyed instance counts as
// absent, so the next scene's manager registers afresh. A manager that overrides Awake without
// calling this one registers only through Instance(). Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "src/framework/GlobalObject.h"

namespace singleton_detail {
// "Menus::GUIManager" becomes "Menus.GUIManager".
inline std::string DottedTypeName(std::string_view cppName) {
    std::string name(cppName);
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
        name.replace(at, 2, ".");
    }
    return name;
}
}  // namespace singleton_detail

template <class T>
class Singleton : public engine::Component {
public:
    // The registered live instance. Otherwise the first T on an active object is registered
    // now and set up; when there is none, an error is logged and the handle is empty (calling
    // through it throws engine::MissingReferenceError).
    static engine::Ref<T> Instance() {
        if (instance_) {
            return instance_;
        }
        T* found = engine::FindObjectOfType<T>();
        instance_ = found;
        if (!found) {
            engine::Debug::LogError(NotInSceneMessage());
            return {};
        }
        static_cast<Singleton&>(*found).AwakeSingletone();
        return instance_;
    }

    // True when a live instance is registered; never searches the scene and never logs.
    static bool InstanceIsNotNull() { return static_cast<bool>(instance_); }

protected:
    // The manager's one-time set-up, run once per registered instance.
    virtual void AwakeSingletone() {}

    // Registers this instance when none is; a second one outside the persistent root is
    // reported and left unregistered.
    void Awake() override {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
            AwakeSingletone();
            return;
        }
        if (instance_.Get() != this &&
            !instance_->GetGameObject().template GetComponentInParent<GlobalObject>()) {
            engine::Debug::LogError("Dublicated singleton instance T", this);
        }
    }

private:
    static const std::string& NotInSceneMessage() {
        static const std::string message = "Singleton of type " +
                                           singleton_detail::DottedTypeName(engine::TypeName<T>()) +
                                           " not contains in scene";
        return message;
    }

    static inline engine::Ref<T> instance_;
};
