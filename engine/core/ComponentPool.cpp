#include "engine/core/ComponentPool.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define ENGINE_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define ENGINE_POISON(address, size) ((void)(address), (void)(size))
#define ENGINE_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine {
namespace {
// A type's first chunk is small (most types have a handful of components); each next one
// doubles, up to a size that keeps a chunk's waste small.
constexpr size_t kFirstChunkSlots = 8;
constexpr size_t kLargestChunkSlots = 4096;
}  // namespace

ComponentPool::ComponentPool(size_t slotSize, size_t alignment)
    : slotSize_(std::max({slotSize, sizeof(FreeSlot), alignment})),
      alignment_(std::max(alignment, alignof(FreeSlot))),
      nextChunkSlots_(kFirstChunkSlots) {
    // Slots follow each other, so their size keeps every one aligned.
    slotSize_ = (slotSize_ + alignment_ - 1) / alignment_ * alignment_;
}

ComponentPool::~ComponentPool() {
    for (std::byte* chunk : chunks_) {
        ::operator delete(chunk, std::align_val_t(alignment_));
    }
}

void ComponentPool::AddChunk() {
    const size_t slots = nextChunkSlots_;
    chunks_.reserve(chunks_.size() + 1);  // before the chunk, so a throw leaks nothing
    auto* chunk =
        static_cast<std::byte*>(::operator new(slots* slotSize_, std::align_val_t(alignment_)));
    chunks_.push_back(chunk);
    nextChunkSlots_ = std::min(slots * 2, kLargestChunkSlots);
    // Threaded back to front, so slots are handed out in address order.
    for (size_t i = slots; i-- > 0;) {
        auto* slot = new (chunk + i * slotSize_) FreeSlot{free_};
        free_ = slot;
        ENGINE_POISON(slot, slotSize_);
    }
}

void* ComponentPool::Allocate() {
    if (!free_) {
        AddChunk();
    }
    FreeSlot* slot = free_;
    ENGINE_UNPOISON(slot, slotSize_);
    free_ = slot->next;
    return slot;
}

void ComponentPool::Free(void* memory) {
    free_ = new (memory) FreeSlot{free_};
    ENGINE_POISON(memory, slotSize_);
}

}  // namespace engine
