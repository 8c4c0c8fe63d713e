/*
 * Draws the GUI's finished draw lists with raw GL calls and puts back the state those calls
 * change. The constructor builds the vertex layout, uploads the font atlas and gives the GUI the
 * texture id; Draw then uploads each draw list and issues its commands under their clip
 * rectangles. Both keep a SavedState on the stack, which reads the state when made and restores it
 * when the scope ends. Any further state they change needs a field there, or a restore by hand
 * like the unpack alignment's.
 */
#include "engine/imgui/gl/ImGuiGlRenderer.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>

#include "engine/imgui/ImmediateGui.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace engine {
namespace {

// The division gives 0..1 from the top left; y is then flipped because GL's clip space points up.
// For 1000 by 500, (250, 500) becomes (0.25, 1) and lands at (-0.5, -1), on the bottom edge.
const char* const kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;  // GUI pixels, origin top left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 unit = aPosition / uScreenSize;
    gl_Position = vec4(unit.x * 2.0 - 1.0, 1.0 - unit.y * 2.0, 0.0, 1.0);
}
)";

const char* const kFragmentSource = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// The GL state a GUI draw changes, read before and put back after.
struct SavedState {
    GLint program, vertexArray, arrayBuffer, activeTexture, texture;
    GLint viewport[4], scissorBox[4];
    GLint blendSrcRgb, blendDstRgb, blendSrcAlpha, blendDstAlpha, blendEqRgb, blendEqAlpha;
    GLboolean blend, scissor, depthTest, cullFace;

    SavedState() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // The binding read next belongs to the active unit, so the caller's unit is noted first
        // and unit 0 selected. It stays selected, and the texture binds in the constructor and in
        // Draw depend on that.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEqRgb);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEqAlpha);
        blend = glIsEnabled(GL_BLEND);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        cullFace = glIsEnabled(GL_CULL_FACE);
    }

    // The element buffer belongs to the vertex array, so binding the array back restores it.
    ~SavedState() {
        glUseProgram(static_cast<GLuint>(program));
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        // Unit 0 is still active here; restoring the caller's unit first would bind this texture
        // to the wrong unit.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
        glBlendFuncSeparate(blendSrcRgb, blendDstRgb, blendSrcAlpha, blendDstAlpha);
        glBlendEquationSeparate(blendEqRgb, blendEqAlpha);
        Set(GL_BLEND, blend);
        Set(GL_SCISSOR_TEST, scissor);
        Set(GL_DEPTH_TEST, depthTest);
        Set(GL_CULL_FACE, cullFace);
    }

    static void Set(GLenum capability, GLboolean enabled) {
        if (enabled) {
            glEnable(capability);
        } else {
            glDisable(capability);
        }
    }
};

static_assert(sizeof(ImDrawIdx) == 2, "the GUI's indices are drawn as 16-bit");

}  // namespace

ImGuiGlRenderer::ImGuiGlRenderer(GlRenderBackend& backend, ImmediateGui& gui)
    : backend_(backend),
      gui_(gui),
      program_("ImmediateGui", kVertexSource, kFragmentSource, backend.Context()),
      screenSizeLocation_(program_.Uniform("uScreenSize")),
      textureLocation_(program_.Uniform("uTexture")),
      vertexArray_(GlKind::VertexArray, backend.Context()),
      vertexBuffer_(GlKind::Buffer, backend.Context()),
      indexBuffer_(GlKind::Buffer, backend.Context()),
      fontTexture_(GlKind::Texture, backend.Context()) {
    SavedState saved;
    // Bound before the index buffer, since that binding is stored in the current vertex array;
    // otherwise it would land in the caller's.
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));

    const unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    gui_.FontPixels(pixels, width, height);
    glBindTexture(GL_TEXTURE_2D, fontTexture_.Get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // SavedState does not cover the unpack alignment. An RGBA row is a multiple of 4 bytes (width
    // 3 takes 12), so with 4 GL expects no padding.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    gui_.SetFontTexture(reinterpret_cast<void*>(static_cast<uintptr_t>(fontTexture_.Get())));
}

ImGuiGlRenderer::~ImGuiGlRenderer() {
    // Runs before the members are destroyed, so the GUI lets go of the id while fontTexture_ still
    // exists.
    gui_.SetFontTexture(nullptr);
}

void ImGuiGlRenderer::Draw(int screenWidth, int screenHeight) {
    const ImDrawData* data = gui_.DrawData();
    if (!data || data->TotalVtxCount == 0 || screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    backend_.BindScreen(screenWidth, screenHeight);
    // Taken after BindScreen, so what that call sets stays in force after the draw; the early
    // return above needs no restore.
    SavedState saved;
    program_.Use();
    glUniform2f(screenSizeLocation_, static_cast<float>(screenWidth),
                static_cast<float>(screenHeight));
    glUniform1i(textureLocation_, 0);
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get());
    glViewport(0, 0, screenWidth, screenHeight);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Colour is mixed by source alpha, while alpha accumulates: 0.5 over an opaque 1.0 gives 0.5 +
    // 1.0 * 0.5 = 1.0, so an opaque screen stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);

    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& drawList = *data->CmdLists[list];
        // Each list's indices count from its own first vertex, so both buffers are replaced per
        // list; the index upload reaches indexBuffer_ through the bound vertex array.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(drawList.VtxBuffer.Size * sizeof(ImDrawVert)),
                     drawList.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(drawList.IdxBuffer.Size * sizeof(ImDrawIdx)),
                     drawList.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) {
                continue;  // no drawer of ours adds callbacks
            }
            const ImVec4 clip = command.ClipRect;
            // An inverted clip would give glScissor a negative size, which is a GL error.
            if (clip.z <= clip.x || clip.w <= clip.y) {
                continue;
            }
            // Clip rectangles are measured from the top, scissors from the bottom: at height 480,
            // top 30 and bottom 110 give y 370 and height 80.
            glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(screenHeight - clip.w),
                      static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
            glBindTexture(GL_TEXTURE_2D,
                          static_cast<GLuint>(reinterpret_cast<uintptr_t>(command.TextureId)));
            // The offset is in bytes: with 2-byte indices, IdxOffset 12 starts at 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
}

}  // namespace engine
