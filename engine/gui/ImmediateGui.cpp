/*
 * Runs Dear ImGui one frame at a time: the world's input is copied into ImGuiIO, the drawers are
 * invoked between NewFrame and Render, and the finished draw data is kept for a renderer. Window
 * rectangles recorded during the layout are swapped in at its end, and the input's capture test
 * reads those, so a press is judged against the last finished layout. Wheel steps and typed text
 * arrive between frames and wait for the next one. ImGui works on one global current context, so
 * context_ is selected again before calls that depend on it.
 */
#include "engine/gui/ImmediateGui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Room for the windows of a busy debug screen; more grows the lists once.
constexpr size_t kWindowCapacity = 16;

void MapKeys(ImGuiIO& io) {
    // Engine key codes are indices into io.KeysDown: both span 0..511.
    static_assert(KeyCodeLimit == IM_ARRAYSIZE(ImGuiIO{}.KeysDown));
    const std::pair<ImGuiKey, KeyCode> keys[] = {
        {ImGuiKey_Tab, KeyCode::Tab},
        {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
        {ImGuiKey_RightArrow, KeyCode::RightArrow},
        {ImGuiKey_UpArrow, KeyCode::UpArrow},
        {ImGuiKey_DownArrow, KeyCode::DownArrow},
        {ImGuiKey_Delete, KeyCode::Delete},
        {ImGuiKey_Backspace, KeyCode::Backspace},
        {ImGuiKey_Space, KeyCode::Space},
        {ImGuiKey_Enter, KeyCode::Return},
        {ImGuiKey_Escape, KeyCode::Escape},
        {ImGuiKey_A, KeyCode::A},
        {ImGuiKey_C, KeyCode::C},
        {ImGuiKey_V, KeyCode::V},
        {ImGuiKey_X, KeyCode::X},
        {ImGuiKey_Y, KeyCode::Y},
        {ImGuiKey_Z, KeyCode::Z},
    };
    for (const auto& [gui, key] : keys) {
        // KeyMap gives the KeysDown index for each ImGui key, so FeedInput can copy key states by
        // engine code without translating them.
        io.KeyMap[gui] = static_cast<int>(key);
    }
}

}  // namespace

ImmediateGui::ImmediateGui(World& world) : world_(world), context_(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window positions are the drawers' own state
    io.LogFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    io.BackendPlatformName = "engine";
    io.BackendRendererName = "engine";
    MapKeys(io);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // built now, not in a frame
    windowRects_.reserve(kWindowCapacity);
    lastWindowRects_.reserve(kWindowCapacity);
    world_.GetInput().SetPointerCaptureTest(
        [this](glm::vec2 position) { return CapturesPress(position.x, position.y); });
}

ImmediateGui::~ImmediateGui() {
    // The test holds a pointer to this object, so the input must drop it before the GUI is gone.
    world_.GetInput().SetPointerCaptureTest({});
    ImGui::DestroyContext(context_);  // ImGui's current context is left unset if it was this
}

ImmediateGui* ImmediateGui::Current() {
    return World::HasCurrent() ? World::Current().FindService<ImmediateGui>() : nullptr;
}

CallbackList<>& ImmediateGui::OnGui() {
    return World::Current().Service<ImmediateGui>().drawers_;
}

void ImmediateGui::AddWheel(float steps) {
    // Steps add up until a frame takes them: 1 and then 0.5 give 1.5.
    wheel_ += steps;
}

void ImmediateGui::AddText(std::string_view utf8) {
    ImGui::SetCurrentContext(context_);
    // The ImGui call reads up to a zero byte, which a string_view need not end with.
    const std::string text(utf8);  // host events, not steady frames
    ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
}

bool ImmediateGui::CapturesPress(float x, float y) const {
    // The press arrives in engine pixels (origin bottom left); windows are kept top-left down.
    const float guiY = static_cast<float>(world_.GetInput().ScreenHeight()) - y;
    for (const Rect& rect : lastWindowRects_) {
        if (rect.Contains({x, guiY})) {
            return true;
        }
    }
    return false;
}

void ImmediateGui::FeedInput(int screenWidth, int screenHeight) {
    ImGuiIO& io = ImGui::GetIO();
    const Input& input = world_.GetInput();
    io.DisplaySize = ImVec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    const float dt = world_.GetTime().unscaledDeltaTime;
    // ImGui needs a positive time step, so a frame in which no time passed counts as 1/60 second.
    io.DeltaTime = dt > 0.f ? dt : 1.f / 60.f;
    const glm::vec3 pointer = input.MousePosition();
    io.MousePos = ImVec2(pointer.x, static_cast<float>(screenHeight) - pointer.y);
    io.MouseDown[0] = input.RawMouseButton();
    io.MouseWheel = wheel_;
    // Cleared once handed over, or the same steps would scroll again in the next frame.
    wheel_ = 0.f;
    for (int key = 0; key < KeyCodeLimit; ++key) {
        io.KeysDown[key] = input.GetKey(static_cast<KeyCode>(key));
    }
    // Read from KeysDown, so this must come after the loop that fills it.
    io.KeyShift = io.KeysDown[static_cast<int>(KeyCode::LeftShift)] ||
                  io.KeysDown[static_cast<int>(KeyCode::RightShift)];
    io.KeyCtrl = io.KeysDown[static_cast<int>(KeyCode::LeftControl)] ||
                 io.KeysDown[static_cast<int>(KeyCode::RightControl)];
    io.KeyAlt = io.KeysDown[static_cast<int>(KeyCode::LeftAlt)] ||
                io.KeysDown[static_cast<int>(KeyCode::RightAlt)];
}

void ImmediateGui::Frame(int screenWidth, int screenHeight) {
    // Returning this early keeps the queued wheel steps, the previous draw data and the previous
    // window rectangles.
    if (screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    ImGui::SetCurrentContext(context_);
    FeedInput(screenWidth, screenHeight);
    windowRects_.clear();
    ImGui::NewFrame();
    inFrame_ = true;
    try {
        drawers_.Invoke();
        // layout_ points at the drawer's own x and y, so an open window must not be carried into
        // the next frame, when those may no longer exist.
        if (ForgetOpenWindow()) {
            Debug::LogError("A GUI drawer left a window open; it is closed");
            ImGui::ErrorCheckEndFrameRecover(nullptr);
        }
    } catch (...) {
        // One faulty drawer must not end the game: what it left open is closed.
        Debug::LogCurrentException(nullptr, "immediate GUI");
        ForgetOpenWindow();
        // Runs whether or not a window was open, since the throw may have skipped other End or Pop
        // calls too.
        ImGui::ErrorCheckEndFrameRecover(nullptr);
    }
    inFrame_ = false;
    ImGui::Render();
    framed_ = true;
    // Swapping keeps the capacity of both lists; the older rectangles left in windowRects_ are
    // cleared by the next frame.
    lastWindowRects_.swap(windowRects_);
}

bool ImmediateGui::ForgetOpenWindow() {
    // A non-null x marks the window as open. Resetting the whole record also drops its scroll view
    // count and flow state.
    const bool open = layout_.window.x != nullptr;
    layout_.window = {};
    return open;
}

ImDrawData* ImmediateGui::DrawData() const {
    if (!framed_) {
        return nullptr;
    }
    ImGui::SetCurrentContext(context_);
    return ImGui::GetDrawData();
}

void ImmediateGui::FontPixels(const unsigned char*& rgba, int& width, int& height) const {
    ImGui::SetCurrentContext(context_);
    unsigned char* pixels = nullptr;
    // The constructor already built the atlas, so this returns the stored pixels, which the atlas
    // still owns.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    rgba = pixels;
}

void ImmediateGui::SetFontTexture(void* textureId) {
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().Fonts->SetTexID(textureId);
}

}  // namespace engine
