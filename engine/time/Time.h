#pragma once

namespace engine {

// Frame time as the game reads it. Scaled time = unscaled × timeScale; the unscaled frame time
// is never 0 (the first frame uses 1 / target frame rate) and long frames are clamped.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();                  // scaled seconds since start-up
    static double timeAsDouble();
    static float unscaledTime();          // unscaled seconds summed over frames
    static double realtimeSinceStartup();  // the clock, read now
    static float realtimeSinceStartupAsFloat() { return static_cast<float>(realtimeSinceStartup()); }
    static int frameCount();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float smoothDeltaTime();
    // The physics step (scaled seconds); inside FixedUpdate, deltaTime reads it too.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
};

}  // namespace engine
