/*
 * Numbers backends from 1, so none matches an empty NativeResource slot's 0.
 */
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

uint64_t NextBackendId() {
    static uint64_t next = 1;
    return next++;
}

}  // namespace

RenderBackend::RenderBackend() : id_(NextBackendId()) {}

}  // namespace engine
