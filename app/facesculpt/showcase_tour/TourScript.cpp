/*
 * Queues a tour as closures and plays them back through one cursor. The calls that build the
 * script only append to moves_ and send no input yet; Act runs the move at next_ and steps past it
 * once it returns true. Positions, actions and conditions are therefore evaluated when their turn
 * comes, against the scene as it then is. A failure clears allOk_, which nothing here sets back.
 */
#include "app/facesculpt/showcase_tour/TourScript.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/platform/Input.h"

namespace app {
namespace {

// Simulated seconds since the world started, unscaled: a time scale of 0 cannot stall a wait.
float Now() {
    return engine::Time::RealtimeSinceStartup();
}

// A pause's end may fall a rounding error short of a whole frame.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

TourScript::TourScript(engine::Input& input, std::ostream& out)
    : input_(input), out_(out), pointer_(input) {}

bool TourScript::Act() {
    // A tap's release takes a frame of its own. It comes before the end-of-script test, so a tap
    // that is the last move is still released.
    if (pointer_.FinishTap()) {
        return true;
    }
    if (next_ >= moves_.size()) {
        return false;
    }
    try {
        if (moves_[next_]()) {
            ++next_;
        }
    } catch (const std::exception& error) {  // the scene lacks what the script needs
        // next_ stays on the move that threw, so another call would play it again; the caller has
        // to stop at false.
        engine::Debug::LogError(std::string("showcase tour: ") + error.what());
        allOk_ = false;
        return false;
    }
    return true;
}

void TourScript::Pause(float seconds) {
    // The clock starts when the move is first played, not when it is queued. A Pause(0.5) first
    // played at 12.0 ends on the first frame at or after 12.4999.
    moves_.push_back([seconds, since = std::optional<float>()]() mutable {
        if (!since) {
            since = Now();
        }
        return Now() - *since >= seconds - kTimeSlack;
    });
}

void TourScript::Press(Position at) {
    moves_.push_back([this, at] {
        pointer_.Press(at());
        return true;
    });
}

void TourScript::Drag(glm::vec2 by, int frames) {
    // Each step adds to where the pointer is when played: 120 across in 4 frames is four moves of
    // 30. With frames at 0 or below nothing is queued, so the division never sees a zero.
    for (int i = 0; i < frames; ++i) {
        moves_.push_back([this, step = by / static_cast<float>(frames)] {
            pointer_.MoveTo(pointer_.Position() + step);
            return true;
        });
    }
}

void TourScript::Release() {
    moves_.push_back([this] {
        pointer_.Release();
        return true;
    });
}

void TourScript::Tap(Position at) {
    moves_.push_back([this, at] {
        pointer_.Tap(at());  // released in the next frame, by FinishTap
        return true;
    });
}

void TourScript::Key(engine::KeyCode code) {
    // Down and up are separate moves, so at least one frame sees the key held.
    moves_.push_back([this, code] {
        input_.KeyDown(code);
        return true;
    });
    moves_.push_back([this, code] {
        input_.KeyUp(code);
        return true;
    });
}

void TourScript::Do(std::function<void()> action) {
    moves_.push_back([action = std::move(action)] {
        action();
        return true;
    });
}

void TourScript::WaitFor(const char* step, const char* what, Condition reached) {
    Await(step, what, std::move(reached), false);
}

void TourScript::Check(const char* step, const char* what, Condition ok) {
    Await(step, what, std::move(ok), true);
}

void TourScript::Await(const char* step, const char* what, Condition reached, bool reportOk) {
    // step and what are kept as bare pointers until the move is played, so they must outlive the
    // script, as string literals do.
    moves_.push_back([this, step, what, reached = std::move(reached), reportOk,
                      since = std::optional<float>(), lastError = std::string()]() mutable {
        if (!since) {
            since = Now();
        }
        try {
            // The state is tested before the cap, so one that holds on a late, slow frame still
            // passes.
            if (reached()) {
                if (reportOk) {
                    Report(step, true);
                }
                return true;
            }
        } catch (const std::exception& error) {
            lastError = error.what();
        }
        const float waited = Now() - *since;
        if (waited < kWaitCapSeconds) {
            return false;
        }
        if (!lastError.empty()) {
            engine::Debug::LogError(std::string("showcase tour, ") + step + ": " + lastError);
        }
        // Giving up returns true: the tour has failed but plays on, unlike a throw that reaches
        // Act.
        allOk_ = false;
        Report(step, false, what, waited);
        return true;
    });
}

void TourScript::Report(const char* step, bool ok, const char* what, float seconds) {
    out_ << R"({"event":"showcase","step":")" << step << R"(","ok":)" << (ok ? "true" : "false");
    if (what) {
        char waited[32];
        std::snprintf(waited, sizeof waited, "%.1f", static_cast<double>(seconds));
        out_ << R"(,"waited":")" << what << R"(","seconds":)" << waited;
    }
    out_ << "}\n" << std::flush;
}

}  // namespace app
