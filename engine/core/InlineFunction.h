#pragma once
// A move-only callable kept in place: making, moving and calling one never touches the heap,
// whatever the callable captures, as long as it fits in `Capacity` bytes (a larger capture is
// a compile-time error that names the limit). Timers and tweens store their callbacks so, so
// that starting one allocates nothing.
//
//   InlineFunction<void()> onDone = [self = Ref(this)] { self->Finish(); };

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) InlineFunction(F&& callable) {
        using T = std::decay_t<F>;
        static_assert(sizeof(T) <= Capacity,
                      "the callable's captures exceed this InlineFunction's capacity: capture "
                      "less (a Ref, a pointer, a few values)");
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned callable");
        static_assert(std::is_nothrow_move_constructible_v<T>, "the callable must move freely");
        ::new (static_cast<void*>(storage_)) T(std::forward<F>(callable));
        ops_ = &kOps<T>;
    }

    InlineFunction(InlineFunction&& other) noexcept { Take(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void Reset() {
        if (ops_) {
            ops_->destroy(storage_);
            ops_ = nullptr;
        }
    }

    // Calling an empty one is a caller's mistake: test it first.
    R operator()(Args... args) const { return ops_->call(storage_, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*call)(void* self, Args&&... args);
        void (*move)(void* to, void* from);
        void (*destroy)(void* self);
    };
    template <class T>
    static constexpr Ops kOps = {
        [](void* self, Args&&... args) -> R {
            return (*std::launder(static_cast<T*>(self)))(std::forward<Args>(args)...);
        },
        [](void* to, void* from) {
            T* source = std::launder(static_cast<T*>(from));
            ::new (to) T(std::move(*source));
            source->~T();
        },
        [](void* self) { std::launder(static_cast<T*>(self))->~T(); },
    };

    void Take(InlineFunction& other) {
        if (other.ops_) {
            other.ops_->move(storage_, other.storage_);
            ops_ = std::exchange(other.ops_, nullptr);
        }
    }

    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
