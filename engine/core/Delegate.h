#pragma once
// A callback with identity: two delegates compare equal when they call the same function on
// the same target, so "unsubscribe this callback" works. Trivially copyable and 32 bytes, so
// a raise can copy it out of its list for free.
//
//   auto d = Delegate<void(int)>::Bind<&Player::OnScore>(player);   // member function
//   auto e = Delegate<void()>([] { ... });                          // captureless or small
//   auto f = Delegate<void()>::Owned(component, [c = component] { c->Jump(); });
//
// A delegate bound to an engine object (Bind on an Object, or Owned) holds a weak handle:
// once that object is destroyed, calling it does nothing.

#include <cstring>
#include <new>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    static constexpr size_t kInlineSize = 16;

    Delegate() = default;

    // A small, trivially copyable callable (a lambda capturing a pointer or two).
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F callable) {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= kInlineSize &&
                          alignof(F) <= alignof(void*),
                      "a Delegate holds small trivially copyable callables only: capture a "
                      "pointer, or bind a member function");
        ::new (static_cast<void*>(storage_)) F(callable);
        stub_ = [](const Delegate& self, Args... args) -> R {
            return self.template Stored<F>()(std::forward<Args>(args)...);
        };
    }

    template <auto Method, class C>
    static Delegate Bind(C* target) {
        Delegate d;
        ::new (static_cast<void*>(d.storage_)) C*(target);
        if constexpr (std::is_base_of_v<Object, C>) {
            d.owner_ = target ? target->Id() : ObjectId{};
        }
        d.stub_ = [](const Delegate& self, Args... args) -> R {
            return (self.template Stored<C*>()->*Method)(std::forward<Args>(args)...);
        };
        return d;
    }

    // `callable` runs only while `owner` is alive.
    template <class F>
    static Delegate Owned(const Object& owner, F callable) {
        Delegate d(callable);
        d.owner_ = owner.Id();
        return d;
    }

    explicit operator bool() const { return stub_ != &Empty; }

    // Does nothing (returns R{}) when empty or when its owner is gone.
    R operator()(Args... args) const {
        if (owner_ && !ResolveObject(owner_)) {
            return Empty(*this, std::forward<Args>(args)...);
        }
        return stub_(*this, std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.stub_ == b.stub_ && a.owner_ == b.owner_ &&
               std::memcmp(a.storage_, b.storage_, kInlineSize) == 0;
    }

private:
    using Stub = R (*)(const Delegate&, Args...);

    static R Empty(const Delegate&, Args...) {
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }

    template <class T>
    const T& Stored() const {
        return *std::launder(reinterpret_cast<const T*>(storage_));
    }

    Stub stub_ = &Empty;
    ObjectId owner_;
    alignas(void*) unsigned char storage_[kInlineSize] = {};  // the callable or the target
};

}  // namespace engine
