/*
 * Turns the GUI's finished frame into OpenGL ES draw calls. The constructor describes ImDrawVert
 * to a vertex array, uploads the font atlas and gives the texture's name to the GUI, which hands
 * it back as the TextureId of draw commands. Draw then refills the same two buffers for each draw
 * list and issues one scissored call per visible command. Raw GL calls are added to the state's
 * call count by hand. The GUI must outlive the renderer, whose destructor still calls it.
 */
#include "engine/gui/gl/ImGuiGlRenderer.h"

#include <imgui.h>

#include <cstddef>

#include "engine/gui/ImmediateGui.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/GlState.h"

namespace engine {
namespace {

// Maps GUI pixels to clip space and flips y: on an 800 by 600 screen, (0, 0) becomes (-1, 1) and
// (400, 150) becomes (0, 0.5).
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

constexpr size_t kRgbaBytes = 4;

}  // namespace

// Members are built in the order the header declares them, so program_ must stay ahead of
// screenSize_, which is made from it.
ImGuiGlRenderer::ImGuiGlRenderer(GlRenderBackend& backend, ImmediateGui& gui)
    : backend_(backend),
      state_(backend.State()),
      gui_(gui),
      program_("ImmediateGui", kVertexSource, kFragmentSource, backend.Context(),
               &backend.Programs()),
      screenSize_(program_, "uScreenSize"),
      vertexArray_(GlKind::VertexArray, backend.Context()),
      vertexBuffer_(GlKind::Buffer, backend.Context()),
      indexBuffer_(GlKind::Buffer, backend.Context()),
      fontTexture_(GlKind::Texture, backend.Context()) {
    state_.UseProgram(program_.Get());
    GlUniform<int>(program_, "uTexture").Set(state_, 0);  // unit 0, the only one in use
    // Bound before the index buffer and attributes are set, because the vertex array is what
    // records them.
    state_.BindVertexArray(vertexArray_.Get());
    state_.BindArrayBuffer(vertexBuffer_.Get());
    state_.SetVertexArrayIndices(indexBuffer_.Get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the colour bytes from 0..255 to 0..1, so 51 reaches the shader as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    state_.CountCalls(6);

    const unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    gui_.FontPixels(pixels, width, height);
    state_.BindTexture(fontTexture_.Get());
    // GL's default minifying filter expects mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    state_.CountCalls(4);
    state_.SetUnpackAlignment(4);
    state_.TexImage2D(GL_RGBA, width, height, GL_RGBA, pixels, kRgbaBytes);
    // The name is widened to pointer size to fit ImGui's texture id; Draw narrows it back.
    gui_.SetFontTexture(reinterpret_cast<void*>(static_cast<uintptr_t>(fontTexture_.Get())));
}

ImGuiGlRenderer::~ImGuiGlRenderer() {
    // fontTexture_ is destroyed after this body, so the atlas must stop referring to its name.
    gui_.SetFontTexture(nullptr);
}

void ImGuiGlRenderer::Draw(int screenWidth, int screenHeight) {
    const ImDrawData* data = gui_.DrawData();
    if (!data || data->TotalVtxCount == 0 || screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    backend_.BindScreen(screenWidth, screenHeight);
    state_.UseProgram(program_.Get());
    screenSize_.Set(state_,
                    glm::vec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight)));
    state_.BindVertexArray(vertexArray_.Get());
    state_.BindArrayBuffer(vertexBuffer_.Get());
    // The GUI is layered by draw order alone: later commands cover earlier ones.
    state_.SetDepthTest(false);
    state_.SetBlend(true);
    glEnable(GL_SCISSOR_TEST);  // not cached: the GUI is its only user
    state_.CountCalls();

    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& drawList = *data->CmdLists[list];
        // Indices count from their own list's vertices, so both buffers are replaced before that
        // list's commands are drawn.
        state_.BufferData(GL_ARRAY_BUFFER,
                          static_cast<size_t>(drawList.VtxBuffer.Size) * sizeof(ImDrawVert),
                          drawList.VtxBuffer.Data, GL_STREAM_DRAW);
        // Converted one by one to 32 bits, whatever the width of ImDrawIdx; the byte offset below
        // relies on that size.
        indices_.assign(drawList.IdxBuffer.begin(), drawList.IdxBuffer.end());
        state_.BufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(uint32_t),
                          indices_.data(), GL_STREAM_DRAW);
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // Empty clip rectangles are dropped here, which also keeps negative sizes away from
            // glScissor, where they are an error.
            if (command.UserCallback || command.ElemCount == 0 || clip.z <= clip.x ||
                clip.w <= clip.y) {
                continue;  // no drawer of ours adds callbacks
            }
            // Clip rectangles run down from the top left, the scissor box up from the bottom left.
            // With a height of 600, a clip from (10, 20) to (210, 120) gives x 10, y 480, width
            // 200, height 100.
            glScissor(static_cast<GLint>(clip.x),
                      static_cast<GLint>(static_cast<float>(screenHeight) - clip.w),
                      static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
            state_.CountCalls();
            state_.BindTexture(static_cast<GLuint>(reinterpret_cast<uintptr_t>(command.TextureId)));
            // IdxOffset counts indices and the call takes bytes: 300 becomes 1200.
            state_.DrawElements(static_cast<GLsizei>(command.ElemCount),
                                command.IdxOffset * sizeof(uint32_t));
        }
    }
    // Left on, the last clip rectangle would also cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    state_.CountCalls();
}

}  // namespace engine
