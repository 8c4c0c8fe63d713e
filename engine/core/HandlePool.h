#pragma once
// Entries addressed by generational handles {slot, serial}, as engine objects are: a check is
// O(1), freed slots are reused from a free list, and a stale handle never reaches a later
// occupant (serials are unique for the process, so not in another world either). Entries
// never move: one may be added while a callback stored in another runs. Once the pool has
// grown to the most entries alive at once, adding and removing allocate nothing.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct PoolHandle {
    uint32_t slot = 0;
    uint32_t serial = 0;  // 0 is the null handle

    explicit operator bool() const { return serial != 0; }
    friend bool operator==(PoolHandle, PoolHandle) = default;
};

template <class T>
class HandlePool {
public:
    // A fresh entry (T's default state) and its handle.
    PoolHandle Add() {
        uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<uint32_t>(used_++);
            Reserve(used_);
        }
        const PoolHandle handle{slot, NextSerial()};
        At(slot).serial = handle.serial;
        order_.push_back(handle);
        return handle;
    }

    // The entry, or nullptr for a stale or null handle.
    T* Get(PoolHandle handle) {
        return handle && handle.slot < used_ && At(handle.slot).serial == handle.serial
                   ? &At(handle.slot).value
                   : nullptr;
    }
    const T* Get(PoolHandle handle) const { return const_cast<HandlePool*>(this)->Get(handle); }

    // Frees the entry: its state is reset now, its slot serves a later Add. Call it only when
    // nothing stored in the entry is running.
    void Remove(PoolHandle handle) {
        if (!Get(handle)) {
            return;
        }
        Slot& slot = At(handle.slot);
        slot.value = T{};
        slot.serial = 0;
        free_.push_back(handle.slot);
    }

    // The entries' handles in the order they were added; removed ones until Compact. An index
    // from OrderSize() on throws std::out_of_range naming it.
    size_t OrderSize() const { return order_.size(); }
    PoolHandle OrderAt(size_t index) const {
        if (index >= order_.size()) {
            throw std::out_of_range("HandlePool::OrderAt: index " + std::to_string(index) +
                                    " is out of range: the order holds " +
                                    std::to_string(order_.size()));
        }
        return order_[index];
    }
    void Compact() {
        std::erase_if(order_, [this](PoolHandle handle) { return !Get(handle); });
    }

    // Room for `count` entries alive at once, so that adding up to that many allocates nothing.
    void Reserve(size_t count) {
        while (chunks_.size() * kChunk < count) {
            chunks_.push_back(std::make_unique<Slot[]>(kChunk));
        }
        free_.reserve(chunks_.size() * kChunk);
        order_.reserve(chunks_.size() * kChunk);
    }

    void Clear() {
        for (PoolHandle handle : order_) {
            Remove(handle);
        }
        order_.clear();
    }

private:
    struct Slot {
        T value;
        uint32_t serial = 0;
    };
    static constexpr size_t kChunk = 32;

    Slot& At(uint32_t slot) { return chunks_[slot / kChunk][slot % kChunk]; }
    static uint32_t NextSerial() {
        static uint32_t next = 0;
        if (++next == 0) {
            ++next;  // 0 stays the null handle
        }
        return next;
    }

    std::vector<std::unique_ptr<Slot[]>> chunks_;  // in chunks: growing never moves an entry
    size_t used_ = 0;                              // slots ever handed out
    std::vector<uint32_t> free_;
    std::vector<PoolHandle> order_;
};

}  // namespace engine
