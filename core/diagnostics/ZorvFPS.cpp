/*
 * Measures the frame rate as the mean of per-frame rates over a window of game time. GetFPS and
 * GetFPSInterval each drive a window of their own, so calling one does not disturb the other.
 */
#include "core/diagnostics/ZorvFPS.h"

#include "core/text/DisplayCulture.h"
#include "engine/time/Time.h"

namespace vd {

float ZorvFPS::FrameRate() {
    const float dt = engine::Time::deltaTime();
    // Dividing by the scale undoes slow motion: at scale 0.5 and 60 real frames a second, dt is
    // 1/120 and 0.5 / dt gives 60.
    if (dt > 0.0f) return engine::Time::timeScale() / dt;
    const float unscaled = engine::Time::unscaledDeltaTime();
    return unscaled > 0.0f ? 1.0f / unscaled : 0.0f;
}

bool ZorvFPS::Window::Step(float length, float& mean) {
    timeleft -= engine::Time::deltaTime();
    ++frames;
    accum += FrameRate();
    if (timeleft <= 0.0f) {
        mean = accum / static_cast<float>(frames);
        accum = 0;
        frames = 0;
        timeleft = length;
        return true;
    }
    return false;
}

const std::string& ZorvFPS::GetFPS() {
    float fps = 0;
    if (mWindow.Step(updateInterval, fps)) {
        fpsString = DisplayCulture::FormatFixed(fps, 2);
        // Readings from a stalled or idle-spinning frame would skew the average.
        if (fps > 2.0f && fps < 80.0f) Remember(fps);
    }
    return fpsString;
}

void ZorvFPS::Remember(float fps) {
    // The oldest reading drops out at the end.
    for (std::size_t i = kHistory - 1; i > 0; --i) mFPSArray[i] = mFPSArray[i - 1];
    mFPSArray[0] = fps;
    float sum = 0;
    int count = 0;
    for (float sample : mFPSArray) {
        // A 0 marks a slot not yet filled. The reading just stored is above 2, so count is at
        // least 1.
        if (sample != 0.0f) {
            sum += sample;
            ++count;
        }
    }
    mAverageFPS = sum / static_cast<float>(count);
}

float ZorvFPS::GetFPSInterval(float interval) {
    // Step writes fps2 only when a window ends; until then the previous rate is returned.
    mWindow2.Step(interval, fps2);
    return fps2;
}

}  // namespace vd
