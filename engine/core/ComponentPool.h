#pragma once
// Storage for the components of one type: slots of one size in chunks that never move, so a
// type's components lie side by side in memory and the frame loop walks them in order. A freed
// slot is reused by the next component of that type; chunks go with the pool (the world).

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class ComponentPool {
public:
    ComponentPool(size_t slotSize, size_t alignment);
    ~ComponentPool();
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    // Room for one component; a new chunk when every slot is taken (throws std::bad_alloc).
    void* Allocate();
    // Gives a slot of this pool back; its component has been destroyed.
    void Free(void* slot);

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    void AddChunk();

    size_t slotSize_;
    size_t alignment_;
    size_t nextChunkSlots_;
    std::vector<std::byte*> chunks_;
    FreeSlot* free_ = nullptr;  // a list threaded through the free slots themselves
};

}  // namespace engine
