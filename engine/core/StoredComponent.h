#pragma once
// How a component type is stored and called: AddComponent<T> makes a StoredComponent<T>, a
// final type of the engine's own, in T's pool. Being derived from T, it may call T's
// protected FixedUpdate, Update and LateUpdate directly, without the virtual call, so the
// frame loop makes one direct (usually inlined) call per component of a type. typeid of a
// component therefore names its StoredComponent; TypeName() names T.

#include <span>
#include <type_traits>

#include "engine/core/ComponentType.h"
#include "engine/core/TypeName.h"

namespace engine {

class Component;

namespace detail {

template <class T>
class StoredComponent final : public T {
public:
    using T::T;

    // A private override cannot be reached from here: it is called virtually instead.
    void CallFixedUpdate() {
        if constexpr (requires(StoredComponent & s) { s.T::FixedUpdate(); }) {
            this->T::FixedUpdate();
        } else {
            static_cast<Component&>(*this).FixedUpdate();
        }
    }
    void CallUpdate() {
        if constexpr (requires(StoredComponent & s) { s.T::Update(); }) {
            this->T::Update();
        } else {
            static_cast<Component&>(*this).Update();
        }
    }
    void CallLateUpdate() {
        if constexpr (requires(StoredComponent & s) { s.T::LateUpdate(); }) {
            this->T::LateUpdate();
        } else {
            static_cast<Component&>(*this).LateUpdate();
        }
    }

    // A type that keeps Component's empty FixedUpdate/Update/LateUpdate costs nothing per
    // frame; an override this type cannot see (private) counts as present.
    static constexpr bool HasFixedUpdate() {
        if constexpr (requires { &StoredComponent::FixedUpdate; }) {
            return !std::is_same_v<decltype(&StoredComponent::FixedUpdate), void (Component::*)()>;
        }
        return true;
    }
    static constexpr bool HasUpdate() {
        if constexpr (requires { &StoredComponent::Update; }) {
            return !std::is_same_v<decltype(&StoredComponent::Update), void (Component::*)()>;
        }
        return true;
    }
    static constexpr bool HasLateUpdate() {
        if constexpr (requires { &StoredComponent::LateUpdate; }) {
            return !std::is_same_v<decltype(&StoredComponent::LateUpdate), void (Component::*)()>;
        }
        return true;
    }

    static constexpr std::span<const TypeKey> OrderAfter() {
        if constexpr (requires { typename T::RunsAfter; }) {
            return T::RunsAfter::keys;
        }
        return {};
    }
    static constexpr std::span<const TypeKey> OrderBefore() {
        if constexpr (requires { typename T::RunsBefore; }) {
            return T::RunsBefore::keys;
        }
        return {};
    }
};

// One phase over a type's update list. The list changes only in the start phase and at the
// end of the frame; one try block around the loop keeps the hot path a plain call, and after
// an exception the loop resumes with the next component.
template <class S, void (S::*Call)()>
void RunMembers(ComponentType& type) {
    Component* const* members = type.Members();
    const size_t count = type.MemberCount();
    size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                if (type.IsActiveMember(i)) {
                    (static_cast<S*>(members[i])->*Call)();
                }
            }
        } catch (...) {
            ComponentType::LogCallbackException(*members[i++]);
        }
    }
}

template <class S>
void DestroyStored(Component& component) {
    static_cast<S&>(component).~S();
}

template <class T>
constexpr ComponentTypeInfo MakeComponentTypeInfo() {
    using S = StoredComponent<T>;
    return {TypeName<T>(),
            TypeKeyOf<T>(),
            sizeof(S),
            alignof(S),
            &DestroyStored<S>,
            S::HasFixedUpdate() ? &RunMembers<S, &S::CallFixedUpdate> : nullptr,
            S::HasUpdate() ? &RunMembers<S, &S::CallUpdate> : nullptr,
            S::HasLateUpdate() ? &RunMembers<S, &S::CallLateUpdate> : nullptr,
            S::OrderAfter(),
            S::OrderBefore()};
}

template <class T>
inline constexpr ComponentTypeInfo kComponentTypeInfo = MakeComponentTypeInfo<T>();

}  // namespace detail
}  // namespace engine
