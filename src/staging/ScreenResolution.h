#pragma once
// Lowers the rendering resolution on weak phones, once per run: old Android versions, or
// phones found slow before ("LowRes" in the store), render at a reduced height at once;
// otherwise the frame rate is measured for three seconds and, below 40 frames per second, the
// resolution is reduced and the verdict stored for later runs. Where the Android version
// query fails (every platform but Android) nothing changes.

#include <functional>

#include "engine/core/Engine.h"
#include "engine/timers/Timers.h"

class ScreenResolution : public engine::Component {
public:
    static constexpr int MeasuredFromSdk = 28;  // Android 9
    static constexpr float MeasureSeconds = 3.f;
    static constexpr float SlowFramesPerSecond = 40.f;
    static constexpr int ReducedHeight = 1280;

    // The Android version query; the platform's by default (a stand-in in tests).
    using VersionQuery = std::function<int()>;
    static void SetVersionQuery(VersionQuery query);
    // Forgets this run's decision (for tests that play several runs in one process).
    static void ResetRun();

protected:
    void Start() override;

private:
    static int getSDKInt();
    static void SetResolution(int height);
    static void BeginMeasuring();

    // One decision and one measurement per run: a later scene's copy of the component must
    // not start another, and a measurement goes on when the copy that began it is unloaded.
    static inline bool isSetted = false;
    static inline bool checkStarted = false;
    static inline int frameCount = 0;
    static inline float deltaTimeSum = 0.f;
    static inline engine::Disposable checkTimer;
    static inline engine::Disposable sampleTimer;
};
