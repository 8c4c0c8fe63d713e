/*
 * Owns one OpenGL object: the constructor generates its name, and the destructor or a move
 * assignment deletes it through Release(). The weak reference to the GlState lets an owner outlive
 * the state, in which case the name is dropped without a GL call. A GL context must be current
 * when names are made or deleted.
 */
#include "engine/render/gl/GlName.h"

#include <utility>

#include "engine/render/gl/GlState.h"

namespace engine {

GlName::GlName(GlKind kind, std::weak_ptr<GlState> context)
    : kind_(kind), context_(std::move(context)) {
    if (auto state = context_.lock()) {
        state->CountCalls();
    }
    switch (kind_) {
        case GlKind::Buffer:
            glGenBuffers(1, &name_);
            break;
        case GlKind::Texture:
            glGenTextures(1, &name_);
            break;
        case GlKind::Framebuffer:
            glGenFramebuffers(1, &name_);
            break;
        case GlKind::Renderbuffer:
            glGenRenderbuffers(1, &name_);
            break;
        case GlKind::VertexArray:
            glGenVertexArrays(1, &name_);
            break;
    }
}

GlName::~GlName() {
    Release();
}

GlName::GlName(GlName&& other) noexcept
    : kind_(other.kind_),
      name_(std::exchange(other.name_, 0)),
      context_(std::move(other.context_)) {}

GlName& GlName::operator=(GlName&& other) noexcept {
    // Without this test, a self-move would delete the object it should keep.
    if (this != &other) {
        Release();
        kind_ = other.kind_;
        name_ = std::exchange(other.name_, 0);
        context_ = std::move(other.context_);
    }
    return *this;
}

void GlName::Release() {
    const std::shared_ptr<GlState> state = context_.lock();
    if (name_ == 0 || !state) {
        name_ = 0;
        return;
    }
    // The state forgets the name before the delete, since GL may give the same number to a later
    // object.
    state->Forget(kind_, name_);
    state->CountCalls();
    switch (kind_) {
        case GlKind::Buffer:
            glDeleteBuffers(1, &name_);
            break;
        case GlKind::Texture:
            glDeleteTextures(1, &name_);
            break;
        case GlKind::Framebuffer:
            glDeleteFramebuffers(1, &name_);
            break;
        case GlKind::Renderbuffer:
            glDeleteRenderbuffers(1, &name_);
            break;
        case GlKind::VertexArray:
            glDeleteVertexArrays(1, &name_);
            break;
    }
    // Zero marks the name as released, so a second call does nothing.
    name_ = 0;
}

}  // namespace engine
