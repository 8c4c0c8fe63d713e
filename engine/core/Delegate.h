#pragma once
// A callback with identity: two delegates compare equal when they call the same function on
// the same target, so "unsubscribe this callback" works. Trivially copyable and 40 bytes, so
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
        Store(callable);
    }

    template <auto Method, class C>
    static Delegate Bind(C* target) {
        Delegate d;
        d.target_ = target;
        if constexpr (std::is_base_of_v<Object, C>) {
            d.owner_ = target ? target->Id() : ObjectId{};
        }
        d.stub_ = [](const Delegate& self, Args... args) -> R {
            return (static_cast<C*>(self.target_)->*Method)(std::forward<Args>(args)...);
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

    explicit operator bool() const { return stub_ != nullptr; }

    // Does nothing (returns R{}) when empty or when its owner is gone.
    R operator()(Args... args) const {
        if (!stub_ || (owner_ && !ResolveObject(owner_))) {
            if constexpr (!std::is_void_v<R>) {
                return R{};
            } else {
                return;
            }
        }
        return stub_(*this, std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.stub_ == b.stub_ && a.target_ == b.target_ && a.owner_ == b.owner_ &&
               std::memcmp(a.storage_, b.storage_, kInlineSize) == 0;
    }

private:
    using Stub = R (*)(const Delegate&, Args...);

    template <class F>
    void Store(F& callable) {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= kInlineSize &&
                          alignof(F) <= alignof(void*),
                      "a Delegate holds small trivially copyable callables only: capture a "
                      "pointer, or bind a member function");
        ::new (static_cast<void*>(storage_)) F(callable);
        stub_ = [](const Delegate& self, Args... args) -> R {
            const F& f = *std::launder(reinterpret_cast<const F*>(self.storage_));
            return f(std::forward<Args>(args)...);
        };
    }

    Stub stub_ = nullptr;
    void* target_ = nullptr;
    ObjectId owner_;
    alignas(void*) unsigned char storage_[kInlineSize] = {};
};

}  // namespace engine
