#pragma once
// A fixed ring of samples between one writer (the main thread, once a frame) and one reader
// (the audio device's callback, on SDL's audio thread): no locks, nothing allocated after it
// is made. Capacity is a power of two.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class SampleRing {
public:
    explicit SampleRing(size_t capacityPowerOfTwo)
        : samples_(capacityPowerOfTwo), mask_(capacityPowerOfTwo - 1) {}

    // Samples written and not yet read (either thread; exact on the writer's).
    size_t Size() const {
        return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire);
    }
    size_t Capacity() const { return samples_.size(); }

    // Writer: as many of `in` as there is room for; returns how many.
    size_t Write(std::span<const float> in) {
        const size_t head = head_.load(std::memory_order_relaxed);
        const size_t room = Capacity() - (head - tail_.load(std::memory_order_acquire));
        const size_t count = std::min(room, in.size());
        for (size_t i = 0; i < count; ++i) {
            samples_[(head + i) & mask_] = in[i];
        }
        head_.store(head + count, std::memory_order_release);
        return count;
    }

    // Reader: fills `out` with what there is, the rest with silence; returns how many were
    // read.
    size_t Read(std::span<float> out) {
        const size_t tail = tail_.load(std::memory_order_relaxed);
        const size_t count = std::min(out.size(), head_.load(std::memory_order_acquire) - tail);
        for (size_t i = 0; i < count; ++i) {
            out[i] = samples_[(tail + i) & mask_];
        }
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), 0.f);
        tail_.store(tail + count, std::memory_order_release);
        return count;
    }

    // Reader: drops everything written so far.
    void Drop() { tail_.store(head_.load(std::memory_order_acquire), std::memory_order_release); }

private:
    std::vector<float> samples_;
    size_t mask_;
    std::atomic<size_t> head_{0};  // written by the writer
    std::atomic<size_t> tail_{0};  // written by the reader
};

}  // namespace engine
