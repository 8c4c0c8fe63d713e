#pragma once
// Base of everything the world owns (scene objects and components): an identity that weak
// handles resolve, and a name.

#include <cstdint>
#include <string>

namespace engine {

class World;

// {slot, serial}: the serial is unique for the whole process, so a handle to a released
// object never resolves again, not even to a later object in the same slot or another world.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t serial = 0;  // 0 is the null id

    explicit operator bool() const { return serial != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    ObjectId Id() const { return id_; }
    uint32_t InstanceId() const { return id_.serial; }  // also the creation order
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& GetWorld() const { return *world_; }

    // True from Destroy until the end of the frame releases the object.
    bool IsDestroying() const { return destroying_; }

    // Destroys a scene object (with its children) or a single component at the end of the
    // frame. Null, or an object already being destroyed, is ignored.
    static void Destroy(Object* object);

protected:
    Object() = default;
    // Marks the object (a scene object: with its components and children) as destroyed.
    virtual void MarkDestroying() { destroying_ = true; }

private:
    friend class World;
    World* world_ = nullptr;
    ObjectId id_;
    std::string name_;
    bool destroying_ = false;
};

}  // namespace engine
