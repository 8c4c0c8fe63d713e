/*
 * Chooses the rendering height when a component starts, either at once or after sampling frame
 * times. The flags, counters and timers are static, so copies of the component share one decision:
 * isSetted ends the matter once a resolution was set, and checkStarted keeps a second measurement
 * from starting.
 */
#include "src/staging/ScreenResolution.h"

#include <cmath>

#include "engine/platform/OperatingSystem.h"
#include "engine/render/Display.h"
#include "src/framework/PrefsKeys.h"

namespace {

ScreenResolution::VersionQuery& Query() {
    static ScreenResolution::VersionQuery query = [] {
        return engine::OperatingSystem::AndroidVersion();
    };
    return query;
}

}  // namespace

void ScreenResolution::SetVersionQuery(VersionQuery query) {
    Query() = std::move(query);
}

// Leaves the stored LowRes key alone, so the next Start on a phone judged slow still reduces at
// once.
void ScreenResolution::ResetRun() {
    checkTimer.Dispose();
    sampleTimer.Dispose();
    isSetted = false;
    checkStarted = false;
    frameCount = 0;
    deltaTimeSum = 0.f;
}

int ScreenResolution::getSDKInt() {
    return Query()();
}

void ScreenResolution::Start() {
    if (isSetted) {
        return;
    }
    // Any failure (no Android, no store) leaves the resolution alone.
    try {
        // Version 27 reduces without asking the store; 28 and above reduce only if the key exists,
        // whatever its value.
        if (getSDKInt() < MeasuredFromSdk || engine::GetPrefs().HasKey(PrefsKeys::LowRes)) {
            SetResolution(ReducedHeight);
            return;
        }
        if (checkStarted) {
            return;
        }
        BeginMeasuring();
    } catch (...) {  // the platform bridge may throw anything
    }
}

void ScreenResolution::BeginMeasuring() {
    checkStarted = true;
    frameCount = 0;
    deltaTimeSum = 0.f;
    sampleTimer = engine::Stream::EveryUpdate().Subscribe([] {
        ++frameCount;
        deltaTimeSum += engine::Time::DeltaTime();
    });
    // The average is frames over summed time: 100 frames in 3 s give 33.3 and reduce, 150 give 50
    // and change nothing. The zero check guards the division.
    checkTimer = engine::Stream::Timer(MeasureSeconds).Subscribe([] {
        if (deltaTimeSum > 0.f &&
            static_cast<float>(frameCount) / deltaTimeSum < SlowFramesPerSecond) {
            SetResolution(ReducedHeight);
            engine::GetPrefs().SetInt(PrefsKeys::LowRes, 1);
            sampleTimer.Dispose();
            checkTimer.Dispose();
        }
    });
}

void ScreenResolution::SetResolution(int height) {
    const int width = engine::Display::RenderingWidth();
    const int currentHeight = engine::Display::RenderingHeight();
    if (width <= 0 || currentHeight <= 0) {
        return;  // the screen has no size yet: nothing to scale
    }
    // Keeps the aspect ratio and rounds up: 1080 x 2340 at height 1280 gives 590.77, so 591. The
    // cast avoids integer division.
    const int newWidth = static_cast<int>(
        std::ceil(static_cast<double>(width) / currentHeight * static_cast<double>(height)));
    engine::Display::SetRenderingResolution(newWidth, height);
    isSetted = true;
}
