#pragma once
// The slot where a render backend keeps its own resource for an asset (a GPU texture or
// buffer, or the null backend's record). The resource is freed with the asset; a backend only
// sees the data it stored itself, so switching backends never hands one the other's data.

#include <cstdint>
#include <memory>

namespace engine {

class NativeResource {
public:
    // The data stored by the backend with this id, or nullptr.
    void* Get(uint64_t backendId) const { return backendId == owner_ ? data_.get() : nullptr; }
    void Set(uint64_t backendId, std::shared_ptr<void> data) {
        owner_ = backendId;
        data_ = std::move(data);
    }

private:
    uint64_t owner_ = 0;
    std::shared_ptr<void> data_;
};

}  // namespace engine
