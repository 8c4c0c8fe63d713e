#include "app/host/GlFrameFence.h"

namespace app {
namespace {

constexpr GLuint64 kWaitNanoseconds = 1'000'000'000;

}  // namespace

GlFrameFence::~GlFrameFence() {
    if (previous_) {
        glDeleteSync(previous_);
    }
}

void GlFrameFence::EndFrame() {
    GLsync current = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (previous_) {
        // A wait that times out only means a slow frame: wait on, the fence always signals.
        GLenum waited = GL_TIMEOUT_EXPIRED;
        while (waited == GL_TIMEOUT_EXPIRED) {
            waited = glClientWaitSync(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
        }
        glDeleteSync(previous_);
    }
    previous_ = current;
    glFlush();  // the new fence and the frame before it start on the GPU now
}

}  // namespace app
