// SDL's events as the engine's input: pixels from the bottom-left corner, touches, keys, and
// the events that end the run.

#include "app/host/SdlInput.h"
#include "tests/render_gl/GlFixture.h"

namespace engine::testing {
namespace {

// Feeds hand-built SDL events to the engine's input and checks what the game would read. The
// helpers fill in only the event fields a case needs, Send passes an event to the SdlInput under
// test, and Step advances the fixture's world one frame. The cases send first and step next, then
// read buttons, keys and touches from that world's input.
class SdlEvents : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns here, so it must be checked
        // before the window is used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string error;
        input_ = std::make_unique<app::SdlInput>(SharedSurface(error)->Window());
        input_->SyncScreen(world.GetInput());
    }

    bool Send(const SDL_Event& event) { return input_->Handle(event, world.GetInput()); }
    void Step() { world.Step(1.f / 60.f); }

    std::unique_ptr<app::SdlInput> input_;
};

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Unlike the pixels of Mouse, x and y are fractions of the window, measured from its top-left
// corner.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

TEST_F(SdlEvents, PositionsArePixelsFromTheBottomLeft) {
    Step();
    EXPECT_EQ(world.GetInput().ScreenWidth(), 64);
    EXPECT_EQ(world.GetInput().ScreenHeight(), 64);

    EXPECT_TRUE(Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 4)));
    Step();
    EXPECT_TRUE(world.GetInput().GetMouseButtonDown(0));
    // SDL counts y downwards, so 4 in a window 64 high becomes 64 - 4 = 60.
    EXPECT_EQ(world.GetInput().MousePosition(), glm::vec3(10.f, 60.f, 0.f));

    // A finger id from SDL becomes the lowest free small id; a second finger takes the next.
    Send(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.f));
    Step();
    ASSERT_EQ(world.GetInput().TouchCount(), 2);
    EXPECT_EQ(world.GetInput().GetTouch(0).fingerId, 0);
    // x is 0.25 * 64 = 16 and y is (1 - 0.25) * 64 = 48.
    EXPECT_EQ(world.GetInput().GetTouch(0).position, glm::vec2(16.f, 48.f));
    EXPECT_EQ(world.GetInput().GetTouch(1).fingerId, 1);
    EXPECT_EQ(world.GetInput().GetTouch(1).position, glm::vec2(32.f, 0.f));

    Send(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    Step();
    Step();
    Send(Finger(SDL_FINGERDOWN, 7, 0.f, 0.f));
    Step();
    ASSERT_EQ(world.GetInput().TouchCount(), 2);
    // Finger 42 keeps id 1 but now sits at index 0, so a touch's index is not its id.
    EXPECT_EQ(world.GetInput().GetTouch(1).fingerId, 0);  // the freed id comes back
}

TEST_F(SdlEvents, KeysReachTheGameAndCloseOrEscapeEndTheRun) {
    EXPECT_TRUE(Send(Key(SDL_KEYDOWN, SDLK_a)));
    EXPECT_TRUE(Send(Key(SDL_KEYDOWN, SDLK_LEFT)));
    Step();
    EXPECT_TRUE(world.GetInput().GetKeyDown(KeyCode::A));
    EXPECT_TRUE(world.GetInput().GetKeyDown(KeyCode::LeftArrow));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // False from Handle means the run should end; the ordinary key presses above returned true.
    EXPECT_FALSE(Send(quit));
    EXPECT_FALSE(Send(close));
    EXPECT_FALSE(Send(Key(SDL_KEYDOWN, SDLK_ESCAPE)));
}

}  // namespace
}  // namespace engine::testing
