#pragma once
// The hand-over from logging threads to the main thread: a first-in first-out queue behind
// one lock, held for one enqueue or one dequeue. Safe from any thread.

#include <mutex>
#include <queue>
#include <utility>

template <class T>
class ConcurrentQueue {
public:
    void Enqueue(T item) {
        std::lock_guard guard(queueLock);
        queue.push(std::move(item));
    }

    // The oldest item into `result`; false, with `result` reset to T{}, when there is none.
    bool TryDequeue(T& result) {
        std::lock_guard guard(queueLock);
        if (queue.empty()) {
            result = T{};
            return false;
        }
        result = std::move(queue.front());
        queue.pop();
        return true;
    }

private:
    std::queue<T> queue;
    std::mutex queueLock;
};
