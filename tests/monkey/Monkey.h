#pragma once
// A seeded random player for the shipped level scene. It reaches the game through the
// engine's input only: presses, drags and taps anywhere (the face's zones, the active buttons,
// the start area, empty screen, off screen, extreme coordinates), bursts of events between two
// frames, extra fingers, long pauses and screen resizes. Each Act() reports some events and
// says how many frames to step before the next one; Describe() names what it did last.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "content/character_template/CharacterRig.h"
#include "engine/core/Engine.h"
#include "engine/math/NumberToText.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/game/LevelManager.h"
#include "src/sculpting/BlendInteraction.h"
#include "src/ui/screens/TapToStartButton.h"

namespace monkey {

class Monkey {
public:
    explicit Monkey(uint64_t seed) : random_(seed) {}

    // Reports this turn's events to `input`; returns the frames to step before the next turn.
    int Act(engine::Input& input) {
        // Weights, in the order of the cases below.
        switch (Pick({20, 10, 14, 14, 10, 8, 6, 5, 4, 4, 3, 2})) {
            case 0:
                return TapOneOf(input, ButtonCentres(), "button");
            case 1:
                return QuickTap(input, ButtonCentres());
            case 2:
                return TapOneOf(input, ZoneCentres(), "zone");
            case 3:
                return Drag(input, Anywhere(), 1 + Int(40));
            case 4:
                return TapOneOf(input, StartAreaCentre(), "start area");
            case 5:
                return Tap(input, Anywhere(), "anywhere");
            case 6:
                return Burst(input);
            case 7:
                return ExtraFingers(input);
            case 8:
                return Tap(input, OffScreen(), "off screen");
            case 9:
                return Drag(input, Extreme(), 1 + Int(5));
            case 10:
                return Pause();
            default:
                return Resize(input);
        }
    }

    // Reports the events left over from the last turn (a drag's steps, a tap's release) one
    // frame at a time; true while there were any.
    bool Continue(engine::Input& input) {
        if (pending_.empty()) {
            return false;
        }
        const engine::Vector2 at = pending_.front();
        pending_.erase(pending_.begin());
        if (pending_.empty()) {
            input.PointerUp(at);
        } else {
            input.PointerMove(at);
        }
        return true;
    }

    const std::string& Describe() const { return last_; }

private:
    using Points = std::vector<engine::Vector2>;

    static constexpr engine::Vector2 kScreens[] = {
        {720.f, 1280.f},  {1080.f, 1920.f}, {1080.f, 2340.f}, {1080.f, 2520.f},
        {1536.f, 2048.f}, {1280.f, 720.f},  {720.f, 1000.f},  {320.f, 240.f},
    };

    int Tap(engine::Input& input, engine::Vector2 at, const char* what) {
        input.PointerDown(at);
        pending_ = {at};
        last_ = std::string("tap ") + what + " at " + Text(at);
        return 1;  // the release comes with the next turn's first events
    }
    // Press and release between the same two frames: a click within one frame.
    int QuickTap(engine::Input& input, const Points& points) {
        const engine::Vector2 at =
            points.empty() ? Anywhere()
                           : points[static_cast<size_t>(Int(static_cast<int>(points.size())))];
        input.PointerDown(at);
        input.PointerUp(at);
        last_ = "quick tap at " + Text(at);
        return 1;
    }
    int TapOneOf(engine::Input& input, const Points& points, const char* what) {
        if (points.empty()) {
            return Tap(input, Anywhere(), "anywhere");
        }
        return Tap(input, points[static_cast<size_t>(Int(static_cast<int>(points.size())))], what);
    }
    // Press, then move a step each frame; the release follows after the last step.
    int Drag(engine::Input& input, engine::Vector2 from, int frames) {
        const engine::Vector2 step = (Anywhere() - from) / static_cast<float>(frames);
        input.PointerDown(from);
        pending_.clear();
        for (int i = 1; i <= frames; ++i) {
            pending_.push_back(from + step * static_cast<float>(i));
        }
        last_ = "drag from " + Text(from) + " over " + std::to_string(frames) + " frames";
        return 1;
    }
    // Several presses, moves and releases between two frames.
    int Burst(engine::Input& input) {
        const int events = 2 + Int(10);
        for (int i = 0; i < events; ++i) {
            const engine::Vector2 at = Chance(0.5f) ? Anywhere() : OneOfButtonsOrZones();
            switch (Int(3)) {
                case 0:
                    input.PointerDown(at);
                    break;
                case 1:
                    input.PointerMove(at);
                    break;
                default:
                    input.PointerUp(at);
                    break;
            }
        }
        input.PointerUp(Anywhere());
        last_ = "burst of " + std::to_string(events) + " events";
        return 1;
    }
    // Fingers 1 to 3 beside the primary pointer, beginning, moving and ending at random.
    int ExtraFingers(engine::Input& input) {
        const int fingers = 1 + Int(3);
        for (int finger = 1; finger <= fingers; ++finger) {
            const engine::Vector2 at = Anywhere();
            input.TouchEvent(finger, engine::TouchPhase::Began, at);
            input.TouchEvent(finger, engine::TouchPhase::Moved, Anywhere());
            if (Chance(0.7f)) {
                input.TouchEvent(
                    finger, Chance(0.8f) ? engine::TouchPhase::Ended : engine::TouchPhase::Canceled,
                    at);
            }
        }
        last_ = std::to_string(fingers) + " extra fingers";
        return 1 + Int(3);
    }
    int Pause() {
        const int frames = 60 + Int(6 * 60);
        last_ = "pause of " + std::to_string(frames) + " frames";
        return frames;
    }
    int Resize(engine::Input& input) {
        const engine::Vector2 screen = kScreens[Int(static_cast<int>(std::size(kScreens)))];
        input.SetScreen(static_cast<int>(screen.x), static_cast<int>(screen.y), 0.f);
        last_ = "resize to " + Text(screen);
        return 1;
    }

private:
    // ---- where
    engine::Vector2 Screen() const {
        const engine::Input& input = engine::GetInput();
        return {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
    }
    engine::Vector2 Anywhere() { return {Float(0.f, Screen().x), Float(0.f, Screen().y)}; }
    engine::Vector2 OffScreen() {
        const engine::Vector2 s = Screen();
        return {Chance(0.5f) ? -Float(1.f, s.x) : s.x + Float(1.f, s.x), Float(-s.y, 2.f * s.y)};
    }
    engine::Vector2 Extreme() {
        const float values[] = {-3e38f, -1e9f, -1.f, 0.f, 1e9f, 3e38f};
        return {values[Int(6)], values[Int(6)]};
    }
    engine::Vector2 OneOfButtonsOrZones() {
        Points points = ButtonCentres();
        const Points zones = ZoneCentres();
        points.insert(points.end(), zones.begin(), zones.end());
        return points.empty() ? Anywhere()
                              : points[static_cast<size_t>(Int(static_cast<int>(points.size())))];
    }
    static Points ButtonCentres() {
        Points points;
        for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
            if (const auto* rect = button->GetComponent<engine::RectTransform>()) {
                points.push_back(rect->ScreenRect().Center());
            }
        }
        return points;
    }
    static Points StartAreaCentre() {
        Points points;
        if (const auto* start = engine::FindObjectOfType<TapToStartButton>()) {
            if (const auto* rect = start->GetComponent<engine::RectTransform>()) {
                points.push_back(rect->ScreenRect().Center());
            }
        }
        return points;
    }
    // The screen points of the zones' centres, seen by the main camera.
    static Points ZoneCentres() {
        Points points;
        const LevelManager* manager = engine::FindObjectOfType<LevelManager>();
        const engine::Camera* camera = engine::Camera::Main();
        if (!manager || !manager->Character() || !camera) {
            return points;
        }
        const CharacterRig* rig = manager->Character()->GetComponent<CharacterRig>();
        for (const engine::Ref<BlendInteraction>& zone :
             rig ? rig->Parts().zones : decltype(rig->Parts().zones){}) {
            if (const auto* box = zone ? zone->GetComponent<engine::BoxCollider>() : nullptr) {
                const engine::Vector3 at = camera->WorldToScreenPoint(box->Bounds().center);
                points.push_back({at.x, at.y});
            }
        }
        return points;
    }

    // ---- chance
    int Pick(std::initializer_list<double> weights) {
        std::discrete_distribution<int> pick(weights);
        return pick(random_);
    }
    int Int(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    float Float(float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(random_);
    }
    bool Chance(float p) { return std::bernoulli_distribution(p)(random_); }

    static std::string Text(engine::Vector2 v) {
        return "(" + engine::NumberToText(v.x) + ", " + engine::NumberToText(v.y) + ")";
    }

    std::mt19937_64 random_;
    Points pending_;  // the primary pointer's moves still to report, the release last
    std::string last_;
};

}  // namespace monkey
