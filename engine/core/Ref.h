#pragma once
// Weak handle to an engine object. Its boolean test is the liveness test: a handle to an
// object that the world has released tests false, and dereferencing it throws instead of
// touching freed memory.

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

// Resolves an id to the live object of the current world, or nullptr (none, or no world).
Object* ResolveObject(ObjectId id);

class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(ResolveObject(id_)); }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    ObjectId Id() const { return id_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* object = Get();
        if (!object) {
            throw MissingReferenceError("The object of type " + std::string(TypeName<T>()) +
                                        " has been destroyed or was never set");
        }
        return *object;
    }

    ObjectId id_;
};

}  // namespace engine
